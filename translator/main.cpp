#include "readers/cmdline.h"
#include "support/diagnostics.h"
#include "trnsltor.h"

namespace {

tess::Translator translator;

} // namespace

int main(int argc, char* argv[]) {
    try {
        translator.readConfigFile();
        const auto netlistFileName = tess::parseCommandLine(argc, argv, translator);
        if (!netlistFileName)
            return 0;
        translator.readNetList(*netlistFileName);
        translator.connectInputs();
        translator.connectOutputs();
        translator.nameUnconnectedOutputs();
        translator.buildNetDependencies();
        translator.resolveDependencies();
        translator.generateCode();
        return 0;
    } catch (const tess::FatalError& error) {
        return tess::endWithFatalError(error);
    }
}
