#include "frontend/core/fixture.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace test {
namespace {

using UserHeader = WorkbayFixture;

TEST_F(UserHeader, IsFoundBesideTheNetlistOrCopiedThere) {
    const std::string header = start + "design/user.h";
    const std::string route = "\n\n\"templates/user.h\"\nto\n\"" + header + '"';
    const auto search = [&] { return workbay.findOrCopyUserHeader(start + "design/a.net"); };
    workbay.settings.userHeaderFileName = "user.h";
    workbay.settings.templateHeaderDirectory = "templates";
    fs::create_directory("design");
    fs::current_path("design");

    EXPECT_THAT(search(), FieldsAre("", ""));
    workbay.settings.autoCopyTemplateHeader = true;
    EXPECT_THAT(search(), FieldsAre("", "failed to copy" + route));
    writeFile(start + "templates/user.h", "template");
    EXPECT_THAT(search(), FieldsAre(header, "copied template user file" + route));
    EXPECT_EQ(readFile(header), "template");

    writeFile(header, "edited");
    EXPECT_THAT(search(), FieldsAre(header, ""));
    EXPECT_EQ(readFile(header), "edited");
}

TEST_F(UserHeader, EmptyNameDoesNotFindTheDirectory) {
    EXPECT_THAT(workbay.findOrCopyUserHeader(start + "a.net"), FieldsAre("", ""));
}

class Editor : public WorkbayFixture {
protected:
    ScopedVariable visual{"VISUAL", " "};
    ScopedVariable editor{"EDITOR", std::nullopt};
};

TEST_F(Editor, IsChosenInOrderAndGetsOneAbsolutePath) {
    const auto edit = [&] { workbay.editFile("-my file.h"); };
    for (const char* program : {"bin/xdg-open", "bin/ed", "bin/vi"})
        writeLogger(program);
    edit();
    workbay.environment.entries = {"EDITOR=ed -p"};
    edit();
    workbay.environment.entries = {"VISUAL=vi"};
    edit();
    writeLogger("bin/notepad", 1);
    edit();

    const std::string file = '[' + start + "-my file.h]";
    EXPECT_THAT(linesOf(readFile("log")), ElementsAre("[xdg-open]" + file, "[ed][-p]" + file,
                                                      "[vi]" + file, "[notepad]" + file));
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Editor, FailedStartIsReported) {
    workbay.editFile("/a.h");
    EXPECT_THAT(
        messages,
        ElementsAre("External execution error : \"xdg-open /a.h\" Path or file name not found"));
}

} // namespace
} // namespace test
