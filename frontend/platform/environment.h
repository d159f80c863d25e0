#pragma once

#include <string>

namespace tessw {

/// The value of a variable of this process; empty when it is not set.
std::string getVariable(const std::string& name);

/// Sets a variable of this process, and so of every child started afterwards.
void setVariable(const std::string& name, const std::string& value);

} // namespace tessw
