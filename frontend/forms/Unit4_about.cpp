#include "forms/Unit4_about.h"

#include "widgets/controls.h"
#include "widgets/picture.h"

#include <QBoxLayout>

namespace tessw {

TForm4_AboutDialog_::TForm4_AboutDialog_(QWidget* parent)
    : Dialog(parent, "Form4_AboutDialog_", "About Tessel Workbay") {
    auto* picture = makeControl<Picture>(this, "Image1", Picture::Motif::Emblem);
    auto* name = makeControl<QLabel>(this, "Label1", "Tessel Workbay");
    auto* release = makeControl<QLabel>(this, "Label2", "release 1.0");
    for (QLabel* line : {name, release}) {
        line->setAlignment(Qt::AlignCenter);
        line->setMinimumWidth(columnsWide(this, 42));
    }
    auto* Button1 = makeButton(this, "Button1", "O&K", &TForm4_AboutDialog_::close);

    QBoxLayout* page = makeColumn({picture, bold(name), release});
    page->setAlignment(picture, Qt::AlignHCenter);
    addButtonRow(page, {nullptr, Button1, nullptr});
    setUp(page, {.firstFocus = Button1, .cancelButton = Button1});
}

} // namespace tessw
