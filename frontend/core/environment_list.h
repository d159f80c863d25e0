#pragma once

#include "core/utils.h"

#include <string>
#include <vector>

namespace tessw {

/// The "NAME=value" texts that every child inherits, as the user typed them.
struct EnvironmentList {
    std::vector<std::string> entries;

    /// The variables to apply before a start, in list order. An entry without "=" gives none.
    EnvVector makeEnvVector() const;

    /// Replaces the entries by those of the "set" lines.
    void readSetLines(const std::vector<std::string>& lines);

    /// The "set" lines of a settings file.
    std::string writeSetLines() const;
};

} // namespace tessw
