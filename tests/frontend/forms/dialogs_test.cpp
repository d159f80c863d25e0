#include "frontend/forms/desktop.h"

#include <QListWidget>
#include <QScreen>
#include <QTest>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace test {
namespace {

using SmallDialogs = Desktop;

TEST_F(SmallDialogs, AboutBoxClosesOnEnterAndOnEscape) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        expectWindows("About_MenuItem_", {closedBy("About Tessel Workbay", key)});
}

TEST_F(SmallDialogs, MessageWindowGrowsWithItsTextButStaysOnTheScreen) {
    const auto sizeFor = [&](const std::string& text) {
        QSize size;
        expectWindows([&] { workbay.showMessage(text); }, {{"Message", [&] {
                                                                size = activeWindow().size();
                                                                press(Qt::Key_Escape);
                                                            }}});
        return size;
    };
    const QSize oneLine = sizeFor("word");
    EXPECT_EQ(sizeFor("<h1>a<br>b</h1>"), oneLine) << "shown as rich text";
    const QSize longWord = sizeFor(std::string(300, 'w'));
    EXPECT_EQ(longWord.width(), oneLine.width());
    EXPECT_GT(longWord.height(), oneLine.height());
    EXPECT_LT(sizeFor(std::string(500, '\n')).height(), mainForm.screen()->size().height());
    EXPECT_EQ(sizeFor("word"), oneLine);
}

class SettingsDialog : public Desktop {
protected:
    static void open(const Steps& steps) {
        expectWindows("Settings_MenuItem_", {{"Workbay Settings", steps}});
    }

    tessw::Settings& settings = workbay.settings;
};

TEST_F(SettingsDialog, EachControlEditsItsSettingAtOnce) {
    const std::pair<const char*, const bool*> flags[] = {
        {"CheckBox_AutoCopyHeader_", &settings.autoCopyTemplateHeader},
        {"CheckBox_WaitCodeGen_", &settings.waitForCodeGeneration},
        {"CheckBox_WaitCompile_", &settings.waitForCompile},
        {"CheckBox_WaitSimulate_", &settings.waitForSimulate}};
    open([&] {
        for (const auto& [name, flag] : flags) {
            click(name);
            EXPECT_TRUE(*flag) << name;
        }
        type("ComboBox_CFG_", "cfg");
        type("ComboBox_UserHeaderFileName_", "name");
        type("ComboBox_TemplateHeaderDir_", "dir");
        type("ComboBox_CompileCommand_", "cc");
        type("ComboBox_SimulateCommand_", "sim");
        press(Qt::Key_Return);
    });
    EXPECT_THAT(settings,
                testing::FieldsAre("cfg", "name", "dir", "cc", "sim", true, true, true, true));
}

TEST_F(SettingsDialog, CancelRestoresTheValuesAndTheFrameKeepsThem) {
    settings.compileCommand = "old";
    settings.runSimulationCommand = std::string(40'000, 'x');
    const std::string before = settings.writeSettingLines();
    const auto edit = [] {
        EXPECT_EQ(textOf("ComboBox_CompileCommand_"), "old");
        type("ComboBox_CompileCommand_", "new");
        click("CheckBox_WaitCompile_");
    };
    open([&] {
        edit();
        press(Qt::Key_Escape);
    });
    EXPECT_EQ(settings.writeSettingLines(), before);
    open([&] {
        EXPECT_THAT(rowsOf("ComboBox_CompileCommand_"), ElementsAre("old", "new"));
        edit();
        activeWindow().close();
    });
    EXPECT_EQ(settings.compileCommand, "new");
    EXPECT_TRUE(settings.waitForCompile);
}

TEST_F(SettingsDialog, TemplateControlsFollowAutoCopy) {
    const Texts controls = {"Label_UserHeaderFileName_", "ComboBox_UserHeaderFileName_",
                            "Label_TemplateHeaderDirectory_", "ComboBox_TemplateHeaderDir_",
                            "Button_Browse_TemplateDir_"};
    open([&] {
        EXPECT_THAT(enabledOf(controls), IsEmpty());
        click("CheckBox_AutoCopyHeader_");
        EXPECT_EQ(enabledOf(controls), controls);
        press(Qt::Key_F, Qt::AltModifier);
        EXPECT_THAT(tabOrder(),
                    ElementsAre("ComboBox_CFG_", "Button_Browse_CFG_", "Button_Edit_CFG_",
                                "CheckBox_WaitCodeGen_", "ComboBox_CompileCommand_",
                                "CheckBox_WaitCompile_", "ComboBox_SimulateCommand_",
                                "CheckBox_WaitSimulate_", "CheckBox_AutoCopyHeader_",
                                "ComboBox_UserHeaderFileName_", "ComboBox_TemplateHeaderDir_",
                                "Button_Browse_TemplateDir_", "Button_OK_", "Button_Cancel_"));
        press(Qt::Key_K, Qt::AltModifier);
    });
}

TEST_F(SettingsDialog, BrowsesAndEdits) {
    writeLogger("bin/notepad");
    fs::create_directory("templates");
    settings = {"", "", "templates", "", "", true};
    open([] {
        expectWindows("Button_Browse_CFG_", {fileChoice("Configuration file", "a.cfg")});
        expectWindows("Button_Browse_TemplateDir_",
                      {closedBy("Select Template Directory", Qt::Key_Return)});
        control("Button_Edit_CFG_").setFocus();
        press(Qt::Key_Return);
        click("Button_OK_");
    });
    EXPECT_EQ(settings.translatorConfigFileName, start + "a.cfg");
    EXPECT_EQ(settings.templateHeaderDirectory, start + "templates");
    EXPECT_EQ(readFile("log"), "[notepad][" + start + "a.cfg]\n");
}

class EnvironmentDialog : public Desktop {
protected:
    EnvironmentDialog() { entries = {"A=1", "B=2", "C=3"}; }

    static void open(const Steps& steps) {
        expectWindows("Env_MenuItem_", {{"Environment", steps}});
    }

    Texts& entries = workbay.environment.entries;
};

TEST_F(EnvironmentDialog, AddsRemovesAndModifies) {
    open([&] {
        click("Button_Add_");
        type("Edit1", "A=1");
        click("Button_Add_");
        EXPECT_TRUE(control("Edit1").hasFocus());
        press(Qt::Key_A, Qt::AltModifier);
        EXPECT_EQ(textOf("Edit1"), "");
        clickRow("ListBox1", 1);
        click("Button_Remove_");
        EXPECT_THAT(entries, ElementsAre("A=1", "C=3", "A=1"));

        clickRow("ListBox1", 1);
        auto& list = control<QListWidget>("ListBox1");
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                           list.visualItemRect(list.item(1)).center());
        EXPECT_THAT(rowsOf("ListBox1"), ElementsAre("A=1", "A=1"));
        EXPECT_EQ(textOf("Edit1"), "C=3");
        press(Qt::Key_Return);
    });
    EXPECT_THAT(entries, ElementsAre("A=1", "A=1", "C=3"));
}

TEST_F(EnvironmentDialog, ButtonsFollowTheSelectionAndTheEditLine) {
    const auto enabled = [] {
        return enabledOf({"Button_Add_", "Button_Remove_", "Button_Modify_"});
    };
    open([&] {
        EXPECT_THAT(enabled(), ElementsAre("Button_Add_"));
        clickRow("ListBox1", 0);
        EXPECT_THAT(enabled(), ElementsAre("Button_Add_", "Button_Remove_", "Button_Modify_"));
        click("Button_Modify_");
        EXPECT_THAT(enabled(), ElementsAre("Button_Add_", "Button_Modify_"));
        click("Button_Modify_");
        EXPECT_EQ(entries.size(), 2u) << "nothing was selected";
        clickRow("ListBox1", 0);
        type("Edit1", "");
        EXPECT_THAT(enabled(), IsEmpty());
        clickRow("ListBox1", 0);
        click("Button_Clear_");
        EXPECT_THAT(enabled(), IsEmpty());
        click("Button_OK_");
    });
    EXPECT_THAT(entries, IsEmpty());
}

TEST_F(EnvironmentDialog, OnlyOkAddsWhatIsLeftInTheEditLine) {
    open([] {
        clickRow("ListBox1", 1);
        click("Button_Modify_");
        click("Button_Clear_");
        press(Qt::Key_Escape);
    });
    EXPECT_THAT(entries, ElementsAre("A=1", "B=2", "C=3"));
    open([&] {
        EXPECT_EQ(rowsOf("ListBox1"), entries);
        clickRow("ListBox1", 0);
        click("Button_Remove_");
        activeWindow().close();
    });
    EXPECT_THAT(entries, ElementsAre("B=2", "C=3"));
    open([&] {
        EXPECT_EQ(rowsOf("ListBox1"), entries);
        press(Qt::Key_Return);
    });
    EXPECT_THAT(entries, ElementsAre("B=2", "C=3", "B=2"));
}

} // namespace
} // namespace test
