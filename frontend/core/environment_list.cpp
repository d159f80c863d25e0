#include "core/environment_list.h"

#include "core/text.h"

namespace tessw {

EnvVector EnvironmentList::makeEnvVector() const {
    EnvVector variables;
    for (const std::string& entry : entries)
        if (const std::size_t equals = entry.find('='); equals != std::string::npos)
            variables.push_back({entry.substr(0, equals), entry.substr(equals + 1)});
    return variables;
}

void EnvironmentList::readSetLines(const std::vector<std::string>& lines) {
    entries.clear();
    for (const std::string& line : lines)
        if (const auto [key, value] = splitKey(line); key == "set" && !value.empty())
            entries.emplace_back(value);
}

std::string EnvironmentList::writeSetLines() const {
    std::string lines;
    for (const std::string& entry : entries)
        lines += "set " + entry + '\n';
    return lines;
}

} // namespace tessw
