#include "widgets/controls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>

namespace tessw {
namespace {

constexpr int GROUP_GAP = 8;

QBoxLayout* filled(QBoxLayout* layout, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        if (control)
            layout->addWidget(control);
        else
            layout->addStretch();
    return layout;
}

} // namespace

Button::Button(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(false);
}

void Button::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(event);
}

QLabel* makeLabel(const char* name, const char* text, QWidget* control) {
    auto* label = makeControl<QLabel>(control->parentWidget(), name, text);
    label->setBuddy(control);
    return label;
}

QWidget* bold(QWidget* control) {
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
    return control;
}

int columnsWide(const QWidget* control, int columns) {
    return columns * control->fontMetrics().averageCharWidth();
}

QBoxLayout* makeRow(std::initializer_list<QWidget*> controls) {
    return filled(new QHBoxLayout, controls);
}

QBoxLayout* makeColumn(std::initializer_list<QWidget*> controls) {
    return filled(new QVBoxLayout, controls);
}

void addButtonRow(QBoxLayout* page, std::initializer_list<QWidget*> buttons) {
    page->addSpacing(GROUP_GAP);
    page->addLayout(makeRow(buttons));
}

void addFieldRows(QGridLayout* grid, QWidget* label, std::initializer_list<QWidget*> controls) {
    if (grid->count() > 0)
        grid->setRowMinimumHeight(grid->rowCount(), GROUP_GAP);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    int column = 0;
    for (QWidget* control : controls)
        grid->addWidget(control, row + 1, column++);
}

void chainTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void centreOnScreen(QWidget* window) {
    window->adjustSize();
    window->move(window->screen()->availableGeometry().center() - window->rect().center());
}

} // namespace tessw
