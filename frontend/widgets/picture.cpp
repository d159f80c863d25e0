#include "widgets/picture.h"

#include <QPainter>

#include <cmath>

namespace tessw {
namespace {

constexpr QSize EMBLEM_SIZE(96, 96);
constexpr QSize BANNER_SIZE(520, 300);

constexpr QColor NIGHT(0x12, 0x26, 0x3a);
constexpr QColor SLATE(0x24, 0x4a, 0x66);
constexpr QColor TEAL(0x3f, 0xc1, 0xb5);
constexpr QColor AMBER(0xf6, 0xb0, 0x42);
constexpr QColor PAPER(0xf2, 0xf5, 0xf7);

void drawEmblem(QPainter& painter, QPointF corner) {
    constexpr int TILES = 4;
    constexpr double PITCH = 21;
    constexpr double SIDE = 18;
    constexpr double MARGIN = (EMBLEM_SIZE.width() - (TILES - 1) * PITCH - SIDE) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(NIGHT);
    painter.drawRoundedRect(QRectF(corner, EMBLEM_SIZE), 10, 10);
    for (int row = 0; row < TILES; ++row) {
        for (int column = 0; column < TILES; ++column) {
            const QPointF offset(MARGIN + column * PITCH, MARGIN + row * PITCH);
            const QRectF tile(corner + offset, QSizeF(SIDE, SIDE));
            const bool inLetterT = row == 0 || column == 1 || column == 2;
            painter.setBrush(inLetterT ? TEAL : SLATE);
            painter.drawRoundedRect(tile, 3, 3);
            painter.setBrush(inLetterT ? NIGHT : AMBER);
            painter.drawEllipse(tile.center(), 2.5, 2.5);
        }
    }
}

/// The samples of a ringing that dies away, as stems on an axis.
void drawSignal(QPainter& painter, QPointF origin, int width) {
    constexpr int STEP = 11;
    painter.setPen(QPen(SLATE, 1.5));
    painter.drawLine(origin, origin + QPointF(width, 0));
    painter.setBrush(AMBER);
    for (int n = 0; n * STEP <= width; ++n) {
        const QPointF foot = origin + QPointF(n * STEP, 0);
        const QPointF head = foot - QPointF(0, 56 * std::exp(-n / 18.0) * std::sin(n * 0.45));
        painter.setPen(QPen(TEAL, 1.5));
        painter.drawLine(foot, head);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(head, 2.8, 2.8);
    }
}

void drawLettering(QPainter& painter, QPointF start, int pixels, const QString& text) {
    QFont font = painter.font();
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(PAPER);
    painter.drawText(start, text);
}

} // namespace

Picture::Picture(Motif motif, QWidget* parent) : QWidget(parent), motif(motif) {
    setFixedSize(motif == Motif::Emblem ? EMBLEM_SIZE : BANNER_SIZE);
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (motif == Motif::Emblem) {
        drawEmblem(painter, {0, 0});
        return;
    }
    painter.fillRect(rect(), NIGHT);
    drawEmblem(painter, {33, 32});
    drawLettering(painter, {148, 86}, 52, "Tessel");
    drawLettering(painter, {150, 116}, 15, "From block diagram to simulator");
    drawSignal(painter, {40, 206}, width() - 80);
}

} // namespace tessw
