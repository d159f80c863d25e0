#include "readers/cmdline.h"

#include "support/numbers.h"

namespace tess {

std::optional<std::string> parseCommandLine(int argc, const char* const argv[],
                                            Translator& translation) {
    constexpr std::string_view SEED_OPTION = "-seed";

    std::optional<std::string> netlistFileName;
    for (int n = 1; n < argc; ++n) {
        const std::string_view argument = argv[n];
        if (!netlistFileName && !argument.starts_with('-')) {
            netlistFileName = argument;
        } else if (argument.starts_with(SEED_OPTION)) {
            if (const auto seed = readSeed(argument.substr(SEED_OPTION.size()))) {
                translation.seed = *seed;
                translation.seedGiven = true;
            }
        } else if (const auto count = readSampleCount(argument)) {
            translation.samples = *count;
        }
    }
    return netlistFileName;
}

} // namespace tess
