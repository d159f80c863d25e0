#pragma once

#include <set>
#include <string>
#include <string_view>

namespace tess {

/// Adds the identifiers of a constant net's text to the set. A rough reading that only feeds a
/// comment: a number swallows hex letters and signs, and the character that ends a token is lost.
void tokenizeIdentifiers(std::string_view text, std::set<std::string>& tokens);

} // namespace tess
