#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tess {

/// A piece of a text that the caller keeps alive, or none.
using Token = std::optional<std::string_view>;

inline constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// The character classes are ASCII whatever the locale: no byte above 127 belongs to any.

constexpr bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool isIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

constexpr bool endsIdentifier(char c) {
    return !isIdentifierStart(c) && !isDecimalDigit(c);
}

/// The n-th C identifier of the text, counted from 1. Digits in front of one are skipped.
Token getIdentifier(std::string_view text, int n);

/// The n-th run of letters, digits and "_.-+", counted from 1. A word never begins with ".".
Token getWord(std::string_view text, int n);

/// What follows the (n-1)-th separator and any blanks, up to the next blank or separator.
Token getField(std::string_view text, char separator, int n);

/// The runs of characters between white space.
std::vector<std::string_view> splitAtWhiteSpace(std::string_view text);

/// The first of those runs.
Token firstWord(std::string_view text);

/// True when the text holds only blanks, tabs and line ends.
bool isBlankLine(std::string_view text);

/// True when both texts are present and equal.
bool stringsEqual(Token a, Token b);

} // namespace tess
