#include "core/workbay.h"

#include "core/exceptions.h"
#include "core/text.h"
#include "core/utils.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace tessw {
namespace {

constexpr const char* HISTORY_FILE_NAME = "tessw.hst";

std::string editorCommand() {
    if (programExists("notepad"))
        return "notepad";
    for (const char* variable : {"VISUAL", "EDITOR"})
        if (const std::string command = getVariable(variable); !splitKey(command).key.empty())
            return command;
    return "xdg-open";
}

} // namespace

Workbay::Workbay(ShowMessage showMessage, std::function<void()> afterWait)
    : showMessage(std::move(showMessage)),
      startDirectory(withTrailingBackslash(currentDirectory())), afterWait(std::move(afterWait)) {}

std::string Workbay::resolve(const std::string& path) const {
    return resolvePath(startDirectory, path);
}

void Workbay::readSettingsFile(const std::string& path) {
    const std::optional<std::string> text = readFile(resolve(path));
    if (!text) {
        showMessage("Error: unable to read " + inQuotes(path) + " .");
        return;
    }
    const std::vector<std::string> lines = splitLines(*text);
    settings.readSettingLines(lines);
    environment.readSetLines(lines);
}

void Workbay::writeSettingsFile(const std::string& path) const {
    if (!replaceFile(resolve(path), settings.writeSettingLines() + environment.writeSetLines()))
        showMessage("Error: unable to write file.");
}

bool Workbay::readHistoryFile() {
    changeDirectory(startDirectory);
    const std::optional<std::string> text = readFile(resolve(HISTORY_FILE_NAME));
    if (!text)
        showMessage("Message: tessw.exe unable to load history.");
    else if (!history.readHistoryLines(splitLines(*text)))
        showMessage("warning: read corrupted history list.");
    return text.has_value();
}

bool Workbay::writeHistoryFile() const {
    changeDirectory(startDirectory);
    const bool written = replaceFile(resolve(HISTORY_FILE_NAME), history.writeHistoryLines());
    if (!written)
        showMessage("Error: unable to save history.");
    return written;
}

HeaderSearch Workbay::findOrCopyUserHeader(const std::string& netlist) const {
    const std::string candidate = splitPath(netlist).directory + settings.getUserHeaderFileName();
    if (isReadableFile(candidate))
        return {candidate, ""};
    if (!settings.getAutoCopyHeader())
        return {};

    const std::string source = settings.getTemplateHeaderPath();
    const std::string route = "\n\n" + inQuotes(source) + "\nto\n" + inQuotes(candidate);
    if (copyTextFile(candidate, resolve(source)))
        return {candidate, "copied template user file" + route};
    return {"", "failed to copy" + route};
}

SpawnResult Workbay::startChild(SpawnMode mode, const std::string& command,
                                const std::optional<std::string>& file) const {
    const SpawnResult outcome = spawnCommandLine(mode, command, environment.makeEnvVector(), file);
    if (mode == SpawnMode::Wait)
        afterWait();
    return outcome;
}

void Workbay::editFile(const std::string& path) const {
    // The environment list has a say in which editor is found, so it is applied first.
    putenvAll(environment.makeEnvVector());
    const std::string editor = editorCommand();
    const std::string file = resolve(path);
    showingFailure([&] {
        const SpawnResult outcome = startChild(SpawnMode::Wait, editor, file);
        if (outcome.result == SpawnResult::NOT_STARTED)
            throw SpawnException(SpawnMode::Wait, outcome, editor + ' ' + file);
    });
}

void Workbay::showingFailure(const std::function<void()>& action) const {
    try {
        action();
    } catch (const BaseException& failure) {
        showMessage(failure.getKind() + " error : " + failure.getMessage());
    }
}

} // namespace tessw
