#pragma once

#include "forms/forms.h"
#include "frontend/programs.h"
#include "support/scratch.h"

#include <QWidget>

#include <functional>
#include <gmock/gmock.h>
#include <stdexcept>

namespace test {

using Texts = std::vector<std::string>;
using Steps = std::function<void()>;

/// The window that has the keyboard.
QWidget& activeWindow();

/// Waits until the window has the keyboard, having asked for it.
void activate(QWidget& window);

/// A control of the window or, failing that, of a window that it owns.
template <class Control = QWidget>
Control& control(const std::string& name, const QWidget& window = activeWindow()) {
    auto* found = window.findChild<Control*>(QString::fromStdString(name));
    if (!found)
        throw std::runtime_error("no control " + name);
    return *found;
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Clicks a button, a check box or a menu item.
void click(const std::string& name);

/// Clicks a row of a list with the mouse.
void clickRow(const std::string& list, int row, Qt::KeyboardModifiers modifiers = {});

/// Goes to an edit line or a combo box and types over its text.
void type(const std::string& name, const std::string& text);

/// The text of a label, an edit line or a combo box.
std::string textOf(const std::string& name);

/// The rows of a list or of a combo box's drop-down list.
Texts rowsOf(const std::string& name);

/// Those of the named controls that are enabled.
Texts enabledOf(const Texts& names);

/// The controls that the Tab key visits in the active window, from the one that has the focus.
Texts tabOrder();

/// A modal window that is expected to open, and what the user does to it, closing it at the end.
struct Visit {
    std::string title;
    Steps steps;
};

/// Runs the action, which has to open exactly these modal windows, one after the other.
void expectWindows(const Steps& action, const std::vector<Visit>& visits);

/// The same for a click on the button or the menu item of that name.
void expectWindows(const std::string& name, const std::vector<Visit>& visits);

/// The message window with this text, which is acknowledged.
Visit message(const std::string& text);

/// A window that this key closes.
Visit closedBy(const std::string& title, Qt::Key key);

/// A file dialog in which this path is typed and accepted.
Visit fileChoice(const std::string& title, const std::string& path);

/// The front end, started in an empty directory whose "bin" is all of PATH, with its main window
/// up.
class Desktop : public testing::Test {
protected:
    Desktop();

    /// Fills the three project fields and leaves the last.
    static void enterProject(const std::string& netlist, const std::string& header,
                             const std::string& target);

    ScratchDirectory scratch;
    const std::string start = scratch.path().string() + '/';
    ScopedVariable searchPath{"PATH", start + "bin"};
    tessw::Forms forms;
    tessw::Workbay& workbay = forms.workbay;
    tessw::TForm1_Application_& mainForm = forms.Form1_Application_;
};

} // namespace test
