#include "widgets/wrapping_label.h"

#include "widgets/controls.h"

#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>

namespace tessw {
namespace {

void typeset(QTextDocument& document, const QLabel& label, int width) {
    document.setDocumentMargin(0);
    document.setDefaultFont(label.font());
    document.setPlainText(label.text());
    document.setTextWidth(width);
}

} // namespace

WrappingLabel::WrappingLabel(int columns, QWidget* parent)
    : QLabel(parent), wrapWidth(columnsWide(this, columns)) {
    setTextFormat(Qt::PlainText);
}

QSize WrappingLabel::sizeHint() const {
    QTextDocument document;
    typeset(document, *this, wrapWidth);
    // The buttons below the label have to stay on the screen.
    const int maxHeight = screen()->availableSize().height() * 2 / 3;
    return {wrapWidth, std::min(qCeil(document.size().height()), maxHeight)};
}

void WrappingLabel::paintEvent(QPaintEvent*) {
    QTextDocument document;
    typeset(document, *this, width());
    QPainter painter(this);
    document.drawContents(&painter, rect());
}

} // namespace tessw
