#pragma once

#include "trnsltor.h"

#include <optional>
#include <string>

namespace tess {

/// Hands a sample count and a seed to the translator and gives the netlist file name: the first
/// argument that does not begin with "-". Arguments of no known form are ignored.
std::optional<std::string> parseCommandLine(int argc, const char* const argv[],
                                            Translator& translation);

} // namespace tess
