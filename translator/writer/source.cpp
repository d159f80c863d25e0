// The simulator's source, section by section.

#include "scanners/idtok.h"
#include "support/diagnostics.h"
#include "trnsltor.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <vector>

namespace tess {

void Translator::generateCode() const {
    // A closed pipe or a file size limit is to fail the write, not to kill the process.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    if (codeToStdout) {
        writeCode(std::cout);
        if (!std::cout.flush())
            throw FatalError{"error: cannot write the generated code to standard output."};
        return;
    }

    std::ofstream file;
    // The C library would cut the name at a NUL byte and overwrite some other file.
    if (codeOutputFile.find('\0') == std::string::npos) {
        refuseInputAsOutput();
        file.open(codeOutputFile);
    }
    if (!file.is_open())
        throw FatalError{"error: cannot open code output file " + inQuotes(codeOutputFile) + "."};
    writeCode(file);
    file.close();
    if (!file)
        throw FatalError{"error: cannot write code output file " + inQuotes(codeOutputFile) + "."};
}

void Translator::refuseInputAsOutput() const {
    std::set<std::string> paths(inputPaths.begin(), inputPaths.end());
    for (int number = 1; number <= instances.size(); ++number)
        paths.insert(instances.getInstancePtr(number)->getDefinitionPath());

    std::error_code ignored;
    for (const std::string& path : paths)
        if (std::filesystem::equivalent(codeOutputFile, path, ignored))
            throw FatalError{"error: code output file " + inQuotes(codeOutputFile) +
                             " would replace the input file " + inQuotes(path) + "."};
}

void Translator::writeCode(std::ostream& out) const {
    writeHeader(out);
    copyVerbatimSections(out);
    out << '\n';
    writeConstantIdentifiers(out);
    writeDefines(out);
    writeGlobals(out);
    writeDeclarations(out);
    // Configurations rename this function by a macro and supply a standard main: keep it void.
    out << "void main(int argc, char *argv[]){\n";
    writeInitialization(out);
    writeSampleLoop(out);
    writeTermination(out);
    out << "\n}\n\n";
    writeHelperFunctions(out);
}

void Translator::writeConstantIdentifiers(std::ostream& out) const {
    std::set<std::string> identifiers;
    for (int id = 1; id <= nets.size(); ++id)
        if (const singleNet& net = *nets.getNet(id); net.isConstant)
            tokenizeIdentifiers(net.variableName, identifiers);
    if (identifiers.empty())
        return;

    out << "\n\n   /* the following identifiers appear in constant net values -\n\n";
    for (const std::string& identifier : identifiers)
        out << "    " << identifier << '\n';
    out << "\n    */\n\n";
}

void Translator::writeDefines(std::ostream& out) const {
    out << '\n';
    for (const std::string& label : globalLabels)
        out << "#define " << label << '\n';
    out << '\n';
}

void Translator::writeDeclarations(std::ostream& out) const {
    instances.writeDeclarations(out);
    out << '\n';
}

void Translator::writeInitialization(std::ostream& out) const {
    // Seeding comes first, so that "-s" on the simulator's command line overrides it.
    if (seedGiven)
        out << "srand(" << seed << ");\n";
    out << "__translator_parse_args(argc,argv);\n";
    for (int number = 1; number <= instances.size(); ++number)
        instances.getInstancePtr(number)->writeInitCode(out, dfPath);
}

void Translator::writeSampleLoop(std::ostream& out) const {
    out << "while(_sample++<_simLength && !(_stopSim)){\n";
    writeOutputEquations(out);
    writeStateEquations(out);
    out << "}\n";
}

void Translator::writeOutputEquations(std::ostream& out) const {
    std::vector<const singleNet*> byLevel;
    for (int id = 1; id <= nets.size(); ++id)
        byLevel.push_back(nets.getNet(id));
    std::ranges::stable_sort(byLevel, {}, &singleNet::precLevel);

    for (const singleNet* net : byLevel) {
        if (const auto& driver = net->getDriver())
            instances.getInstancePtrByRef(driver->reference)
                ->writeOutputEquation(driver->pinName, out);
    }
}

void Translator::writeStateEquations(std::ostream& out) const {
    for (int number = 1; number <= instances.size(); ++number)
        instances.getInstancePtr(number)->writeStateEquationsCode(out, dfPath);
}

void Translator::writeTermination(std::ostream& out) const {
    for (int number = 1; number <= instances.size(); ++number)
        instances.getInstancePtr(number)->writeTerminationCode(out, dfPath);
}

} // namespace tess
