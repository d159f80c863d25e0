#include "core/text.h"

#include <algorithm>
#include <sstream>

namespace tessw {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\r\v\f";

std::string_view skipWhiteSpace(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
}

} // namespace

KeyAndValue splitKey(std::string_view line) {
    line = skipWhiteSpace(line);
    const std::string_view key = line.substr(0, line.find_first_of(WHITE_SPACE));
    return {key, skipWhiteSpace(line.substr(key.size()))};
}

std::vector<std::string> splitAt(char separator, const std::string& text) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines = splitAt('\n', text);
    for (std::string& line : lines)
        if (line.ends_with('\r'))
            line.pop_back();
    return lines;
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return text;
}

std::string inQuotes(const std::string& text) {
    return '"' + text + '"';
}

} // namespace tessw
