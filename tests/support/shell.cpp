#include "support/shell.h"

#include "support/scratch.h"

#include <cstdlib>
#include <sys/wait.h>

namespace test {

Outcome shell(const std::string& command) {
    const std::string directory = std::filesystem::current_path();
    const ScratchDirectory streams;
    const std::string line =
        "(cd " + shellWord(directory) + " || exit; " + command + ") </dev/null >out 2>err";
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile("out"), readFile("err")};
}

std::string shellWord(const std::string& text) {
    std::string word = "'";
    for (const char c : text)
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

} // namespace test
