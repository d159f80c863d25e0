#pragma once

#include <set>
#include <string>
#include <string_view>

namespace tess {

/// Those of the names that the C++ expression reads. Comments, literals and members do not count.
std::set<std::string> findDependencies(const std::set<std::string>& names, std::string_view text);

} // namespace tess
