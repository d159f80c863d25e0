#include "frontend/forms/desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace test {
namespace {

class MainWindow : public Desktop {
protected:
    static Texts project() {
        return {textOf("ComboBox_Netlist_"), textOf("ComboBox_UserHeader_"),
                textOf("ComboBox_TargetDir_")};
    }

    QList<QAction*> historyItems() const {
        return control<QMenu>("FileHistoryOpenPopup_", mainForm).actions();
    }
};

TEST_F(MainWindow, ButtonsFollowTheFieldsOnceTheyAreLeft) {
    const Texts buttons = {"Button_Edit_UserHeader_", "Button_Files_TargetDir_", "Button_CodeGen_",
                           "Button_Compile_",         "Button_Simulate_",        "Button_All_"};
    EXPECT_THAT(enabledOf(buttons), IsEmpty());
    enterProject("n", "h", "");
    EXPECT_THAT(enabledOf(buttons), ElementsAre(buttons[0]));
    enterProject("n", "", "t");
    EXPECT_THAT(enabledOf(buttons), ElementsAre(buttons[1]));
    enterProject("", "h", "t");
    type("ComboBox_Netlist_", "n");
    EXPECT_THAT(enabledOf(buttons), ElementsAre(buttons[0], buttons[1]));
    press(Qt::Key_Tab);
    EXPECT_EQ(enabledOf(buttons), buttons);
}

TEST_F(MainWindow, TabAndAccessKeysReachTheControls) {
    enterProject("n", "h", "t");
    press(Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(control("ComboBox_TargetDir_").hasFocus());
    press(Qt::Key_N, Qt::AltModifier);
    EXPECT_THAT(tabOrder(),
                ElementsAre("ComboBox_Netlist_", "Button_Browse_Netlist_", "ComboBox_UserHeader_",
                            "Button_Browse_UserHeader_", "Button_Edit_UserHeader_",
                            "ComboBox_TargetDir_", "Button_Browse_TargetDir_",
                            "Button_Files_TargetDir_", "Button_CodeGen_", "Button_Compile_",
                            "Button_Simulate_", "Button_All_"));
}

TEST_F(MainWindow, FieldRemembersItsTextsOnceAndKeepsWhatWasTyped) {
    for (const char* text : {"design.net", "DESIGN.net", "des", ""}) {
        type("ComboBox_Netlist_", text);
        press(Qt::Key_Return);
        press(Qt::Key_Tab);
        EXPECT_EQ(textOf("ComboBox_Netlist_"), text);
    }
    EXPECT_THAT(rowsOf("ComboBox_Netlist_"), ElementsAre("design.net", "des"));
}

TEST_F(MainWindow, PastedTextEndsAtItsFirstLineBreak) {
    QApplication::clipboard()->setText("a.net\r\nb.net\n");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textOf("ComboBox_Netlist_"), "a.net");
}

TEST_F(MainWindow, BrowsingToAnotherNetlistLooksForItsHeader) {
    const std::string netlist = start + "design/a.net";
    const std::string header = start + "design/user.h";
    writeFile(netlist, "");
    writeFile("user.h", "");
    workbay.settings = {"", "user.h", ".", "", "", true};
    enterProject("", "", "t");
    expectWindows("Button_Browse_Netlist_",
                  {fileChoice("Netlist file", netlist),
                   message("copied template user file\n\n\"./user.h\"\nto\n\"" + header + '"')});
    EXPECT_THAT(project(), ElementsAre(netlist, header, "t"));
    EXPECT_TRUE(control("Button_All_").isEnabled());

    expectWindows("Button_Browse_UserHeader_", {fileChoice("User header file", start + "user.h")});
    expectWindows("Button_Browse_Netlist_", {closedBy("Netlist file", Qt::Key_Return)});
    expectWindows("Button_Browse_Netlist_",
                  {{"Netlist file", [] {
                        EXPECT_THAT(rowsOf("fileTypeCombo"),
                                    ElementsAre("Netlist files (*.net;*.tan)", "All files (*.*)"));
                        type("fileNameEdit", "other.net");
                        activeWindow().close();
                    }}});
    EXPECT_THAT(project(), ElementsAre(netlist, start + "user.h", "t"));

    workbay.settings.autoCopyTemplateHeader = false;
    fs::remove(header);
    expectWindows("Button_Browse_Netlist_", {fileChoice("Netlist file", "b.net")});
    EXPECT_THAT(project(), ElementsAre(start + "design/b.net", "", "t"));
    EXPECT_FALSE(control("Button_All_").isEnabled());
}

TEST_F(MainWindow, DirectoryPickerAnswersOnlyOnOk) {
    writeFile("a/file", "");
    fs::create_directories("a/b");
    const auto pick = [](const std::string& preset, const std::string& shown, const Steps& steps) {
        type("ComboBox_TargetDir_", preset);
        expectWindows("Button_Browse_TargetDir_", {{"Target directory", [&] {
                                                        EXPECT_EQ(textOf("Label_selDir_"), shown);
                                                        steps();
                                                    }}});
        return textOf("ComboBox_TargetDir_");
    };
    EXPECT_EQ(pick("a/file", start + "a",
                   [] {
                       press(Qt::Key_Down);
                       press(Qt::Key_Return);
                   }),
              start + "a/b");
    EXPECT_EQ(pick("absent", start + "a/b", [] { activeWindow().close(); }), "absent");
    EXPECT_EQ(pick("a/", start + "a", [] { click("Button_Cancel_"); }), "a/");
    EXPECT_EQ(pick("/", "/",
                   [] {
                       press(Qt::Key_V, Qt::AltModifier);
                       press(Qt::Key_Down);
                       click("Button_OK_");
                   }),
              std::getenv("HOME"));
}

TEST_F(MainWindow, EachButtonRunsItsProgram) {
    for (const char* program : {"bin/tess", "bin/cc", "bin/notepad"})
        writeLogger(program);
    writeLogger("bin/sim", 2);
    writeFile("work/user.h", "");
    workbay.settings = {"work/user.h", "", "", "cc", "sim", false, true, true, true};
    const Visit failure = message("External execution error : \"sim\" ");
    enterProject("a.net", "work/user.h", "work");
    expectWindows("Button_CodeGen_", {});
    expectWindows("Button_Compile_", {});
    expectWindows("Button_Simulate_", {failure});
    expectWindows("Button_Edit_UserHeader_", {});
    expectWindows("Button_All_", {failure});
    EXPECT_THAT(linesOf(readFile(start + "work/log")),
                ElementsAre("[tess][a.net]", "[cc]", "[sim]", "[notepad][" + start + "work/user.h]",
                            "[tess][a.net]", "[cc]", "[sim]"));

    ASSERT_EQ(historyItems().size(), 1);
    EXPECT_TRUE(control<QMenu>("FileHistoryOpenPopup_").menuAction()->isEnabled());
    expectWindows("Exit_App_", {});
    EXPECT_EQ(readFile(start + "tessw.hst"), "a.net\nwork/user.h\nwork\n");
}

TEST_F(MainWindow, ExitClosesEvenWhenTheHistoryCannotBeSaved) {
    fs::remove("tessw.hst");
    fs::create_directory("tessw.hst");
    expectWindows("Exit_App_", {message("Error: unable to save history.")});
    EXPECT_FALSE(mainForm.isVisible());
}

TEST_F(MainWindow, EveryHistoryItemSelectsItsOwnEntry) {
    // Latin-1, UTF-8 of two and four bytes, and a sequence that is cut short.
    const std::string oddBytes = "\xe9 \xc3\xa9 \xf0\x9f\x93\xa1 \xe2\x82";
    std::string history;
    for (int number = 1; number <= 12; ++number)
        history += "R&D.net\n" + oddBytes + std::to_string(number) + "\n.\n";
    writeFile("tessw.hst", history);
    mainForm.readHistoryFile();
    ASSERT_EQ(historyItems().size(), 12);
    EXPECT_EQ(historyItems()[1]->text().toStdString(), "&2 R&&D.net");

    historyItems()[10]->trigger();
    EXPECT_THAT(project(), ElementsAre("R&D.net", oddBytes + "11", "."));
    EXPECT_THAT(rowsOf("ComboBox_UserHeader_"), ElementsAre(oddBytes + "11"));
    click("Button_Files_TargetDir_");
    EXPECT_TRUE(forms.Form7_Files_.isVisible());
    historyItems()[1]->trigger();
    EXPECT_FALSE(forms.Form7_Files_.isVisible());
    EXPECT_EQ(workbay.history.writeHistoryLines(), history);
}

TEST_F(MainWindow, SavesAndLoadsSettings) {
    writeFile("elsewhere/tessw.set", "CompileCommand loaded\n");
    writeFile("other.set", "to be replaced without a question");
    fs::current_path("elsewhere");
    workbay.settings.compileCommand = "saved";
    expectWindows("SaveSettings_MenuItem_", {});
    expectWindows("Saveas1", {fileChoice("Save As", "other.set")});
    for (const char* name : {"tessw.set", "other.set"})
        EXPECT_EQ(readFile(start + name), workbay.settings.writeSettingLines());

    const auto load = [&](const std::vector<Visit>& visits) {
        expectWindows("LoadSettings_MenuItem_", visits);
        return workbay.settings.compileCommand;
    };
    EXPECT_EQ(load({fileChoice("Load settings", "elsewhere/tessw.set")}), "loaded");
    EXPECT_EQ(load({closedBy("Load settings", Qt::Key_Escape)}), "loaded");
    EXPECT_EQ(load({fileChoice("Load settings", "absent"),
                    message("Error: unable to read \"" + start + "absent\" .")}),
              "loaded");
    EXPECT_EQ(load({closedBy("Load settings", Qt::Key_Return)}), "saved");
}

} // namespace
} // namespace test
