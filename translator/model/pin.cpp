#include "model/pin.h"

#include "support/diagnostics.h"
#include "support/fields.h"

#include <utility>

namespace tess {

basePin::basePin(std::string type, std::string name, int id, std::string variableName)
    : name(std::move(name)), type(std::move(type)), variableName(std::move(variableName)), id(id) {}

void basePin::setNetId(int netId) {
    check(netId != PIN_NOT_CONNECTED && netId != PIN_CONNECTED_UNKNOWN,
          "id!=PIN_NOT_CONNECTED && id!=PIN_CONNECTED_UNKNOWN");
    check(netId > 0, "id > 0");
    id = netId;
}

void basePin::print(std::ostream& out) const {
    out << className() << ": " << type << ' ' << name << " (" << variableName << ") [N" << id
        << ']';
}

void inputPin::applyDefault(const DefaultValues& defaults) {
    const auto value = defaults.find(type);
    if (value == defaults.end())
        throw FatalError{"error: no default value defined for '" + type + "' inputs."};
    variableName = value->second;
    id = PIN_IS_DEFAULT_INPUT;
}

outputPin::outputPin(std::string type, std::string name, std::string_view dependencyText)
    : basePin(std::move(type), std::move(name)) {
    for (int n = 1; const Token input = getIdentifier(dependencyText, n); ++n)
        dependencyList.emplace_back(*input);
    dependencyList.sort();
}

void outputPin::print(std::ostream& out) const {
    basePin::print(out);
    out << " = " << outputEquation << "\nDependency List: ";
    dependencyList.print(out);
}

stateVar::stateVar(std::string type, std::string name, std::string dimension)
    : name(std::move(name)), type(std::move(type)), dimension(std::move(dimension)) {}

std::string stateVar::arraySuffix() const {
    return dimension.empty() ? "" : '[' + dimension + ']';
}

void stateVar::print(std::ostream& out) const {
    out << className() << ": " << type << ' ' << name << arraySuffix() << " (" << globalName << ')';
}

} // namespace tess
