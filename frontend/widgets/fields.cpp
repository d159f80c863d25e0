#include "widgets/fields.h"

#include "widgets/controls.h"
#include "widgets/qt_text.h"

#include <QFocusEvent>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace tessw {
namespace {

class FirstLineOnly : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override {
        if (const qsizetype end = text.indexOf('\n'); end >= 0) {
            text.truncate(end);
            if (text.endsWith('\r'))
                text.chop(1);
            cursor = std::min<qsizetype>(cursor, text.size());
        }
        return Acceptable;
    }
};

} // namespace

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new FirstLineOnly(this));
}

void LineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit entered();
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setLineEdit(new LineEdit(this));
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(columnsWide(this, 56));
}

std::string ComboBox::text() const {
    return fromQt(currentText());
}

void ComboBox::setText(const std::string& text) {
    setEditText(toQt(text));
}

void ComboBox::addComboHistory() {
    if (!currentText().isEmpty() && findText(currentText(), Qt::MatchFixedString) < 0)
        addItem(currentText());
}

void ComboBox::choose(const std::string& text) {
    setText(text);
    addComboHistory();
}

// Opening a menu or the drop-down list borrows the focus; the user has not left the field.
void ComboBox::focusInEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason)
        emit entered();
    QComboBox::focusInEvent(event);
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        emit exited();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    emit exited();
}

} // namespace tessw
