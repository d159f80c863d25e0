#include "core/settings.h"

#include "core/text.h"
#include "core/utils.h"

#include <utility>

namespace tessw {
namespace {

constexpr std::pair<const char*, std::string Settings::*> TEXT_KEYS[] = {
    {"TranslatorConfigFileName", &Settings::translatorConfigFileName},
    {"UserHeaderFileName", &Settings::userHeaderFileName},
    {"TemplateHeaderDirectory", &Settings::templateHeaderDirectory},
    {"CompileCommand", &Settings::compileCommand},
    {"RunSimulationCommand", &Settings::runSimulationCommand},
};

constexpr std::pair<const char*, bool Settings::*> FLAG_KEYS[] = {
    {"AutoCopyTemplateHeader", &Settings::autoCopyTemplateHeader},
    {"WaitForCodeGeneration", &Settings::waitForCodeGeneration},
    {"WaitForCompile", &Settings::waitForCompile},
    {"WaitForSimulate", &Settings::waitForSimulate},
};

} // namespace

std::string Settings::getTemplateHeaderPath() const {
    return withTrailingBackslash(templateHeaderDirectory) + userHeaderFileName;
}

void Settings::readSettingLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const auto [key, value] = splitKey(line);
        for (const auto& [name, text] : TEXT_KEYS)
            if (key == name)
                this->*text = value;
        for (const auto& [name, flag] : FLAG_KEYS)
            if (key == name)
                this->*flag = !value.starts_with('0');
    }
}

std::string Settings::writeSettingLines() const {
    std::string lines;
    for (const auto& [name, text] : TEXT_KEYS)
        lines += std::string(name) + ' ' + this->*text + '\n';
    for (const auto& [name, flag] : FLAG_KEYS)
        lines += std::string(name) + (this->*flag ? " 1\n" : " 0\n");
    return lines;
}

} // namespace tessw
