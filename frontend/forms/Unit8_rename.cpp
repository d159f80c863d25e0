#include "forms/Unit8_rename.h"

#include "core/text.h"
#include "core/utils.h"
#include "platform/files.h"
#include "widgets/controls.h"
#include "widgets/qt_text.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace tessw {

TForm8_Rename_::TForm8_Rename_(QWidget* parent, const Workbay& workbay)
    : Dialog(parent, "Form8_Rename_", "Rename"), workbay(workbay) {
    using Form = TForm8_Rename_;
    Edit_From_ = makeControl<QLineEdit>(this, "Edit_From_");
    Edit_To_ = makeControl<QLineEdit>(this, "Edit_To_");
    Edit_To_->setMinimumWidth(columnsWide(this, 48));
    auto* Button_OK_ = makeButton(this, "Button_OK_", "O&K", &Form::Button_OK_Click);
    auto* Button_Cancel_ =
        makeButton(this, "Button_Cancel_", "&Cancel", &Form::Button_Cancel_Click);

    QBoxLayout* page = makeColumn({makeLabel("Label_From_", "&Old name", Edit_From_), Edit_From_,
                                   makeLabel("Label_To_", "&New name", Edit_To_), Edit_To_});
    addButtonRow(page, {nullptr, Button_OK_, Button_Cancel_});
    setUp(
        page,
        {.firstFocus = Edit_To_, .defaultButton = Button_Cancel_, .cancelButton = Button_Cancel_});
}

void TForm8_Rename_::setOldName(const std::string& name) {
    Edit_From_->setText(toQt(name));
}

void TForm8_Rename_::setNewName(const std::string& name) {
    Edit_To_->setText(toQt(name));
    Edit_To_->selectAll();
}

void TForm8_Rename_::Button_OK_Click() {
    const std::string from = fromQt(Edit_From_->text());
    const std::string to = fromQt(Edit_To_->text());
    if (renameFile(resolvePath(directory, from), resolvePath(directory, to))) {
        close();
        return;
    }
    // The wording is part of the interface: the new name has no closing quotation mark.
    workbay.showMessage("Failed to move from " + inQuotes(from) + "\nto \"" + to);
}

} // namespace tessw
