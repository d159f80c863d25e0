#include "scanners/idtok.h"

#include "support/fields.h"

namespace tess {
namespace {

enum class State { BetweenTokens, InNumber, InLiteral, AfterBackslash, InIdentifier };

bool endsNumber(char c) {
    constexpr std::string_view OTHERS = "abcdefABCDEF.-+";
    return !isDecimalDigit(c) && OTHERS.find(c) == std::string_view::npos;
}

} // namespace

void tokenizeIdentifiers(std::string_view text, std::set<std::string>& tokens) {
    State tokenizerState = State::BetweenTokens;
    std::string identifier;
    char closingQuote = 0;

    for (const char c : text) {
        switch (tokenizerState) {
        case State::BetweenTokens:
            if (isDecimalDigit(c)) {
                tokenizerState = State::InNumber;
            } else if (c == '"' || c == '\'') {
                tokenizerState = State::InLiteral;
                closingQuote = c;
            } else if (isIdentifierStart(c)) {
                tokenizerState = State::InIdentifier;
                identifier = c;
            }
            break;
        case State::InNumber:
            if (endsNumber(c))
                tokenizerState = State::BetweenTokens;
            break;
        case State::InLiteral:
            if (c == closingQuote)
                tokenizerState = State::BetweenTokens;
            else if (c == '\\')
                tokenizerState = State::AfterBackslash;
            break;
        case State::AfterBackslash:
            tokenizerState = State::InLiteral;
            break;
        case State::InIdentifier:
            if (endsIdentifier(c)) {
                tokenizerState = State::BetweenTokens;
                tokens.insert(identifier);
            } else {
                identifier += c;
            }
            break;
        }
    }
    if (tokenizerState == State::InIdentifier)
        tokens.insert(identifier);
}

} // namespace tess
