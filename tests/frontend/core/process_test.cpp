#include "core/utils.h"
#include "frontend/core/fixture.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/wait.h>

namespace fs = std::filesystem;
using tessw::SpawnMode;
using testing::FieldsAre;

namespace test {
namespace {

using Children = WorkbayFixture;

tessw::SpawnResult run(const std::string& command, SpawnMode mode = SpawnMode::Wait) {
    return tessw::spawnCommandLine(mode, command, {});
}

TEST_F(Children, GetTheFirstTenWordsUntouchedByAShell) {
    const std::string longWord(300, 'w');
    writeLogger("bin/cc");
    run(" cc\t\"a b\"\r\n$HOME\v*\f;  >x " + longWord + " 9 10 11 12");
    EXPECT_EQ(readFile("log"), "[cc][\"a][b\"][$HOME][*][;][>x][" + longWord + "][9][10]\n");
}

TEST_F(Children, AreFoundInTheWorkingDirectoryThenAlongThePath) {
    const ScopedVariable path("PATH", "first:second");
    writeProgram("second/tool", "exit 1");
    EXPECT_EQ(run("tool.exe").result, 1);
    writeProgram("first/tool", "exit 2");
    EXPECT_EQ(run("tool.exe").result, 2);
    writeProgram("tool", "exit 3");
    EXPECT_EQ(run("tool.exe").result, 3);
    writeProgram("tool.exe", "exit 4");
    EXPECT_EQ(run("tool.exe").result, 4);
    EXPECT_EQ(run("second/tool.exe").result, 1);
    EXPECT_EQ(run(start + "first/tool").result, 2);
}

// The test on a display has tessw find the translator there.
TEST_F(Children, OtherThanTheTranslatorAreNotLookedForBesideThisProgram) {
    const std::string neighbour = fs::read_symlink("/proc/self/exe").filename();
    EXPECT_THAT(run(neighbour + " --gtest_list_tests"), FieldsAre(-1, ENOENT));
}

TEST_F(Children, WhatCannotRunIsPassedOver) {
    const ScopedVariable path("PATH", "plain:foreign:bin");
    fs::create_directory("tool");
    writeFile("plain/tool", "#!/bin/sh\n");
    writeFile("foreign/tool", "no program");
    fs::permissions("foreign/tool", fs::perms::owner_all);
    EXPECT_THAT(run("tool"), FieldsAre(-1, ENOEXEC));
    EXPECT_THAT(run("tool", SpawnMode::NoWait), FieldsAre(-1, ENOEXEC));
    writeProgram("bin/tool", "exit 6");
    EXPECT_THAT(run("tool"), FieldsAre(6, 0));
}

TEST_F(Children, CommandFileNeedsNoRunBit) {
    writeFile("-build.sh", "exit $1");
    EXPECT_EQ(run("-build.sh 7").result, 7);
}

TEST_F(Children, NoWaitChildRunsOnAndIsNotOursToCollect) {
    ASSERT_EQ(mkfifo("question", 0600), 0);
    ASSERT_EQ(mkfifo("answer", 0600), 0);
    writeProgram("parrot", "read word <question; echo $word >answer");
    ASSERT_THAT(run("parrot", SpawnMode::NoWait), FieldsAre(0, 0));
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    writeFile("question", "alive\n");
    EXPECT_EQ(readFile("answer"), "alive\n");
}

} // namespace
} // namespace test
