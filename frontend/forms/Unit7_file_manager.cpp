#include "forms/Unit7_file_manager.h"

#include "core/utils.h"
#include "forms/Unit8_rename.h"
#include "platform/files.h"
#include "widgets/controls.h"
#include "widgets/file_list.h"
#include "widgets/qt_text.h"
#include "widgets/wrapping_label.h"

#include <QGridLayout>
#include <QScreen>

#include <algorithm>

namespace tessw {
namespace {

constexpr const char* FILTERS = "All files (*.*)|*.*|"
                                "Signal & data files (*.sig,*.dat)|*.sig;*.dat|"
                                "Data files (*.dat)|*.dat|"
                                "Signal files (*.sig)|*.sig|"
                                "C/C++ files|*.c;*.cc;*.cpp;*.cxx;*.c++;*.h;*.hpp|"
                                "Matlab files (*.m)|*.m";

} // namespace

TForm7_Files_::TForm7_Files_(QWidget* parent, const Workbay& workbay, TForm8_Rename_& renameDialog)
    : Dialog(parent, "Form7_Files_", "Work Directory Files"), workbay(workbay),
      renameDialog(renameDialog) {
    using Form = TForm7_Files_;
    Label_WorkingDirectory_ = makeControl<WrappingLabel>(this, "Label_WorkingDirectory_", 56);
    auto* FilterComboBox = makeControl<FilterList>(this, "FilterComboBox", FILTERS);
    FileListBox = makeControl<FileList>(this, "FileListBox", FilterComboBox);
    FileListBox->setMinimumHeight(16 * fontMetrics().height());
    QWidget::setTabOrder(FileListBox, FilterComboBox);
    onEvent(FilterComboBox, &QComboBox::currentIndexChanged, FileListBox, &FileList::reread);
    onEvent(FileListBox, &QListWidget::itemSelectionChanged, this, &Form::FileListBoxChange);

    auto* Button_Exit_ = makeButton(this, "Button_Exit_", "C&lose", &Form::Button_Exit_Click);
    Button_Delete_ = makeButton(this, "Button_Delete_", "&Delete", &Form::Button_Delete_Click);
    Button_Delete_->setToolTip("delete selected file(s)");
    Button_Rename_ = makeButton(this, "Button_Rename_", "Re&name", &Form::Button_Rename_Click);
    auto* Button_SelectAll_ =
        makeButton(this, "Button_SelectAll_", "Select &all", &Form::Button_SelectAll_Click);
    Button_Edit_ = makeButton(this, "Button_Edit_", "&Edit", &Form::Button_Edit_Click);
    Button_Update_ = makeButton(this, "Button_Update_", "&Update", &Form::Button_Update_Click);
    Button_Update_->setToolTip("update files list");
    updateFileButtons();

    auto* page = new QGridLayout;
    page->addWidget(bold(Label_WorkingDirectory_), 0, 0, 1, 2);
    page->addLayout(makeColumn({FileListBox, FilterComboBox}), 1, 0);
    page->addLayout(makeColumn({Button_Exit_, nullptr, Button_Delete_, Button_Rename_,
                                Button_SelectAll_, Button_Edit_, nullptr, Button_Update_}),
                    1, 1);
    setUp(page, {.firstFocus = FileListBox, .cancelButton = Button_Exit_});
}

void TForm7_Files_::showWorkDirectory() {
    const std::string directory = currentDirectory();
    Label_WorkingDirectory_->setText(toQt(directory));
    FileListBox->setDirectory(directory);
    if (!isVisible())
        moveBesideMainWindow();
    show();
    raise();
    activateWindow();
}

void TForm7_Files_::refreshFileList() {
    if (!isVisible())
        return;
    FileListBox->reread();
    enableUpdateButton(false);
}

void TForm7_Files_::enableUpdateButton(bool enabled) {
    Button_Update_->setEnabled(enabled);
}

void TForm7_Files_::moveBesideMainWindow() {
    adjustSize();
    const QRect mainWindow = parentWidget()->frameGeometry();
    const QRect desktop = parentWidget()->screen()->availableGeometry();
    move(std::min(mainWindow.right() + 1, desktop.right() - frameSize().width()),
         std::min(mainWindow.top(), desktop.bottom() - frameSize().height()));
}

void TForm7_Files_::updateFileButtons() {
    const qsizetype selected = FileListBox->selectedItems().size();
    Button_Rename_->setEnabled(selected == 1);
    Button_Edit_->setEnabled(selected == 1);
    Button_Delete_->setEnabled(selected >= 1);
}

void TForm7_Files_::Button_Delete_Click() {
    for (const std::string& path : FileListBox->selectedPaths())
        deleteFile(path);
    FileListBox->reread();
}

void TForm7_Files_::Button_SelectAll_Click() {
    FileListBox->selectAll();
}

void TForm7_Files_::Button_Edit_Click() {
    workbay.editFile(FileListBox->selectedPaths().at(0));
}

void TForm7_Files_::Button_Rename_Click() {
    const PathParts file = splitPath(FileListBox->selectedPaths().at(0));
    renameDialog.setDirectory(file.directory);
    renameDialog.setOldName(file.name);
    renameDialog.setNewName(file.name);
    renameDialog.showModal();
    FileListBox->reread();
}

} // namespace tessw
