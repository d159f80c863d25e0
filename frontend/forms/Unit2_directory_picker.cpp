#include "forms/Unit2_directory_picker.h"

#include "core/utils.h"
#include "platform/files.h"
#include "widgets/controls.h"
#include "widgets/directory_list.h"
#include "widgets/fields.h"
#include "widgets/qt_text.h"
#include "widgets/wrapping_label.h"

#include <QBoxLayout>

namespace tessw {

TForm2_SelectDirectory_::TForm2_SelectDirectory_(QWidget* parent)
    : Dialog(parent, "Form2_SelectDirectory_", "Select File") {
    using Form = TForm2_SelectDirectory_;
    Label_selDir_ = makeControl<WrappingLabel>(this, "Label_selDir_", 60);
    DirectoryListBox1 = makeControl<DirectoryListBox>(this, "DirectoryListBox1");
    DirectoryListBox1->setMinimumHeight(16 * fontMetrics().height());
    auto* DriveComboBox1 = makeControl<DriveComboBox>(this, "DriveComboBox1", DirectoryListBox1);
    auto* Button_OK_ = makeButton(this, "Button_OK_", "O&K", &Form::Button_OK_Click);
    auto* Button_Cancel_ = makeButton(this, "Button_Cancel_", "&Cancel", &Form::close);

    QBoxLayout* page = makeColumn(
        {Label_selDir_, makeLabel("Label1", "&Directories:", DirectoryListBox1), DirectoryListBox1,
         makeLabel("Label2", "Dri&ves:", DriveComboBox1), DriveComboBox1});
    addButtonRow(page, {nullptr, Button_OK_, Button_Cancel_});
    setUp(page, {.firstFocus = DirectoryListBox1, .defaultButton = Button_OK_});

    onEvent(DirectoryListBox1, &DirectoryListBox::directoryChanged, this,
            &Form::DirectoryListBox1Change);
    DirectoryListBox1->setDirectory(currentDirectory());
}

void TForm2_SelectDirectory_::browse(ComboBox& field, const std::string& base,
                                     const QString& title) {
    setWindowTitle(title);
    presetDirectory(resolvePath(base, field.text()));
    selectedDirectory.clear();
    showModal();
    if (!selectedDirectory.empty())
        field.choose(selectedDirectory);
}

void TForm2_SelectDirectory_::presetDirectory(const std::string& path) {
    DirectoryListBox1->setDirectory(isReadableFile(path) ? splitPath(path).directory : path);
}

void TForm2_SelectDirectory_::DirectoryListBox1Change() {
    Label_selDir_->setText(toQt(DirectoryListBox1->directory()));
}

void TForm2_SelectDirectory_::Button_OK_Click() {
    selectedDirectory = DirectoryListBox1->directory();
    close();
}

} // namespace tessw
