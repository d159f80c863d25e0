#pragma once

#include "support/scratch.h"
#include "support/shell.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace test {

/// One change to the files of the working directory.
using Edit = std::function<void()>;

Edit put(const std::string& file, const std::string& contents);
Edit append(const std::string& file, const std::string& text);
Edit erase(const std::string& file);
Edit directoryAt(const std::string& file);

/// Replaces the first occurrence, which must exist.
Edit change(const std::string& file, const std::string& from, const std::string& to);

// The files of a sound project: a counter (U1) feeds a gain (U2) that feeds a printer (U3).
inline const std::string config = "TESS.CFG";
inline const std::string netlist = "demo.net";
inline const std::string countBlock = "lib/COUNT.df";
inline const std::string gainBlock = "lib/GAIN.df";
inline const std::string printBlock = "lib/PRINT.df";

/// Turns the project's netlist into the same diagram in the tango format.
Edit useTango();

/// A scratch working directory that holds the sound project with the edits made to it.
class Project : public ScratchDirectory {
public:
    explicit Project(const std::vector<Edit>& edits = {});

    /// Runs the real tess here. The arguments are read by a shell.
    Outcome translate(const std::string& arguments = netlist) const;

private:
    ScopedVariable noOuterConfiguration{"TESSCFG", std::nullopt};
};

/// A translation that must succeed, with exactly these messages, and what its source must hold.
struct Accepted {
    std::string name;
    std::vector<Edit> edits;
    testing::Matcher<std::string> source;
    std::string messages = "";
    std::string arguments = netlist;
};

/// A translation that must print exactly these messages and take the fatal-error ending.
struct Refused {
    std::string name;
    std::vector<Edit> edits;
    std::string messages;
    std::string arguments = netlist;
};

void expectAccepted(const std::vector<Accepted>& cases);
void expectRefused(const std::vector<Refused>& cases);

/// Matches exactly the source of the unchanged project.
testing::Matcher<std::string> unchangedSource();

std::string repeated(const std::string& text, int count);

} // namespace test
