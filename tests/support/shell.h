#pragma once

#include <string>

namespace test {

/// How a command ended and what it printed.
struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

/// Runs a shell command in the working directory, without standard input, and waits for it.
Outcome shell(const std::string& command);

/// The text as one word of a shell command.
std::string shellWord(const std::string& text);

} // namespace test
