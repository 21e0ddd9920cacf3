#include "platform/core/NumberText.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsWithWord(const char* p, const char* last, std::string_view word) {
    if (last - p < static_cast<std::ptrdiff_t>(word.size())) return false;
    for (char w : word) {
        char c = *p++;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != w) return false;
    }
    return true;
}

/// The end of the decimal float's text at `p` (after any '-'), or `p` when there is none.
const char* decimalEnd(const char* p, const char* last) {
    const char* start = p;
    while (p < last && isDigit(*p))
        ++p;
    bool digits = p != start;
    if (p < last && *p == '.') {
        const char* fraction = ++p;
        while (p < last && isDigit(*p))
            ++p;
        digits = digits || p != fraction;
    }
    if (!digits) return start;
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* exponent = p + 1;
        if (exponent < last && (*exponent == '+' || *exponent == '-')) ++exponent;
        const char* exponentDigits = exponent;
        while (exponent < last && isDigit(*exponent))
            ++exponent;
        // An "e" without digits is not part of the number.
        if (exponent != exponentDigits) p = exponent;
    }
    return p;
}

/// The end of "inf", "infinity" or "nan" at `p`, or `p`.
const char* wordEnd(const char* p, const char* last) {
    if (startsWithWord(p, last, "infinity")) return p + 8;
    if (startsWithWord(p, last, "inf") || startsWithWord(p, last, "nan")) return p + 3;
    return p;
}

/// `printf` with one precision into a string.
std::string printed(const char* format, int precision, float value) {
    char text[64];
    int length = std::snprintf(text, sizeof text, format, precision, static_cast<double>(value));
    return std::string(text, static_cast<std::size_t>(length));
}

bool readsBackAs(const std::string& text, float value) {
    return std::strtof(text.c_str(), nullptr) == value;
}

} // namespace

namespace NumberText {

std::from_chars_result readFloat(const char* first, const char* last, float& value) {
    const char* p = first;
    if (p < last && *p == '-') ++p;
    const char* end = decimalEnd(p, last);
    if (end == p) end = wordEnd(p, last);
    if (end == p) return {first, std::errc::invalid_argument};
    // strtof reads exactly the text checked above: the game never changes the C locale's decimal point.
    const std::string text(first, end);
    errno = 0;
    const float read = std::strtof(text.c_str(), nullptr);
    // Subnormal results also raise ERANGE, yet they are floats like any other.
    if (errno == ERANGE && (read == 0 || std::isinf(read))) return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
}

std::string shortestText(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    // Nine significant digits always read back; find the fewest that do.
    int digits = 1;
    while (digits < 9 && !readsBackAs(printed("%.*e", digits - 1, value), value))
        ++digits;
    const std::string scientific = printed("%.*e", digits - 1, value);
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    // The same digits written out in full: rounding at the same place gives the same digits.
    const int decimals = std::max(0, digits - 1 - exponent);
    const std::string fixed = printed("%.*f", decimals, value);
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

} // namespace NumberText
