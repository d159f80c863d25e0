#include "forms/Unit3_message.h"

#include "widgets/controls.h"
#include "widgets/qt_text.h"
#include "widgets/wrapping_label.h"

#include <QBoxLayout>

namespace tessw {

TForm3_Message_::TForm3_Message_(QWidget* parent) : Dialog(parent, "Form3_Message_", "Message") {
    auto* frame = makeControl<QFrame>(this, "Bevel1");
    frame->setFrameShape(QFrame::StyledPanel);
    Label_Message_ = makeControl<WrappingLabel>(frame, "Label_Message_", 64);
    frame->setLayout(makeColumn({Label_Message_}));
    frame->layout()->setContentsMargins(16, 16, 16, 16);
    auto* Button_OK_ = makeButton(this, "Button_OK_", "O&K", &TForm3_Message_::close);

    QBoxLayout* page = makeColumn({frame});
    addButtonRow(page, {nullptr, Button_OK_, nullptr});
    setUp(page,
          {.firstFocus = Button_OK_, .defaultButton = Button_OK_, .cancelButton = Button_OK_});
}

void TForm3_Message_::setMessageText(const std::string& text) {
    Label_Message_->setText(toQt(text));
}

} // namespace tessw
