#pragma once

#include <QLabel>

namespace tessw {

/// A label for texts that come from the user. It shows every character as it is, and it breaks a
/// line that is too wide, inside a long path if it must.
class WrappingLabel : public QLabel {
public:
    /// The label is as wide as that many average characters.
    WrappingLabel(int columns, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int wrapWidth;
};

} // namespace tessw
