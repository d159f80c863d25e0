#include "widgets/input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace tessw {
namespace {

/// False when the key belongs to no button, either directly or through a label.
bool clickButtonOf(QWidget& owner, const QShortcutEvent& key) {
    const auto* label = qobject_cast<QLabel*>(&owner);
    auto* button = qobject_cast<QAbstractButton*>(label ? label->buddy() : &owner);
    if (!button || key.isAmbiguous())
        return false;
    owner.setShortcutAutoRepeat(key.shortcutId(), false);
    if (button->isCheckable())
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

/// An access key that no enabled control has claimed. Only a menu has a use for it.
bool isStrayAccessKey(const QWidget& receiver, const QKeyEvent& key) {
    // Some systems report AltGr as Ctrl with Alt.
    const bool alt = (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
    return alt && !key.text().isEmpty() && key.text().front().isPrint() &&
           !qobject_cast<const QMenu*>(&receiver) && !qobject_cast<const QMenuBar*>(&receiver);
}

class InputSink : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        // A click on the window's frame arrives as a request to close it.
        if (type == QEvent::Close)
            event->ignore();
        return event->isInputEvent() || type == QEvent::Shortcut || type == QEvent::InputMethod ||
               type == QEvent::Close;
    }
};

} // namespace

AccessKeys::AccessKeys() {
    qApp->installEventFilter(this);
}

bool AccessKeys::eventFilter(QObject* receiver, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(receiver);
    if (control && event->type() == QEvent::Shortcut)
        return clickButtonOf(*control, static_cast<QShortcutEvent&>(*event));
    if (control && event->type() == QEvent::KeyPress)
        return isStrayAccessKey(*control, static_cast<QKeyEvent&>(*event));
    return false;
}

bool mayAct(const QWidget& control) {
    const QWidget* const modal = QApplication::activeModalWidget();
    return control.isEnabled() && control.isVisible() && (!modal || modal == control.window());
}

void dropPendingInput() {
    InputSink sink;
    qApp->installEventFilter(&sink);
    // Unlike processEvents alone, this also fetches what the window system still holds.
    QGuiApplication::sync();
}

} // namespace tessw
