#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <string>

namespace tessw {

/// An edit line for a value that is stored as one line of a file: it may have any length, and a
/// pasted text ends at its first line break.
class LineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit LineEdit(QWidget* parent);

signals:
    void entered();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

/// A LineEdit with a drop-down list. It neither completes nor remembers a text by itself.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent);

    std::string text() const;
    void setText(const std::string& text);

    /// Appends the text to the drop-down list, unless it is empty or there in any letter case.
    void addComboHistory();

    /// Sets the text and adds it to the drop-down list.
    void choose(const std::string& text);

signals:
    void entered();
    void exited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

/// A list that tells when it loses the focus.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

signals:
    void exited();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace tessw
