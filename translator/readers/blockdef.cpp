// Builds a block instance from the sections of its definition file.

#include "model/blkinst.h"
#include "readers/dfsections.h"
#include "scanners/findep.h"
#include "support/diagnostics.h"

#include <utility>

namespace tess {
namespace {

/// Gives the output its equation, and reports it when the equation reads other inputs than the
/// dependency list declares. The declared list stays in force.
void checkDependencyList(outputPin& pin, TextFile& file,
                         const printableSet<std::string>& inputNames) {
    const auto equation = readOutputEquation(file, pin.getName());
    // This text is written in place of the expression, where the compiler will point at it.
    pin.outputEquation = equation.value_or("error: rvalue not found!");
    if (!equation)
        return;

    printableSet<std::string> foundNames;
    foundNames.merge(findDependencies(inputNames, *equation));
    if (foundNames == std::set(pin.dependencyList.begin(), pin.dependencyList.end()))
        return;
    // The wording is part of the interface: keep its spelling.
    report("error: " + file.path() + " output " + pin.getName() + CONTINUATION +
           printed(pin.dependencyList) + "  !=  " + printed(foundNames) + CONTINUATION +
           "dependecy list does not match output equation.");
}

} // namespace

blockInstance::blockInstance(std::string reference, std::string blockName,
                             const std::string& definitionPath)
    : reference(std::move(reference)), BlockName(std::move(blockName)),
      definitionPath(definitionPath) {
    readBlockDefinition(definitionPath);
    nameStateVars();
    renameStateVars();
}

void blockInstance::readBlockDefinition(const std::string& path) {
    auto opened = TextFile::open(path);
    if (!opened)
        throw cannotOpenDefinition(path);
    TextFile& file = *opened;

    for (auto pin = readFirstInputLine(file); pin; pin = readNextInputLine(file))
        inputs[pin->getName()] = *pin;
    for (auto pin = readFirstOutputLine(file); pin; pin = readNextOutputLine(file))
        outputs[pin->getName()] = *pin;

    const auto inputNames = collectInputNames();
    for (auto& [name, pin] : outputs)
        checkDependencyList(pin, file, inputNames);

    for (auto state = readFirstStateVarLine(file); state; state = readNextStateVarLine(file))
        stateVars[state->getName()] = *state;
    isThisSignalSink = hasSignalSinkSection(file);
}

} // namespace tess
