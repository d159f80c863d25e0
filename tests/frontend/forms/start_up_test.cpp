#include "frontend/forms/desktop.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace fs = std::filesystem;

namespace test {
namespace {

const std::string SPLASH = "Tessel Windows Splash Screen";

QWidget* visibleMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "Form1_Application_" && window->isVisible())
            return window;
    return nullptr;
}

/// Runs the whole front end. The steps work its main window and have to end it.
void runFrontEnd(const std::vector<Visit>& startUp, const Steps& steps) {
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* mainWindow = visibleMainWindow()) {
            watch.stop();
            activate(*mainWindow);
            steps();
        }
    });
    watch.start(1);
    expectWindows([] { EXPECT_EQ(tessw::WinMain(), 0); }, startUp);
    EXPECT_FALSE(watch.isActive()) << "the main window never came up";
}

/// The visit to a window that has to lie in the middle of the screen, give or take its frame.
Visit centred(const Visit& visit) {
    return {visit.title, [visit] {
                const QPoint middle = activeWindow().screen()->availableGeometry().center();
                EXPECT_LT((activeWindow().geometry().center() - middle).manhattanLength(), 60);
                visit.steps();
            }};
}

TEST(StartUp, FirstStartShowsTwoMessagesThenTheSplash) {
    const ScratchDirectory scratch;
    runFrontEnd({centred(message("Error: unable to read \"tessw.set\" .")),
                 centred(message("Message: tessw.exe unable to load history.")),
                 centred(closedBy(SPLASH, Qt::Key_Escape))},
                [] {
                    EXPECT_FALSE(control("Button_All_").isEnabled());
                    EXPECT_FALSE(control("FileHistoryOpenPopup_").isEnabled());
                    click("Exit_App_");
                });
    EXPECT_EQ(readFile("tessw.hst"), "");
    EXPECT_FALSE(fs::exists("tessw.set"));
}

TEST(StartUp, ClosingByTheFrameEndsItDespiteTheFileManagerAndWritesNoHistory) {
    const ScratchDirectory scratch;
    writeFile("tessw.set", "");
    writeFile("tessw.hst", "n\r\nh\r\nw\r\n");
    runFrontEnd({closedBy(SPLASH, Qt::Key_Return)}, [] {
        QWidget& mainWindow = activeWindow();
        type("ComboBox_TargetDir_", ".");
        press(Qt::Key_Tab);
        click("Button_Files_TargetDir_");
        EXPECT_TRUE(control("Form7_Files_", mainWindow).isVisible());
        mainWindow.close();
    });
    EXPECT_EQ(readFile("tessw.hst"), "n\r\nh\r\nw\r\n");
}

using Splash = Desktop;

TEST_F(Splash, ClosesItselfAndIsNotShownOnceItsTimeIsUp) {
    auto& timer = control<QTimer>("Timer1", forms.Form10_Splash_);
    EXPECT_EQ(timer.interval(), 5000);
    const Steps show = [&] { mainForm.showSplash(); };
    expectWindows(show, {{SPLASH, [&] { timer.setInterval(0); }}});
    expectWindows(show, {});
}

} // namespace
} // namespace test
