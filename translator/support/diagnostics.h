#pragma once

#include <string>
#include <string_view>

namespace tess {

/// Thrown by a phase that cannot go on. The message has no final line end.
struct FatalError {
    std::string message;
};

/// Starts the next line of a message that needs more than one.
inline const std::string CONTINUATION = "\n       ";

/// The text between double quotes, as messages show file names and words.
std::string inQuotes(std::string_view text);

/// Prints a warning, or an error that does not stop the run, on standard error.
void report(std::string_view message);

/// The fatal-error ending: prints the message, waits for a key and gives the exit status.
int endWithFatalError(const FatalError& error);

/// Guards an invariant of the program, never its input: aborts, naming the check, if it is broken.
void check(bool holds, std::string_view name);

} // namespace tess
