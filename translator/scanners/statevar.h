#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tess {

/// What one line of a %%StateVar section declares.
struct StateVarDeclaration {
    std::string type;
    std::string name;
    std::string dimension;
    bool hasStrayCharacters = false; ///< text after the name was skipped, such as "= 0"
};

/// Splits a line that ends in ";". None when it declares nothing; bad syntax is fatal.
std::optional<StateVarDeclaration> parseStateVarLine(std::string_view line);

} // namespace tess
