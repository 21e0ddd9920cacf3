#pragma once

#include <charconv>
#include <string>

/// Floats to and from decimal text, the same on every standard library (the web build's has no
/// floating-point `std::from_chars` or `std::to_chars`).
namespace NumberText {

/// Reads a decimal float at the start of [first, last) as `std::from_chars` does: an optional '-',
/// digits with an optional fraction and exponent, or "inf", "infinity", "nan" in any case; no leading
/// space, no '+', no hexadecimal. On success `value` is the correctly rounded float and `ptr` points
/// past the text read; else `ec` is invalid_argument (nothing read) or result_out_of_range (too large
/// or too small for a float), and `value` is unchanged.
std::from_chars_result readFloat(const char* first, const char* last, float& value);

/// The shortest decimal text that reads back as exactly `value`, in fixed or scientific notation
/// whichever is shorter (fixed on a tie), as `std::to_chars(first, last, value)` writes it:
/// "7", "8.5", "0.1", "1e+20", "-inf", "nan".
std::string shortestText(float value);

} // namespace NumberText
