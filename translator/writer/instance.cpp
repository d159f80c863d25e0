// What each block instance contributes to the source, with its own names replaced.

#include "model/blkinst.h"
#include "model/instdict.h"
#include "readers/dfsections.h"
#include "scanners/rename.h"
#include "support/diagnostics.h"

namespace tess {

void instancesDictionary::writeDeclarations(std::ostream& out) const {
    for (const auto& instance : bipVector) {
        if (instance) {
            instance->writeOutputDeclarations(out);
            instance->writeStateVarDeclarations(out);
        }
    }
}

void blockInstance::writeOutputDeclarations(std::ostream& out) const {
    for (const auto& [name, pin] : outputs) {
        if (pin.id != PIN_NOT_CONNECTED || pin.hasOwnVariable)
            out << "  " << pin.type << ' ' << pin.variableName << ";\n";
    }
}

void blockInstance::writeStateVarDeclarations(std::ostream& out) const {
    for (const auto& [name, state] : stateVars)
        out << "  " << state.type << ' ' << state.globalName << state.arraySuffix() << ";\n";
}

void blockInstance::writeOutputEquation(const std::string& outputName, std::ostream& out) const {
    const auto entry = outputs.find(outputName);
    if (entry == outputs.end())
        throw FatalError{lookupFailure("output", outputName) + " . "};
    const outputPin& pin = entry->second;
    out << pin.variableName << " = " << renameIdentifiers(pin.outputEquation, renaming) << " ;\n";
}

void blockInstance::writeInitCode(std::ostream& out, std::string_view dfPath) const {
    writeCodeSection(out, dfPath, "%%Init");
}

void blockInstance::writeStateEquationsCode(std::ostream& out, std::string_view dfPath) const {
    writeCodeSection(out, dfPath, "%%StateEquations");
}

void blockInstance::writeTerminationCode(std::ostream& out, std::string_view dfPath) const {
    writeCodeSection(out, dfPath, "%%Termination");
}

void blockInstance::writeCodeSection(std::ostream& out, std::string_view dfPath,
                                     std::string_view title) const {
    out << renameIdentifiers(readCodeSection(BlockName, dfPath, title), renaming);
}

} // namespace tess
