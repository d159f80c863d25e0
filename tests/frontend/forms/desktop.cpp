#include "frontend/forms/desktop.h"

#include "widgets/qt_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace test {
namespace {

/// The application, on the offscreen platform and with a home directory of its own.
struct Offscreen {
    ScratchDirectory home;
    ScopedVariable variables[4] = {{"QT_QPA_PLATFORM", "offscreen"},
                                   {"HOME", home.path()},
                                   {"XDG_CONFIG_HOME", home.path()},
                                   {"XDG_RUNTIME_DIR", home.path()}};
    int argc = 1;
    char name[6] = "tessw";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
};

class OffscreenEnvironment : public testing::Environment {
    void SetUp() override { offscreen.emplace(); }
    void TearDown() override { offscreen.reset(); }

    std::optional<Offscreen> offscreen;
};

const auto* const environment = testing::AddGlobalTestEnvironment(new OffscreenEnvironment);

void visit(QWidget& window, const Visit* expected) {
    const std::string title = window.windowTitle().toStdString();
    try {
        if (!expected || title != expected->title)
            throw std::runtime_error("it was not expected now");
        activate(window);
        expected->steps();
        if (!QTest::qWaitFor([&] { return !window.isVisible(); }, 20'000))
            throw std::runtime_error("it stayed open");
    } catch (const std::exception& error) {
        ADD_FAILURE() << "window \"" << title << "\": " << error.what();
        window.close();
    }
}

} // namespace

QWidget& activeWindow() {
    if (!QApplication::activeWindow())
        throw std::runtime_error("no window is active");
    return *QApplication::activeWindow();
}

void activate(QWidget& window) {
    QApplication::processEvents();
    window.activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 20'000))
        throw std::runtime_error("cannot activate " + window.objectName().toStdString());
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* const popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : activeWindow().focusWidget(), key, modifiers);
}

void click(const std::string& name) {
    if (auto* item = qobject_cast<QAction*>(&control<QObject>(name))) {
        item->trigger();
        return;
    }
    auto& button = control<QAbstractButton>(name);
    EXPECT_TRUE(button.isEnabled()) << name;
    // A check box reacts only near its box, which may be at either end.
    const int x = button.isRightToLeft() ? button.width() - 8 : 8;
    button.setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(&button, Qt::LeftButton, {}, {x, button.height() / 2});
}

void clickRow(const std::string& list, int row, Qt::KeyboardModifiers modifiers) {
    auto& box = control<QListWidget>(list);
    box.setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(box.viewport(), Qt::LeftButton, modifiers,
                      box.visualItemRect(box.item(row)).center());
}

void type(const std::string& name, const std::string& text) {
    control(name).setFocus();
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    QTest::keyClicks(&control(name), QString::fromStdString(text));
}

std::string textOf(const std::string& name) {
    const QWidget& widget = control(name);
    return tessw::fromQt(
        widget.property(widget.inherits("QComboBox") ? "currentText" : "text").toString());
}

Texts rowsOf(const std::string& name) {
    const auto* combo = qobject_cast<QComboBox*>(&control(name));
    const QAbstractItemModel* model = combo ? combo->model() : control<QListWidget>(name).model();
    Texts rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.push_back(tessw::fromQt(model->index(row, 0).data().toString()));
    return rows;
}

Texts enabledOf(const Texts& names) {
    Texts enabled = names;
    std::erase_if(enabled, [](const std::string& name) { return !control(name).isEnabled(); });
    return enabled;
}

Texts tabOrder() {
    Texts names;
    const QWidget* const first = activeWindow().focusWidget();
    do {
        names.push_back(activeWindow().focusWidget()->objectName().toStdString());
        press(Qt::Key_Tab);
    } while (activeWindow().focusWidget() != first && names.size() < 100);
    return names;
}

void expectWindows(const Steps& action, const std::vector<Visit>& visits) {
    QWidget* const origin = QApplication::activeWindow();
    const QWidget* const outerModal = QApplication::activeModalWidget();
    std::size_t seen = 0;
    // The action blocks while a modal window is up, so the visits run from that window's event
    // loop.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* const modal = QApplication::activeModalWidget();
        if (modal && modal != outerModal) {
            visit(*modal, seen < visits.size() ? &visits[seen] : nullptr);
            ++seen;
        }
    });
    watch.start(1);
    action();
    EXPECT_EQ(seen, visits.size()) << "modal windows opened";
    if (origin && origin->isVisible())
        activate(*origin);
}

void expectWindows(const std::string& name, const std::vector<Visit>& visits) {
    expectWindows([&] { click(name); }, visits);
}

Visit message(const std::string& text) {
    return {"Message", [text] {
                EXPECT_EQ(textOf("Label_Message_"), text);
                press(Qt::Key_Return);
            }};
}

Visit closedBy(const std::string& title, Qt::Key key) {
    return {title, [key] { press(key); }};
}

Visit fileChoice(const std::string& title, const std::string& path) {
    return {title, [path] {
                type("fileNameEdit", path);
                press(Qt::Key_Return);
            }};
}

Desktop::Desktop() {
    writeFile("tessw.hst", "");
    mainForm.readHistoryFile();
    mainForm.show();
    activate(mainForm);
}

void Desktop::enterProject(const std::string& netlist, const std::string& header,
                           const std::string& target) {
    type("ComboBox_Netlist_", netlist);
    type("ComboBox_UserHeader_", header);
    type("ComboBox_TargetDir_", target);
    press(Qt::Key_Tab);
}

} // namespace test
