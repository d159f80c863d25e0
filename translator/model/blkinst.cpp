#include "model/blkinst.h"

#include "support/diagnostics.h"

namespace tess {

std::string globalNameOf(const std::string& reference, const std::string& name) {
    return reference + '_' + name;
}

void blockInstance::print(std::ostream& out) const {
    out << "Block Instance:\n" << reference << " : " << BlockName << '\n';
    out << "isThisSignalSink : " << (isThisSignalSink ? 1 : 0) << '\n';
    out << "\n=== Inputs: " << printed(inputs);
    out << "\n=== Outputs: " << printed(outputs);
    out << "\n=== StateVars: " << printed(stateVars);
    out << "\n=== Renaming: " << printed(renaming);
    out << "\n=== Initialization Code\n=== State Equations Code\n=== Termination Code\n"
        << std::endl;
}

printableSet<std::string> blockInstance::collectInputNames() const {
    printableSet<std::string> names;
    for (const auto& [name, pin] : inputs)
        names.insert(name);
    return names;
}

void blockInstance::nameStateVars() {
    for (auto& [name, variable] : stateVars) {
        check(variable.getName() == name, "psv->getName() == (*i).first");
        variable.globalName = globalNameOf(reference, name);
    }
}

void blockInstance::renameStateVars() {
    for (const auto& [name, variable] : stateVars)
        renaming[name] = variable.globalName;
}

std::string blockInstance::lookupFailure(std::string_view kind, const std::string& name) const {
    return "error: " + std::string(kind) + " pin '" + name + "' lookup failure, " + reference +
           ' ' + BlockName;
}

void blockInstance::connect(auto& pins, std::string_view kind, const std::string& name,
                            const std::string& netText, int netId) {
    const auto entry = pins.find(name);
    if (entry == pins.end())
        throw FatalError{lookupFailure(kind, name)};
    basePin& pin = entry->second;
    check(pin.getName() == name, "(*ipmi).first==(*ipmi).second.getName()");
    pin.variableName = netText;
    pin.setNetId(netId);
}

void blockInstance::connectInput(const std::string& name, const std::string& netText, int netId) {
    connect(inputs, "input", name, netText, netId);
}

void blockInstance::connectOutput(const std::string& name, const std::string& netText, int netId) {
    connect(outputs, "output", name, netText, netId);
}

void blockInstance::addRenaming(const std::string& name, const std::string& text) {
    if (!renaming.emplace(name, text).second)
        throw FatalError{"error: '" + name + "' duplicate in " + reference + ' ' + BlockName};
}

void blockInstance::applyInputDefaults(const DefaultValues& defaults) {
    for (auto& [name, pin] : inputs)
        if (pin.id == PIN_NOT_CONNECTED)
            pin.applyDefault(defaults);
}

void blockInstance::renameDefaultInputs() {
    for (const auto& [name, pin] : inputs)
        if (pin.id == PIN_IS_DEFAULT_INPUT)
            renaming[name] = pin.variableName;
}

void blockInstance::nameUnconnectedOutputs() {
    for (auto& [name, pin] : outputs) {
        if (pin.id != PIN_NOT_CONNECTED)
            continue;
        check(pin.getName() == name, "pop->getName() == (*i).first");
        pin.variableName = globalNameOf(reference, name);
        pin.hasOwnVariable = true;
        renaming[name] = pin.variableName;
    }
}

std::list<int> blockInstance::getOutputDependencies(const std::string& outputName) const {
    const auto output = outputs.find(outputName);
    if (output == outputs.end()) {
        // The wording is part of the interface: keep its spelling.
        throw FatalError{"error: output pin lookup failure - " + reference +
                         " does not have and output '" + outputName + "' ."};
    }

    const auto& dependencyList = output->second.dependencyList;
    std::list<int> netIds;
    for (const std::string& name : dependencyList) {
        const auto input = inputs.find(name);
        if (input == inputs.end())
            throw FatalError{"error: bad dependency list " + reference + ' ' + outputName + " : " +
                             printed(dependencyList)};
        netIds.push_back(input->second.id);
    }
    return netIds;
}

} // namespace tess
