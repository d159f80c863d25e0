#pragma once

#include "platform/process.h"

#include <optional>
#include <string>
#include <vector>

namespace tessw {

/// A path cut behind its last separator, which stays with the directory.
struct PathParts {
    std::string directory;
    std::string name;
};

PathParts splitPath(const std::string& path);

/// The path with the platform's separator at its end. An empty path gives the separator alone.
std::string withTrailingBackslash(const std::string& path);

/// A relative path taken against the directory. An empty path names nothing and stays empty.
std::string resolvePath(const std::string& directory, const std::string& path);

/// Copies a file unchanged. Copying a file onto itself succeeds and leaves it alone.
bool copyTextFile(const std::string& destination, const std::string& source);

struct EnvVariable {
    std::string name;
    std::string value;
};
using EnvVector = std::vector<EnvVariable>;

/// Puts the variables into this process's environment, where they stay until it ends.
void putenvAll(const EnvVector& variables);

/// Applies the variables and starts the command's first ten words; there is no quoting. A file is
/// added as one last argument, whatever it holds.
SpawnResult spawnCommandLine(SpawnMode mode, const std::string& command, const EnvVector& variables,
                             const std::optional<std::string>& file = std::nullopt);

} // namespace tessw
