#pragma once

#include <QObject>

// What keeps hasty keys and clicks to one action at a time.

namespace tessw {

/// For as long as it lives, an access key clicks its button at once and only once, and Alt with a
/// letter types nothing. Left to Qt, the click would come late, behind the keys that follow it.
class AccessKeys : public QObject {
public:
    AccessKeys();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

/// Whether the control is enabled and on the screen, with no modal window above its own.
bool mayAct(const QWidget& control);

/// Throws away the keys and clicks that have been made but not yet delivered.
void dropPendingInput();

} // namespace tessw
