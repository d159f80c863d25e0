#pragma once

#include <string>
#include <vector>

namespace tessw {

/// The nine settings, named after their keys in the settings file and in its order.
struct Settings {
    std::string translatorConfigFileName;
    std::string userHeaderFileName;
    std::string templateHeaderDirectory;
    std::string compileCommand;
    std::string runSimulationCommand;
    bool autoCopyTemplateHeader = false;
    bool waitForCodeGeneration = false;
    bool waitForCompile = false;
    bool waitForSimulate = false;

    const std::string& getConfigFileName() const { return translatorConfigFileName; }
    const std::string& getUserHeaderFileName() const { return userHeaderFileName; }
    std::string getTemplateHeaderPath() const;
    const std::string& getCompileCommand() const { return compileCommand; }
    const std::string& getSimulateCommand() const { return runSimulationCommand; }
    bool getAutoCopyHeader() const { return autoCopyTemplateHeader; }
    bool getWaitCodeGen() const { return waitForCodeGeneration; }
    bool getWaitCompile() const { return waitForCompile; }
    bool getWaitSimulate() const { return waitForSimulate; }

    /// Takes the values that the lines give; a setting without a line keeps its value.
    void readSettingLines(const std::vector<std::string>& lines);

    /// The nine setting lines of a settings file.
    std::string writeSettingLines() const;
};

} // namespace tessw
