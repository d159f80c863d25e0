#include "scanners/idtok.h"

#include "support/fields.h"

namespace tess {
namespace {

enum class State { betweenTokens, inNumber, inLiteral, afterBackslash, inIdentifier };

bool endsNumber(char c) {
    constexpr std::string_view others = "abcdefABCDEF.-+";
    return !isDecimalDigit(c) && others.find(c) == std::string_view::npos;
}

} // namespace

void tokenizeIdentifiers(std::string_view text, std::set<std::string>& tokens) {
    State tokenizerState = State::betweenTokens;
    std::string identifier;
    char closingQuote = 0;

    for (const char c : text) {
        switch (tokenizerState) {
        case State::betweenTokens:
            if (isDecimalDigit(c)) {
                tokenizerState = State::inNumber;
            } else if (c == '"' || c == '\'') {
                tokenizerState = State::inLiteral;
                closingQuote = c;
            } else if (isIdentifierStart(c)) {
                tokenizerState = State::inIdentifier;
                identifier = c;
            }
            break;
        case State::inNumber:
            if (endsNumber(c))
                tokenizerState = State::betweenTokens;
            break;
        case State::inLiteral:
            if (c == closingQuote)
                tokenizerState = State::betweenTokens;
            else if (c == '\\')
                tokenizerState = State::afterBackslash;
            break;
        case State::afterBackslash:
            tokenizerState = State::inLiteral;
            break;
        case State::inIdentifier:
            if (endsIdentifier(c)) {
                tokenizerState = State::betweenTokens;
                tokens.insert(identifier);
            } else {
                identifier += c;
            }
            break;
        }
    }
    if (tokenizerState == State::inIdentifier)
        tokens.insert(identifier);
}

} // namespace tess
