#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessw {

/// A line cut after its first word. The value starts behind the white space that follows the key.
struct KeyAndValue {
    std::string_view key;
    std::string_view value;
};

KeyAndValue splitKey(std::string_view line);

/// The pieces between the separators. A separator at the very end starts no further piece.
std::vector<std::string> splitAt(char separator, const std::string& text);

/// The lines of a text without their line ends, which may be LF or CRLF.
std::vector<std::string> splitLines(const std::string& text);

/// The text with its ASCII letters in lower case, for comparing without regard to case.
std::string lowerCase(std::string text);

/// The text between quotation marks, with nothing escaped.
std::string inQuotes(const std::string& text);

} // namespace tessw
