#pragma once

#include "widgets/exception_display.h"
#include "widgets/input.h"

#include <QLabel>
#include <QPushButton>

#include <initializer_list>

class QBoxLayout;
class QGridLayout;

namespace tessw {

/// A new control that belongs to the parent and can be found under the name.
template <class Control, class... Arguments>
Control* makeControl(QWidget* parent, const char* name, const Arguments&... arguments) {
    auto* control = new Control(arguments..., parent);
    control->setObjectName(name);
    return control;
}

/// Calls the form's handler, under the standard exception display, whenever the signal is sent.
template <class Sender, class Signal, class Form, class Method>
void onEvent(Sender* sender, Signal signal, Form* form, Method handler) {
    QObject::connect(sender, signal, form, withExceptionDisplay([=] { (form->*handler)(); }));
}

/// A button that Enter presses while it has the focus, yet that never makes itself the default.
class Button : public QPushButton {
public:
    Button(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// A new button of the form that calls one of its handlers, provided that it may act.
template <class Form, class Method>
QPushButton* makeButton(Form* form, const char* name, const char* text, Method handler) {
    QPushButton* button = makeControl<Button>(form, name, text);
    QObject::connect(button, &QPushButton::clicked, form, withExceptionDisplay([=] {
                         if (mayAct(*button))
                             (form->*handler)();
                     }));
    return button;
}

/// A new label whose access key leads to the control.
QLabel* makeLabel(const char* name, const char* text, QWidget* control);

/// Sets the control's text in bold and returns the control.
QWidget* bold(QWidget* control);

/// The width of that many average characters in the control's font.
int columnsWide(const QWidget* control, int columns);

/// A new layout with the controls side by side. A null pointer stands for stretchable space.
QBoxLayout* makeRow(std::initializer_list<QWidget*> controls);

/// Like makeRow, one control below the other.
QBoxLayout* makeColumn(std::initializer_list<QWidget*> controls);

/// Ends a dialog's page with a gap and a row of buttons, given as for makeRow.
void addButtonRow(QBoxLayout* page, std::initializer_list<QWidget*> buttons);

/// Adds a label to the grid and, below it, a field with its buttons, one to a column.
void addFieldRows(QGridLayout* grid, QWidget* label, std::initializer_list<QWidget*> controls);

/// Makes the Tab key visit the controls in this order.
void chainTabOrder(std::initializer_list<QWidget*> controls);

/// Moves a window that is not yet shown to the middle of its screen.
void centreOnScreen(QWidget* window);

} // namespace tessw
