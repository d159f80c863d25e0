#pragma once

#include <string>
#include <vector>

namespace tessw {

/// The one program that is installed together with this one.
constexpr const char* TRANSLATOR = "tess.exe";

enum class SpawnMode { Wait = 0, NoWait = 3 };

/// What came of starting a child.
struct SpawnResult {
    static constexpr int NOT_STARTED = -1;

    /// The exit status, 128 plus the number of a fatal signal, or 0 for a child that runs on.
    int result = NOT_STARTED;
    /// Why no child was started; 0 when one was.
    int errorNumber = 0;
};

/// Whether spawnProgram would find something to start under this name.
bool programExists(const std::string& name);

/// Runs the words as an argument vector, without a shell. The search for the program goes through
/// the working directory, then PATH and, for the translator only, the directory of this program.
SpawnResult spawnProgram(SpawnMode mode, const std::vector<std::string>& words);

} // namespace tessw
