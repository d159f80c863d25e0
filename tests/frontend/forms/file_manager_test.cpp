#include "frontend/forms/desktop.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace test {
namespace {

/// The file manager open on "work". The working directory has since moved to "other", whose files
/// have the same names.
class FileManager : public Desktop {
protected:
    FileManager() {
        for (const std::string& name : names) {
            writeFile("work/" + name, name);
            writeFile("other/" + name, name);
        }
        fs::create_directory("work/folder.sig");
        enterProject("n", "h", "work");
        click("Button_Files_TargetDir_");
        activate(window);
        fs::current_path(start + "other");
    }

    ~FileManager() override {
        for (const std::string& name : names)
            EXPECT_TRUE(fs::exists(start + "other/" + name)) << name;
    }

    static Texts listed() { return rowsOf("FileListBox"); }

    const Texts names = {"a.dat", "caf\xe9.c++", "MSE.SIG", "sim", "x.sig.m"};
    QWidget& window = forms.Form7_Files_;
};

TEST_F(FileManager, ListsTheFilesThatPassEachFilter) {
    EXPECT_EQ(textOf("Label_WorkingDirectory_"), start + "work");
    control("FilterComboBox").setFocus();
    for (const Texts& expected :
         {names, {"a.dat", "MSE.SIG"}, {"a.dat"}, {"MSE.SIG"}, {"caf\xe9.c++"}, {"x.sig.m"}}) {
        EXPECT_EQ(listed(), expected) << textOf("FilterComboBox");
        press(Qt::Key_Down);
    }
    EXPECT_EQ(fs::current_path(), start + "work");
}

TEST_F(FileManager, FilesMovesItToAnotherTarget) {
    writeFile(start + "next/only", "");
    activate(mainForm);
    enterProject("n", "h", "next");
    click("Button_Files_TargetDir_");
    activate(window);
    EXPECT_EQ(textOf("Label_WorkingDirectory_"), start + "next");
    EXPECT_THAT(listed(), ElementsAre("only"));
}

TEST_F(FileManager, DeletesTheSelectedFilesWithoutAQuestion) {
    const Texts buttons = {"Button_Delete_", "Button_Rename_", "Button_Edit_"};
    EXPECT_THAT(enabledOf(buttons), IsEmpty());
    clickRow("FileListBox", 1);
    EXPECT_EQ(enabledOf(buttons), buttons);
    clickRow("FileListBox", 3, Qt::ControlModifier);
    EXPECT_THAT(enabledOf(buttons), ElementsAre("Button_Delete_"));
    press(Qt::Key_Return);
    EXPECT_TRUE(window.isVisible() && listed() == names) << "Enter pressed a button";

    expectWindows("Button_Delete_", {});
    EXPECT_THAT(listed(), ElementsAre("a.dat", "MSE.SIG", "x.sig.m"));
    EXPECT_THAT(enabledOf(buttons), IsEmpty());
    click("Button_SelectAll_");
    click("Button_Delete_");
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(FileManager, RenameNeverReplacesAFile) {
    clickRow("FileListBox", 0);
    expectWindows("Button_Rename_",
                  {{"Rename", [] {
                        EXPECT_EQ(textOf("Edit_To_"), "a.dat");
                        type("Edit_To_", "sim");
                        expectWindows("Button_OK_",
                                      {message("Failed to move from \"a.dat\"\nto \"sim")});
                        type("Edit_To_", "b.dat");
                        click("Button_OK_");
                    }}});
    EXPECT_EQ(readFile(start + "work/sim"), "sim");
    EXPECT_EQ(readFile(start + "work/b.dat"), "a.dat");
    EXPECT_EQ(listed().front(), "b.dat");

    clickRow("FileListBox", 0);
    expectWindows("Button_Rename_", {{"Rename", [] {
                                          press(Qt::Key_Z);
                                          press(Qt::Key_Return);
                                      }}});
    EXPECT_EQ(listed().front(), "b.dat") << "Enter has to cancel";
}

TEST_F(FileManager, EditsTheSelectedFile) {
    writeLogger(start + "bin/notepad");
    clickRow("FileListBox", 1);
    click("Button_Edit_");
    EXPECT_EQ(readFile("log"), "[notepad][" + start + "work/caf\xe9.c++]\n");
}

TEST_F(FileManager, PhaseRefreshesTheListAndOffersAnUpdate) {
    writeLogger(start + "bin/cc");
    workbay.settings = {"", "", "", "cc", "", false, false, true};
    const QWidget& update = control("Button_Update_");
    const auto compile = [&] {
        EXPECT_FALSE(update.isEnabled());
        activate(mainForm);
        click("Button_Compile_");
        EXPECT_TRUE(update.isEnabled());
    };
    click("Button_Update_");
    compile();
    EXPECT_THAT(listed(), Contains("log"));

    activate(window);
    writeFile(start + "work/late", "");
    click("Button_Update_");
    EXPECT_THAT(listed(), Contains("late"));
    press(Qt::Key_Escape);
    fs::remove(start + "work/late");
    compile();
    EXPECT_THAT(listed(), Contains("late")) << "a hidden list is not read again";
}

TEST_F(FileManager, VanishedDirectoryIsReported) {
    fs::remove_all(start + "work");
    expectWindows("Button_Update_",
                  {{"tessw", [&] {
                        EXPECT_EQ(activeWindow().property("text").toString().toStdString(),
                                  "Cannot change to directory \"" + start + "work\"");
                        press(Qt::Key_Return);
                    }}});
    click("Button_Exit_");
    activate(mainForm);
    expectWindows("Button_Files_TargetDir_",
                  {message("User input error : Cannot change to target directory \"work\"")});
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace test
