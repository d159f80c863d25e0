// The frame that every simulator shares, tried on a compiled one that prints what happens to it.

#include "translator/project.h"

#include <cstdlib>

using namespace test;

namespace {

const std::string verbatimText = R"(%{
#include <cstdio>
#include <cstdlib>
#include <cstring>
void runSimulator(int argc, char *argv[]);
int main(int argc, char *argv[]) { runSimulator(argc, argv); }
#define main runSimulator
%}
)";

/// Builds "sim": two samples unless told otherwise, and the first block stops it in the tenth.
void buildSimulator(const std::string& commands, const std::string& firstWords) {
    append(config, commands + "Samples 2\nCodeOutput sim.cpp\n" + verbatimText)();
    change(countBlock, "n++;", "if (n++ == 10) __translator_stop_simulation();")();
    writeFile(printBlock, "%%Input\ndouble in\n%%Init\n" + firstWords + R"(
%%StateEquations
printf(" %ld", __translator_get_current_sample());
%%Termination
printf(" end %ld", __translator_get_current_sample());
%%
)");
    const Outcome outcome = shell(shellWord(TESS_PROGRAM) + " demo.net && g++ -o sim sim.cpp");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
}

void expectRuns(const std::vector<std::pair<std::string, std::string>>& cases) {
    for (const auto& [arguments, expected] : cases) {
        const Outcome outcome = shell("./sim " + arguments);
        EXPECT_EQ(outcome.status, 0) << arguments;
        EXPECT_EQ(outcome.out, expected) << arguments;
    }
}

TEST(Frame, CountsSamplesUntilTheEndOrAStopRequest) {
    const Project project;
    ASSERT_NO_FATAL_FAILURE(buildSimulator("", "printf(\"start\");"));
    expectRuns({
        {"", "start 1 2 end 3"},
        {"other", "start 1 2 end 3"},
        {"3", "simulation length set to 3 samples.\nstart 1 2 3 end 4"},
        {"0x10 -q 1", "simulation length set to 16 samples.\nstart 1 end 2"},
        {"010-q", "start 1 2 3 4 5 6 7 8 end 9"},
        {"-q 0", "start end 1"},
        {"-q -5", "start end 1"},
        {"-q 500", "start 1 2 3 4 5 6 7 8 9 10 end 11"},
    });
}

TEST(Frame, TheCommandLineOverridesAConfiguredSeed) {
    const Project project;
    ASSERT_NO_FATAL_FAILURE(buildSimulator("Seed 42\n", "printf(\"%d\", rand());"));
    const auto runSeededWith = [](unsigned seed) {
        std::srand(seed);
        return std::to_string(std::rand()) + " 1 2 end 3";
    };
    expectRuns({
        {"", runSeededWith(42)},
        {"-s7", "noise seed set to 7.\n" + runSeededWith(7)},
        {"-q -s7 -s4294967295", runSeededWith(4294967295)},
    });
}

} // namespace
