#include "support/scratch.h"
#include "support/shell.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace test;
using namespace testing;
namespace fs = std::filesystem;

namespace {

const std::string eqdemo = shellWord(EQDEMO_PROGRAM);

/// The three signal files that the command writes, one after the other, line by line.
std::vector<std::string> signalsOf(const std::string& command) {
    const ScratchDirectory directory;
    const Outcome outcome = shell(command);
    EXPECT_EQ(outcome.status, 0) << command;
    EXPECT_EQ(outcome.out + outcome.err, "");
    return linesOf(readFile("MSE.SIG") + readFile("ZIN.SIG") + readFile("ZOUT.SIG"));
}

void expectSignalsOfModel(const std::string& command, const std::string& modelArguments) {
    const auto actual = signalsOf(command);
    const auto expected = signalsOf(shellWord(MODEL_PROGRAM) + ' ' + modelArguments);
    ASSERT_EQ(actual.size(), expected.size());
    const auto [got, wanted] = std::ranges::mismatch(actual, expected);
    if (got != actual.end())
        FAIL() << "line " << got - actual.begin() + 1 << ": " << *got << " for " << *wanted;
}

TEST(Eqdemo, AgreesWithTheDirectModel) {
    expectSignalsOfModel(eqdemo, "20000");
    expectSignalsOfModel(eqdemo + " -q -s12345", "20000 12345");
}

TEST(Eqdemo, RecoversFromEachChannelChange) {
    const auto signals = signalsOf(eqdemo);
    ASSERT_EQ(signals.size(), 3 * 20000);
    for (const int settled : {6999, 15000, 19999})
        EXPECT_NEAR(std::stod(signals[settled]), 0.008, 0.001) << settled;
    for (const int disturbed : {7300, 15300})
        EXPECT_NEAR(std::stod(signals[disturbed]), 0.05, 0.01) << disturbed;
}

TEST(Eqdemo, BuildsByHandWithEitherCompiler) {
    const ScratchDirectory copy;
    fs::copy(EXAMPLE_DIRECTORY, ".", fs::copy_options::recursive);
    const Outcome translation = shell(shellWord(TESS_PROGRAM) + " eqdemo.net");
    ASSERT_EQ(translation.status, 0);
    EXPECT_EQ(translation.out + translation.err, "");
    EXPECT_THAT(linesOf(readFile("eqdemo.cpp")), Contains(StartsWith("  Complex U")).Times(43));

    for (const std::string compiler : {"g++", "clang++"}) {
        const Outcome compilation = shell("rm -f a.out && " + compiler + " -O2 eqdemo.cpp");
        ASSERT_EQ(compilation.status, 0) << compilation.err;
        expectSignalsOfModel(shellWord(copy.path() / "a.out") + " -q 10", "10");
    }
}

TEST(Eqdemo, StopsAtASinkThatDoesNotOpen) {
    const ScratchDirectory directory;
    writeFile("MSE.SIG", "old\n");
    fs::create_directory("ZIN.SIG");
    const Outcome outcome = shell(eqdemo);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "error: SINK_R cannot open \"ZIN.SIG\" for write.\n");
    EXPECT_EQ(readFile("MSE.SIG"), "");
    EXPECT_FALSE(fs::exists("ZOUT.SIG"));
}

TEST(Eqdemo, ReportsASignalFileThatWasCutOff) {
    const ScratchDirectory directory;
    fs::create_symlink("/dev/full", "ZIN.SIG");
    // A short run meets the full disk only when it closes the file.
    for (const int samples : {1, 5000}) {
        const Outcome outcome = shell(eqdemo + " -q " + std::to_string(samples));
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "error: SINK_R could not write all of \"ZIN.SIG\".\n");
        EXPECT_THAT(linesOf(readFile("ZOUT.SIG")), SizeIs(samples));
    }
}

} // namespace
