#include "support/fields.h"

#include <algorithm>

namespace tess {
namespace {

using CharacterTest = bool (*)(char);

/// Takes the next run off the front of the text.
Token takeRun(std::string_view& text, CharacterTest starts, CharacterTest ends) {
    const auto first = std::find_if(text.begin(), text.end(), starts);
    if (first == text.end())
        return std::nullopt;
    const auto last = std::find_if(first + 1, text.end(), ends);
    text = std::string_view(last, text.end());
    return std::string_view(first, last);
}

Token nthRun(std::string_view text, int n, CharacterTest starts, CharacterTest ends) {
    Token run;
    while (n-- > 0 && (run = takeRun(text, starts, ends))) {
    }
    return run;
}

bool startsWord(char c) {
    return !endsIdentifier(c) || c == '-' || c == '+';
}

bool endsWord(char c) {
    return !startsWord(c) && c != '.';
}

bool isWhiteSpace(char c) {
    return WHITE_SPACE.find(c) != std::string_view::npos;
}

bool isVisible(char c) {
    return !isWhiteSpace(c);
}

} // namespace

Token getIdentifier(std::string_view text, int n) {
    return nthRun(text, n, isIdentifierStart, endsIdentifier);
}

Token getWord(std::string_view text, int n) {
    return nthRun(text, n, startsWord, endsWord);
}

Token getField(std::string_view text, char separator, int n) {
    if (n < 1)
        return std::nullopt;
    for (; n > 1; --n) {
        const auto next = text.find(separator);
        if (next == std::string_view::npos)
            return std::nullopt;
        text.remove_prefix(next + 1);
    }
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);
    return text.substr(0, std::min(text.find(' '), text.find(separator)));
}

std::vector<std::string_view> splitAtWhiteSpace(std::string_view text) {
    std::vector<std::string_view> words;
    while (const Token word = takeRun(text, isVisible, isWhiteSpace))
        words.push_back(*word);
    return words;
}

Token firstWord(std::string_view text) {
    return takeRun(text, isVisible, isWhiteSpace);
}

bool isBlankLine(std::string_view text) {
    return text.find_first_not_of(" \t\n") == std::string_view::npos;
}

bool stringsEqual(Token a, Token b) {
    return a && b && *a == *b;
}

} // namespace tess
