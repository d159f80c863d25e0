#pragma once

#include "widgets/dialog.h"

namespace tessw {

/// The about box.
class TForm4_AboutDialog_ : public Dialog {
public:
    explicit TForm4_AboutDialog_(QWidget* parent);
};

} // namespace tessw
