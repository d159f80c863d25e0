// Keys and clicks that come faster than the front end deals with them.

#include "frontend/forms/desktop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace fs = std::filesystem;
using testing::ElementsAre;

namespace test {
namespace {

/// Leaves a click in the event queue, where one made during a wait lies when the wait ends.
void queueClick(QWidget& widget, QPointF place = {8, 8}) {
    const auto queue = [&](QEvent::Type type, Qt::MouseButtons held) {
        QApplication::postEvent(&widget, new QMouseEvent(type, place, widget.mapToGlobal(place),
                                                         Qt::LeftButton, held, {}));
    };
    queue(QEvent::MouseButtonPress, Qt::LeftButton);
    queue(QEvent::MouseButtonRelease, Qt::NoButton);
}

/// A project with the file manager open on it. The simulation is waited for; there is no compile
/// command.
class Haste : public Desktop {
protected:
    Haste() {
        writeLogger("bin/sim");
        writeLogger("bin/notepad");
        writeFile("work/old", "");
        workbay.settings = {"", "", "", "", "sim", false, true, true, true};
        enterProject("n", "h", "work");
        click("Button_Files_TargetDir_");
        activate(files);
        activate(mainForm);
    }

    QWidget& files = forms.Form7_Files_;
};

TEST_F(Haste, AnAccessKeyActsBeforeTheNextKey) {
    writeFile("other", "");
    activate(files);
    click("Button_Update_");
    clickRow("FileListBox", 0);
    press(Qt::Key_D, Qt::AltModifier);
    press(Qt::Key_E, Qt::AltModifier);
    ASSERT_THAT(rowsOf("FileListBox"), ElementsAre("other"));
    EXPECT_FALSE(fs::exists("log"));

    activate(mainForm);
    expectWindows("Settings_MenuItem_", {{"Workbay Settings", [&] {
                                              press(Qt::Key_A, Qt::AltModifier);
                                              press(Qt::Key_G, Qt::AltModifier);
                                              EXPECT_TRUE(workbay.settings.autoCopyTemplateHeader);
                                              EXPECT_FALSE(workbay.settings.waitForCodeGeneration);
                                              press(Qt::Key_Escape);
                                          }}});
}

TEST_F(Haste, AHeldAccessKeyActsOnce) {
    for (const bool repeat : {false, true, true})
        QTest::simulateEvent(mainForm.focusWidget(), true, Qt::Key_S, Qt::AltModifier, "s", repeat);
    EXPECT_EQ(readFile("log"), "[sim]\n");
}

TEST_F(Haste, NoButtonActsBehindAMessageOrWhileDisabledOrHidden) {
    auto& simulate = control<QPushButton>("Button_Simulate_");
    const auto lateClick = [&] { emit simulate.clicked(); };
    expectWindows("Button_Compile_", {{"Message", [&] {
                                           lateClick();
                                           press(Qt::Key_Return);
                                       }}});
    EXPECT_FALSE(fs::exists("log")) << "covered";
    simulate.setEnabled(false);
    lateClick();
    EXPECT_FALSE(fs::exists("log")) << "disabled";
    simulate.setEnabled(true);
    mainForm.hide();
    lateClick();
    EXPECT_FALSE(fs::exists("log")) << "hidden";
    mainForm.show();
    lateClick();
    EXPECT_TRUE(fs::exists("log"));
}

TEST_F(Haste, InputMadeDuringAWaitIsDropped) {
    auto& list = control<QListWidget>("FileListBox", files);
    for (const char* button : {"Button_Simulate_", "Button_Edit_UserHeader_"}) {
        queueClick(*list.viewport(), list.visualItemRect(list.item(0)).center());
        queueClick(control("Button_Delete_", files));
        queueClick(control(button));
        QApplication::postEvent(&control("ComboBox_Netlist_"),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_X, {}, "x"));
        control<QPushButton>(button).click();
        QApplication::processEvents();
    }
    EXPECT_THAT(rowsOf("FileListBox"), ElementsAre("log", "old"));
    EXPECT_EQ(textOf("ComboBox_Netlist_"), "n");
    click("Button_Simulate_");
    EXPECT_THAT(linesOf(readFile("log")),
                ElementsAre("[sim]", "[notepad][" + start + "h]", "[sim]"));

    writeLogger(start + "bin/sim", 1);
    queueClick(control("Button_OK_", forms.Form3_Message_));
    expectWindows([] { control<QPushButton>("Button_Simulate_").click(); },
                  {message("External execution error : \"sim\" ")});
}

TEST_F(Haste, AltWithALetterTypesNothing) {
    const auto typeKeys = [](const std::string& field) {
        type(field, "work");
        for (const auto& [modifiers, text] :
             {std::pair<Qt::KeyboardModifiers, const char*>{Qt::AltModifier, "q"},
              {Qt::AltModifier | Qt::ShiftModifier, "Q"},
              {Qt::GroupSwitchModifier, "@"},
              {Qt::NoModifier, "é"}})
            QTest::sendKeyEvent(QTest::Click, &control(field), Qt::Key_Q, text, modifiers);
        EXPECT_EQ(textOf(field), "work@é") << field;
    };
    typeKeys("ComboBox_TargetDir_");
    activate(files);
    clickRow("FileListBox", 0);
    expectWindows("Button_Rename_", {{"Rename", [&] {
                                          typeKeys("Edit_To_");
                                          press(Qt::Key_Escape);
                                      }}});
}

} // namespace
} // namespace test
