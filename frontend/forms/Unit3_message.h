#pragma once

#include "widgets/dialog.h"

#include <string>

class QLabel;

namespace tessw {

/// The window that shows every error, warning and notice.
class TForm3_Message_ : public Dialog {
public:
    explicit TForm3_Message_(QWidget* parent);

    void setMessageText(const std::string& text);

private:
    QLabel* Label_Message_;
};

} // namespace tessw
