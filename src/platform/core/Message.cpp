/*
 * Reads a message argument as a wanted type. std::get_if gives null when the variant holds another
 * alternative, so a mismatch falls through to the default instead of throwing.
 */
#include "platform/core/Message.hpp"

float messageFloat(const MessageArg& arg, float fallback) {
    if (auto f = std::get_if<float>(&arg)) return *f;
    if (auto i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    return fallback;
}

int messageInt(const MessageArg& arg, int fallback) {
    if (auto i = std::get_if<int>(&arg)) return *i;
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto f = std::get_if<float>(&arg)) return static_cast<int>(*f);
    return fallback;
}

bool messageBool(const MessageArg& arg, bool fallback) {
    if (auto b = std::get_if<bool>(&arg)) return *b;
    return fallback;
}

std::string messageString(const MessageArg& arg) {
    if (auto s = std::get_if<std::string>(&arg)) return *s;
    return {};
}
