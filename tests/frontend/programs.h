#pragma once

#include "support/scratch.h"

namespace test {

/// Writes a shell script that may be run.
inline void writeProgram(const std::filesystem::path& path, const std::string& body) {
    writeFile(path, "#!/bin/sh\n" + body + '\n');
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

/// Writes a program that appends its name and each argument, in brackets, as a line to the file
/// "log" in its working directory.
inline void writeLogger(const std::filesystem::path& path, int status = 0) {
    writeProgram(path, "{ printf '[%s]' " + path.filename().string() +
                           " \"$@\"; echo; } >>log; exit " + std::to_string(status));
}

} // namespace test
