#include "forms/Unit10_splash.h"

#include "widgets/controls.h"
#include "widgets/picture.h"

#include <QBoxLayout>
#include <QTimer>

#include <chrono>

namespace tessw {

TForm10_Splash_::TForm10_Splash_(QWidget* parent)
    : Dialog(parent, "Form10_Splash_", "Tessel Windows Splash Screen") {
    setWindowFlag(Qt::FramelessWindowHint);
    auto* Image1 = makeControl<Picture>(this, "Image1", Picture::Motif::Banner);
    auto* Button1 = makeButton(this, "Button1", "Close", &TForm10_Splash_::Timer1Timer);
    Image1->setLayout(makeColumn({Button1}));
    Image1->layout()->setAlignment(Button1, Qt::AlignRight | Qt::AlignBottom);

    QBoxLayout* page = makeColumn({Image1});
    page->setContentsMargins({});
    setUp(page, {.firstFocus = Button1, .defaultButton = Button1, .cancelButton = Button1});

    Timer1 = makeControl<QTimer>(this, "Timer1");
    onEvent(Timer1, &QTimer::timeout, this, &TForm10_Splash_::Timer1Timer);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->start(std::chrono::milliseconds(5000));
}

void TForm10_Splash_::showUntilTimeout() {
    if (!Timer1->isActive())
        return;
    centreOnScreen(this);
    showModal();
}

void TForm10_Splash_::Timer1Timer() {
    Timer1->stop();
    close();
}

} // namespace tessw
