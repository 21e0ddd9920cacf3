#pragma once

#include <string>
#include <variant>

class GameObject;

/// The optional argument of a named callback or message: nothing, a flag, a number, a text or an object.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, GameObject*>;

/// Reads a message argument as a number; ints and floats convert, anything else gives `fallback`.
float messageFloat(const MessageArg& arg, float fallback = 0);
/// Reads a message argument as an integer; floats are truncated, anything else gives `fallback`.
int messageInt(const MessageArg& arg, int fallback = 0);
/// Reads a message argument as a flag; anything but a bool gives `fallback`.
bool messageBool(const MessageArg& arg, bool fallback = false);
/// Reads a message argument as a text; anything but a string gives "".
std::string messageString(const MessageArg& arg);
