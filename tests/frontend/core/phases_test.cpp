#include "core/exceptions.h"
#include "core/phases.h"
#include "frontend/core/fixture.h"

#include <cerrno>

namespace fs = std::filesystem;
using tessw::Phases;
using testing::ElementsAre;
using testing::IsEmpty;

namespace test {
namespace {

/// A sound project with relative paths, whose three programs log their calls and are waited for.
class Launch : public WorkbayFixture {
protected:
    Launch() {
        for (const char* program : {"bin/tess", "bin/cc", "work/sim"})
            writeLogger(program);
        writeFile("my.cfg", "config");
        writeFile("include/user.h", "header\r\n");
        settings = {"my.cfg", "", "", "cc sim.cpp", "sim -q", false, true, true, true};
    }

    void run(void (Phases::*phase)()) {
        Phases phases(workbay, project, {[] {}, [this] { ++successes; }});
        workbay.showingFailure([&] { (phases.*phase)(); });
    }

    std::string inTarget(const std::string& name) const { return readFile(start + "work/" + name); }
    Texts calls() const {
        return fs::exists(start + "work/log") ? linesOf(inTarget("log")) : Texts();
    }

    tessw::Settings& settings = workbay.settings;
    tessw::ProjectFields project = {"my design.net", "include/user.h", "work"};
    int successes = 0;
};

TEST_F(Launch, AllRunsTheThreePhasesInTheTarget) {
    run(&Phases::runAll);
    EXPECT_THAT(calls(), ElementsAre("[tess][my design.net]", "[cc][sim.cpp]", "[sim][-q]"));
    EXPECT_EQ(inTarget("tess.cfg"), "config");
    EXPECT_EQ(inTarget("user.h"), "header\r\n");
    EXPECT_THAT(workbay.history.entries,
                ElementsAre(testing::FieldsAre("my design.net", "include/user.h", "work")));
    EXPECT_EQ(successes, 3);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Launch, RelativePathsMeanTheSameInALaterRun) {
    run(&Phases::runCodeGeneration);
    writeFile(start + "my.cfg", "changed");
    run(&Phases::runCodeGeneration);
    EXPECT_EQ(inTarget("tess.cfg"), "changed");
    EXPECT_EQ(calls().size(), 2u);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Launch, AllRefusesUnlessTheFirstTwoPhasesWait) {
    for (const bool codeGeneration : {false, true}) {
        settings.waitForCodeGeneration = codeGeneration;
        settings.waitForCompile = !codeGeneration;
        run(&Phases::runAll);
    }
    EXPECT_EQ(messages,
              Texts(2, "To run all three phases at once, code generation\nand compilation "
                       "must be configured to wait.\n\nSee \"Options->Settings...\" dialog."));
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_THAT(workbay.history.entries, IsEmpty());
}

TEST_F(Launch, EachPhaseWaitsOnlyIfItIsSetTo) {
    const struct {
        void (Phases::*phase)();
        bool& wait;
        const char* program;
    } cases[] = {{&Phases::runAll, settings.waitForSimulate, "work/sim"},
                 {&Phases::runCompile, settings.waitForCompile, "bin/cc"},
                 {&Phases::runCodeGeneration, settings.waitForCodeGeneration, "bin/tess"}};
    for (const auto& row : cases) {
        // Only a wait would see this status.
        writeProgram(start + row.program, "exit 2");
        row.wait = false;
        run(row.phase);
        row.wait = true;
        EXPECT_THAT(messages, IsEmpty()) << row.program;
    }
    EXPECT_EQ(successes, 5);
}

TEST_F(Launch, NetlistNeverLooksLikeAnOption) {
    project.netlist = "-5.net";
    run(&Phases::runCodeGeneration);
    EXPECT_THAT(calls(), ElementsAre("[tess][./-5.net]"));
    EXPECT_EQ(workbay.history.entries.at(0).histNetlist, "-5.net");
}

TEST_F(Launch, AllStopsAtTheFirstFailure) {
    writeLogger("bin/tess", 1);
    run(&Phases::runAll);
    EXPECT_THAT(messages, ElementsAre("External execution error : \"tess.exe my design.net\" "));
    EXPECT_THAT(calls(), ElementsAre("[tess][my design.net]"));
    EXPECT_EQ(workbay.history.entries.size(), 1u);
    EXPECT_EQ(successes, 0);
}

TEST_F(Launch, MissingInputStopsAPhaseBeforeItDoesAnything) {
    project.netlist = settings.compileCommand = settings.runSimulationCommand = "";
    for (const auto phase :
         {&Phases::runCodeGeneration, &Phases::runCompile, &Phases::runSimulation})
        run(phase);
    EXPECT_THAT(messages, ElementsAre("User input error : Please specify valid netlist file name",
                                      "User input error : Compile command not defined",
                                      "User input error : Simulate command not defined"));
    EXPECT_FALSE(fs::exists("work/tess.cfg"));
    EXPECT_EQ(fs::current_path(), scratch.path());
}

TEST_F(Launch, NothingStartsOutsideTheTarget) {
    project.targetDir = "gone";
    run(&Phases::runCompile);
    project.targetDir = "";
    // Without their sources, copies that are tried show as warnings even where "/" is writable.
    settings.translatorConfigFileName = project.userHeader = "absent";
    run(&Phases::runCodeGeneration);
    EXPECT_THAT(messages,
                ElementsAre("User input error : Cannot change to target directory \"gone\"",
                            "User input error : Cannot change to target directory \"\""));
    EXPECT_FALSE(fs::exists("log"));
}

TEST_F(Launch, OutcomesOfAChild) {
    writeProgram("bin/fails", "exit 2");
    writeProgram("bin/dies", "kill -KILL $$");
    const std::string error = "External execution error : ";
    const struct {
        std::string command;
        bool wait;
        Texts messages;
    } cases[] = {
        {"absent -x", true, {error + "\"absent -x\" Path or file name not found"}},
        {"absent -x", false, {error + "\"absent -x\" Path or file name not found"}},
        {"fails", true, {error + "\"fails\" "}},
        {"fails", false, {}},
        {"dies", true, {error + "\"dies\" "}},
        {"  ", true, {error + "\"  \" "}},
        {"fails " + std::string(3'000'000, 'x'),
         true,
         {error + "\"fails " + std::string(3'000'000, 'x') + "\" Arg list too long"}},
    };
    for (const auto& row : cases) {
        messages.clear();
        successes = 0;
        settings.runSimulationCommand = row.command;
        settings.waitForSimulate = row.wait;
        run(&Phases::runSimulation);
        EXPECT_EQ(messages, row.messages);
        EXPECT_EQ(successes, row.messages.empty() ? 1 : 0);
    }
}

TEST_F(Launch, FailureCarriesModeStatusAndErrorNumber) {
    writeLogger("bin/cc", 2);
    settings.runSimulationCommand = "absent";
    settings.waitForSimulate = false;
    const auto numbers = [&](void (Phases::*phase)()) {
        try {
            (Phases(workbay, project, {}).*phase)();
        } catch (const tessw::SpawnException& failure) {
            return std::vector{static_cast<int>(failure.getMode()), failure.getResult(),
                               failure.getErrorNumber()};
        }
        return std::vector<int>();
    };
    EXPECT_THAT(numbers(&Phases::runCompile), ElementsAre(0, 2, 0));
    EXPECT_THAT(numbers(&Phases::runSimulation), ElementsAre(3, -1, ENOENT));
}

TEST_F(Launch, FailedCopiesWarnAndTheTranslatorStillRuns) {
    writeFile("work/tess.cfg", "kept");
    settings.translatorConfigFileName = "";
    project.userHeader = "work/";
    run(&Phases::runCodeGeneration);
    EXPECT_THAT(messages, ElementsAre("Warning: failed to copy config file.",
                                      "Warning: failed to copy header file."));
    EXPECT_EQ(inTarget("tess.cfg"), "kept");
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(Launch, HeaderThatLiesInTheTargetIsLeftAlone) {
    fs::create_directory_symlink("work", "alias");
    writeFile("work/user.h", "precious");
    const auto written = fs::last_write_time("work/user.h") - std::chrono::hours(1);
    fs::last_write_time("work/user.h", written);
    project.userHeader = "alias/user.h";
    run(&Phases::runCodeGeneration);
    EXPECT_EQ(inTarget("user.h"), "precious");
    EXPECT_TRUE(fs::last_write_time(start + "work/user.h") == written);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Launch, ConfigurationReplacesAStaleFileInCapitals) {
    writeFile("work/TESS.CFG", "stale");
    run(&Phases::runCodeGeneration);
    EXPECT_EQ(inTarget("TESS.CFG"), "config");
}

TEST_F(Launch, EnvironmentEntriesReachEveryLaterChild) {
    const ScopedVariable first("FIRST", "inherited"), last("LAST", std::nullopt);
    writeProgram("tools/show", "echo \"$FIRST,$LAST\" >>log");
    settings.compileCommand = "show";
    Texts& entries = workbay.environment.entries;
    entries.assign(70, "LAST=early");
    entries.insert(entries.end(), {"FIRST", "LAST=a=b c", "PATH=" + start + "tools"});
    run(&Phases::runCompile);
    entries = {"FIRST=replaced"};
    run(&Phases::runCompile);
    EXPECT_THAT(calls(), ElementsAre("inherited,a=b c", "replaced,a=b c"));
}

} // namespace
} // namespace test
