// The libFuzzer target that scripts/fuzz runs in a directory made for it. An input is the text of
// five files and of one argument, with form feeds between them.

#include "readers/cmdline.h"
#include "support/diagnostics.h"
#include "trnsltor.h"

#include <cstdint>
#include <fstream>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream input(std::string(data, data + size));
    for (const char* name : {"TESS.CFG", "fuzz.net", "fuzz.lab", "A.df", "B.df"}) {
        std::string contents;
        std::getline(input, contents, '\f');
        std::ofstream(name, std::ios::binary) << contents;
    }
    std::string argument;
    std::getline(input, argument, '\f');
    const char* const argv[] = {"tess", "fuzz.net", argument.c_str()};

    try {
        tess::Translator translator;
        translator.readConfigFile();
        // The input must not choose which file is overwritten.
        translator.codeToStdout = false;
        translator.codeOutputFile = "fuzz.cpp";
        translator.readNetList(*tess::parseCommandLine(3, argv, translator));
        translator.connectInputs();
        translator.connectOutputs();
        translator.nameUnconnectedOutputs();
        translator.buildNetDependencies();
        translator.resolveDependencies();
        translator.generateCode();
        tess::printed(translator);
    } catch (const tess::FatalError&) {
        // Refusing an input is a sound outcome.
    }
    return 0;
}
