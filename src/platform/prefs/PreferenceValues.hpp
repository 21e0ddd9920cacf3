#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

/// One stored value: a key holds an integer or a string, never both.
using PreferenceValue = std::variant<int, std::string>;

/// Values by key, for writes the store keeps in memory until the file takes them.
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
