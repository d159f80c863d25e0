#pragma once

#include <QDialog>

class QPushButton;

namespace tessw {

/// A window that the user cannot resize. Escape presses its cancel button; closing it by its frame
/// presses nothing.
class Dialog : public QDialog {
public:
    Dialog(QWidget* parent, const char* name, const QString& title);

    /// Shows the dialog above whichever window is modal now and returns when it has closed.
    void showModal();

protected:
    /// The controls that keys lead to.
    struct Keys {
        QWidget* firstFocus = nullptr;
        QPushButton* defaultButton = nullptr;
        QPushButton* cancelButton = nullptr;
    };

    /// Gives the dialog its layout, which settles its size, and its keys.
    void setUp(QLayout* layout, const Keys& dialogKeys);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Keys keys;
};

} // namespace tessw
