#include "widgets/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>

namespace tessw {

Dialog::Dialog(QWidget* parent, const char* name, const QString& title) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(title);
}

void Dialog::showModal() {
    // The window manager keeps a dialog above its parent only.
    QWidget* const owner = parentWidget();
    QWidget* const modal = QApplication::activeModalWidget();
    if (modal)
        setParent(modal, windowFlags());
    exec();
    if (modal)
        setParent(owner, windowFlags());
}

void Dialog::setUp(QLayout* layout, const Keys& dialogKeys) {
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(layout);
    keys = dialogKeys;
    if (keys.defaultButton)
        keys.defaultButton->setDefault(true);
}

void Dialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        keys.firstFocus->setFocus(Qt::TabFocusReason);
    QDialog::showEvent(event);
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && keys.cancelButton)
        keys.cancelButton->click();
    else
        QDialog::keyPressEvent(event);
}

} // namespace tessw
