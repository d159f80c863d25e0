// What each block instance contributes to the source, with its own names replaced.

#include "model/blkinst.h"
#include "model/instdict.h"
#include "readers/dfsections.h"
#include "scanners/rename.h"
#include "support/diagnostics.h"

#include <utility>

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
    for (const auto& [name, pin] : outputs)
        if (pin.id != PIN_NOT_CONNECTED || pin.hasOwnVariable)
            out << "  " << pin.type << ' ' << pin.variableName << ";\n";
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
    const std::string equation = renamed(pin.outputEquation, "output '" + outputName + "'");
    out << pin.variableName << " = " << equation << " ;\n";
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
    out << renamed(readCodeSection(BlockName, dfPath, title), "section " + inQuotes(title));
}

std::string blockInstance::renamed(std::string_view code, const std::string& place) const {
    RenamedText result = renameIdentifiers(code, renaming);
    if (result.endsInsideComment)
        report("warning: " + place + " in " + inQuotes(definitionFileNameOf(BlockName)) +
               " ends inside a comment, the text after its \"/*\" is not written.");
    return std::move(result.text);
}

} // namespace tess
