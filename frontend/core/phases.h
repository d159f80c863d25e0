#pragma once

#include "core/workbay.h"

#include <functional>
#include <optional>
#include <string>

namespace tessw {

/// The three fields of the main window, as the user typed them.
struct ProjectFields {
    std::string netlist;
    std::string userHeader;
    std::string targetDir;
};

/// How the phases tell the windows that what they show is out of date.
struct PhaseHooks {
    std::function<void()> historyChanged;
    std::function<void()> phaseSucceeded;
};

/// The three phases of a simulation run on one project. A phase that fails throws a BaseException.
class Phases {
public:
    Phases(Workbay& workbay, ProjectFields project, PhaseHooks hooks);

    void runCodeGeneration();
    void runCompile();
    void runSimulation();

    /// The three in turn. Refuses unless the first two are set to wait.
    void runAll();

    /// Makes the target directory the working directory, or throws.
    void enterTargetDirectory();

private:
    bool copyFilesToTarget();
    bool copyOrWarn(const std::string& destination, const std::string& source, const char* warning);
    void launch(bool wait, const std::string& command,
                const std::optional<std::string>& file = std::nullopt);

    Workbay& workbay;
    const Settings& settings;
    ProjectFields project;
    PhaseHooks hooks;
};

} // namespace tessw
