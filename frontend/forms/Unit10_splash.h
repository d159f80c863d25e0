#pragma once

#include "widgets/dialog.h"

class QTimer;

namespace tessw {

/// The splash window. Its five seconds run from its creation, not from its showing.
class TForm10_Splash_ : public Dialog {
public:
    explicit TForm10_Splash_(QWidget* parent);

    /// Shows the window modally, unless its time has run out behind the start-up messages.
    void showUntilTimeout();

private:
    void Timer1Timer();

    QTimer* Timer1;
};

} // namespace tessw
