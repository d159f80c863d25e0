#include "frontend/core/fixture.h"

#include <csignal>
#include <sys/resource.h>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace test {
namespace {

/// Makes writes fail as on a full disk, whoever the user is.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit tiny = {4, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit limit = {};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SettingsFile : public WorkbayFixture {
protected:
    void load(const std::string& text) {
        writeFile("in.set", text);
        workbay.readSettingsFile("in.set");
    }

    tessw::Settings& settings = workbay.settings;
};

TEST_F(SettingsFile, IsWrittenInFixedOrderAndReadBack) {
    const std::string text = "TranslatorConfigFileName /etc/a b.cfg\n"
                             "UserHeaderFileName user.h\n"
                             "TemplateHeaderDirectory templates\n"
                             "CompileCommand \n"
                             "RunSimulationCommand sim -q \n"
                             "AutoCopyTemplateHeader 1\n"
                             "WaitForCodeGeneration 0\n"
                             "WaitForCompile 1\n"
                             "WaitForSimulate 0\n"
                             "set A=1 \n"
                             "set A=1 \n"
                             "set no equals sign\n";
    settings.compileCommand = "stale";
    load(text);
    EXPECT_EQ(settings.getConfigFileName(), "/etc/a b.cfg");
    EXPECT_EQ(settings.getTemplateHeaderPath(), "templates/user.h");
    EXPECT_EQ(settings.getCompileCommand(), "");
    EXPECT_EQ(settings.getSimulateCommand(), "sim -q ");
    EXPECT_TRUE(settings.getAutoCopyHeader() && settings.getWaitCompile());
    EXPECT_FALSE(settings.getWaitCodeGen() || settings.getWaitSimulate());

    workbay.writeSettingsFile("out.set");
    EXPECT_EQ(readFile("out.set"), text);
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(SettingsFile, TextLines) {
    const std::string longValue(5000, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {" \tCompileCommand \t cc  a.c", "cc  a.c"},
        {"CompileCommand cc\r\n\r\n", "cc"},
        {"CompileCommand one\nCompileCommand two\n", "two"},
        {"CompileCommand\nnext line\n", ""},
        {"CompileCommand " + longValue + '\n', longValue},
        {"compilecommand cc\nCompileCommands cc\nset CompileCommand cc\n", "before"},
        {std::string("\0\xff\n \n", 5), "before"},
    };
    for (const auto& [text, expected] : cases) {
        settings.compileCommand = "before";
        load(text);
        EXPECT_EQ(settings.getCompileCommand(), expected) << text;
    }
}

TEST_F(SettingsFile, FlagIsOnUnlessItsValueBeginsWithZero) {
    const std::pair<std::string, bool> cases[] = {
        {"0", false}, {"01", false}, {"2", true}, {"off", true}};
    for (const auto& [value, expected] : cases) {
        settings.waitForCompile = !expected;
        load("WaitForCompile " + value);
        EXPECT_EQ(settings.getWaitCompile(), expected) << value;
    }
}

TEST_F(SettingsFile, SetLinesReplaceTheEnvironmentList) {
    load("set OLD=1\n");
    load("set \nSET A=1\nset B=2\r\nsettle C=3\n");
    EXPECT_THAT(workbay.environment.entries, ElementsAre("B=2"));
}

TEST_F(SettingsFile, UnreadableFileChangesNothing) {
    load("set A=1\n");
    fs::create_directory("folder");
    workbay.readSettingsFile("tessw.set");
    workbay.readSettingsFile("folder");
    EXPECT_THAT(messages, ElementsAre("Error: unable to read \"tessw.set\" .",
                                      "Error: unable to read \"folder\" ."));
    EXPECT_THAT(workbay.environment.entries, ElementsAre("A=1"));
}

TEST_F(SettingsFile, FailedSaveLeavesTheOldFile) {
    writeFile("old/full.set", "old");
    writeFile("old/locked.set", "old");
    fs::permissions("old/locked.set", fs::perms::owner_read);
    {
        const FullDisk full;
        workbay.writeSettingsFile("old/full.set");
    }
    for (const char* path : {"old/locked.set", "missing/a.set", "old"})
        workbay.writeSettingsFile(path);

    EXPECT_EQ(messages, Texts(4, "Error: unable to write file."));
    EXPECT_EQ(readFile("old/full.set"), "old");
    EXPECT_EQ(readFile("old/locked.set"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator("old"), {}), 2) << "a draft was left behind";
}

TEST_F(SettingsFile, SaveKeepsLinkAndPermissions) {
    const fs::perms permissions = fs::perms::owner_all | fs::perms::group_read;
    writeFile("shared/real.set", "old");
    fs::permissions("shared/real.set", permissions);
    fs::create_symlink("real.set", "shared/link.set");
    workbay.writeSettingsFile("shared/link.set");
    EXPECT_TRUE(fs::is_symlink("shared/link.set"));
    EXPECT_EQ(readFile("shared/real.set"), settings.writeSettingLines());
    EXPECT_EQ(fs::status("shared/real.set").permissions(), permissions);
}

} // namespace
} // namespace test
