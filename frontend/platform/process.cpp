#include "platform/process.h"

#include "platform/environment.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tessw {
namespace {

constexpr const char* COMMAND_INTERPRETER = "/bin/sh";
constexpr std::string_view PROGRAM_ENDING = ".exe";

bool isCommandFile(const std::string& path) {
    return path.ends_with(".sh");
}

bool mayRun(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored) &&
           access(path.c_str(), isCommandFile(path) ? R_OK : X_OK) == 0;
}

std::vector<fs::path> directoriesToSearchFor(const std::string& name) {
    std::vector<fs::path> directories = {"."};
    std::istringstream searchPath(getVariable("PATH"));
    for (std::string directory; std::getline(searchPath, directory, ':');)
        if (!directory.empty())
            directories.emplace_back(directory);
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error && name == TRANSLATOR)
        directories.push_back(self.parent_path());
    return directories;
}

/// Every file that the name can stand for, the preferred one first.
std::vector<std::string> findPrograms(const std::string& name) {
    std::vector<std::string> spellings = {name};
    if (name.ends_with(PROGRAM_ENDING))
        spellings.push_back(name.substr(0, name.size() - PROGRAM_ENDING.size()));

    const bool hasDirectory = fs::path(name).has_parent_path();
    std::vector<std::string> programs;
    for (const fs::path& directory :
         hasDirectory ? std::vector<fs::path>{"."} : directoriesToSearchFor(name))
        for (const std::string& spelling : spellings)
            if (mayRun(directory / spelling))
                programs.push_back(directory / spelling);
    return programs;
}

/// Runs between fork and exec, where only async-signal-safe calls are allowed. A failure sends its
/// error number down the pipe; a successful exec closes the pipe.
[[noreturn]] void becomeChild(SpawnMode mode, const char* file, char* const* argv, int errorPipe) {
    // Forking again hands a no-wait child over to the system, which collects it when it ends.
    const pid_t grandchild = mode == SpawnMode::NoWait ? fork() : 0;
    if (grandchild > 0)
        _exit(0);
    if (grandchild == 0)
        execv(file, argv);
    const int errorNumber = errno;
    std::ignore = write(errorPipe, &errorNumber, sizeof errorNumber);
    _exit(1);
}

SpawnResult awaitChild(pid_t child, int errorPipe) {
    int errorNumber = 0;
    int status = 0;
    std::ignore = TEMP_FAILURE_RETRY(read(errorPipe, &errorNumber, sizeof errorNumber));
    if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) < 0)
        errorNumber = errno;
    if (errorNumber != 0)
        return {.errorNumber = errorNumber};
    return {.result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

SpawnResult spawnFile(SpawnMode mode, std::string file, std::vector<std::string> words) {
    if (isCommandFile(file)) {
        words.front() = file;
        file = COMMAND_INTERPRETER;
        words.insert(words.begin(), file);
    }
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0)
        return {.errorNumber = errno};
    const pid_t child = fork();
    if (child == 0)
        becomeChild(mode, file.c_str(), argv.data(), errorPipe[1]);
    const SpawnResult forkFailure = {.errorNumber = errno};
    close(errorPipe[1]);
    const SpawnResult outcome = child < 0 ? forkFailure : awaitChild(child, errorPipe[0]);
    close(errorPipe[0]);
    return outcome;
}

} // namespace

bool programExists(const std::string& name) {
    return !findPrograms(name).empty();
}

SpawnResult spawnProgram(SpawnMode mode, const std::vector<std::string>& words) {
    if (words.empty())
        return {};
    SpawnResult outcome = {.errorNumber = ENOENT};
    for (const std::string& file : findPrograms(words.front())) {
        outcome = spawnFile(mode, file, words);
        // Only these two say that the file is no program here, so that the next may do better.
        if (outcome.errorNumber != ENOEXEC && outcome.errorNumber != ENOENT)
            break;
    }
    return outcome;
}

} // namespace tessw
