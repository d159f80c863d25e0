#include "core/phases.h"

#include "core/exceptions.h"
#include "core/text.h"
#include "core/utils.h"
#include "platform/files.h"

namespace tessw {

Phases::Phases(Workbay& workbay, ProjectFields project, PhaseHooks hooks)
    : workbay(workbay), settings(workbay.settings), project(std::move(project)),
      hooks(std::move(hooks)) {}

void Phases::runCodeGeneration() {
    if (project.netlist.empty())
        throw UserInputException("Please specify valid netlist file name");
    workbay.history.addToHistory({project.netlist, project.userHeader, project.targetDir});
    hooks.historyChanged();
    // Without a target the copies would land in the root directory; launch reports the omission.
    if (!project.targetDir.empty())
        copyFilesToTarget();
    // The translator takes whatever begins with "-" for an option.
    const std::string prefix = project.netlist.starts_with('-') ? "./" : "";
    launch(settings.getWaitCodeGen(), TRANSLATOR, prefix + project.netlist);
}

void Phases::runCompile() {
    if (settings.getCompileCommand().empty())
        throw UserInputException("Compile command not defined");
    launch(settings.getWaitCompile(), settings.getCompileCommand());
}

void Phases::runSimulation() {
    if (settings.getSimulateCommand().empty())
        throw UserInputException("Simulate command not defined");
    launch(settings.getWaitSimulate(), settings.getSimulateCommand());
}

void Phases::runAll() {
    if (!settings.getWaitCodeGen() || !settings.getWaitCompile()) {
        workbay.showMessage("To run all three phases at once, code generation\n"
                            "and compilation must be configured to wait.\n\n"
                            "See \"Options->Settings...\" dialog.");
        return;
    }
    runCodeGeneration();
    runCompile();
    runSimulation();
}

void Phases::enterTargetDirectory() {
    if (!changeDirectory(workbay.resolve(project.targetDir)))
        throw UserInputException("Cannot change to target directory " +
                                 inQuotes(project.targetDir));
}

bool Phases::copyFilesToTarget() {
    const std::string target = withTrailingBackslash(workbay.resolve(project.targetDir));
    // The translator prefers the name in capitals, so such a file would shadow the fresh copy.
    const char* configName = fileExists(target + "TESS.CFG") ? "TESS.CFG" : "tess.cfg";
    const bool config = copyOrWarn(target + configName, settings.getConfigFileName(),
                                   "Warning: failed to copy config file.");
    const bool header = copyOrWarn(target + splitPath(project.userHeader).name, project.userHeader,
                                   "Warning: failed to copy header file.");
    return config && header;
}

bool Phases::copyOrWarn(const std::string& destination, const std::string& source,
                        const char* warning) {
    const bool copied = copyTextFile(destination, workbay.resolve(source));
    if (!copied)
        workbay.showMessage(warning);
    return copied;
}

void Phases::launch(bool wait, const std::string& command, const std::optional<std::string>& file) {
    enterTargetDirectory();
    const SpawnMode mode = wait ? SpawnMode::Wait : SpawnMode::NoWait;
    const SpawnResult outcome = workbay.startChild(mode, command, file);
    if (outcome.result != 0)
        throw SpawnException(mode, outcome, file ? command + ' ' + *file : command);
    hooks.phaseSucceeded();
}

} // namespace tessw
