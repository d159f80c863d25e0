#include "widgets/exception_display.h"

#include "widgets/qt_text.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace tessw {

Handler withExceptionDisplay(Handler handler) {
    return [handler = std::move(handler)] {
        try {
            handler();
        } catch (const std::exception& error) {
            QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                            toQt(error.what()), QMessageBox::Ok, QApplication::activeWindow());
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
    };
}

} // namespace tessw
