#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tess {

/// The C++ text without its comments and with every identifier that is a key of the map replaced.
/// Member names are replaced like any other; literals stay as they are.
std::string renameIdentifiers(std::string_view text,
                              const std::map<std::string, std::string>& renaming);

} // namespace tess
