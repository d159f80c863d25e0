#pragma once

#include "core/environment_list.h"
#include "core/history.h"
#include "core/settings.h"
#include "platform/process.h"

#include <functional>
#include <optional>
#include <string>

namespace tessw {

constexpr const char* SETTINGS_FILE_NAME = "tessw.set";

/// Where the user header of a netlist is, and what to tell the user about it. Both may be empty.
struct HeaderSearch {
    std::string userHeader;
    std::string message;
};

/// All that the front end knows apart from its windows, and the files that it is kept in.
class Workbay {
public:
    /// Shows a text and returns once the user has acknowledged it.
    using ShowMessage = std::function<void(const std::string&)>;

    /// afterWait is called as soon as a wait for a child is over, before anything is shown.
    explicit Workbay(
        ShowMessage showMessage, std::function<void()> afterWait = [] {});

    const ShowMessage showMessage;
    /// The working directory at start-up, with a separator at its end.
    const std::string startDirectory;
    Settings settings;
    EnvironmentList environment;
    History history;

    /// Takes a relative path against the start directory, wherever the phases have moved since.
    std::string resolve(const std::string& path) const;

    void readSettingsFile(const std::string& path);
    void writeSettingsFile(const std::string& path) const;
    bool readHistoryFile();
    bool writeHistoryFile() const;

    /// Looks for the user header beside the netlist and, with auto-copy on, supplies the template.
    HeaderSearch findOrCopyUserHeader(const std::string& netlist) const;

    /// Starts a child with the environment entries applied; see spawnCommandLine.
    SpawnResult startChild(SpawnMode mode, const std::string& command,
                           const std::optional<std::string>& file) const;

    /// Opens the file in the text editor and waits for it. Shows a start that fails.
    void editFile(const std::string& path) const;

    /// Runs the action and shows the BaseException that ends it, if any.
    void showingFailure(const std::function<void()>& action) const;

private:
    std::function<void()> afterWait;
};

} // namespace tessw
