#include "core/utils.h"

#include "core/text.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace tessw {
namespace {

constexpr std::size_t MAX_COMMAND_WORDS = 10;

std::vector<std::string> commandWords(const std::string& command) {
    std::vector<std::string> words;
    for (KeyAndValue rest = splitKey(command);
         !rest.key.empty() && words.size() < MAX_COMMAND_WORDS; rest = splitKey(rest.value))
        words.emplace_back(rest.key);
    return words;
}

} // namespace

PathParts splitPath(const std::string& path) {
    const std::size_t separator = path.rfind(PATH_SEPARATOR);
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    return {path.substr(0, nameStart), path.substr(nameStart)};
}

std::string withTrailingBackslash(const std::string& path) {
    return path.ends_with(PATH_SEPARATOR) ? path : path + PATH_SEPARATOR;
}

std::string resolvePath(const std::string& directory, const std::string& path) {
    if (path.empty() || path.starts_with(PATH_SEPARATOR))
        return path;
    return withTrailingBackslash(directory) + path;
}

bool copyTextFile(const std::string& destination, const std::string& source) {
    const std::optional<std::string> contents = readFile(source);
    return contents && (isSameFile(source, destination) || writeFile(destination, *contents));
}

void putenvAll(const EnvVector& variables) {
    for (const auto& [name, value] : variables)
        setVariable(name, value);
}

SpawnResult spawnCommandLine(SpawnMode mode, const std::string& command, const EnvVector& variables,
                             const std::optional<std::string>& file) {
    std::vector<std::string> words = commandWords(command);
    if (words.empty())
        return {};
    if (file)
        words.push_back(*file);
    putenvAll(variables);
    return spawnProgram(mode, words);
}

} // namespace tessw
