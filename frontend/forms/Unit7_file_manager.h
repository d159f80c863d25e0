#pragma once

#include "core/workbay.h"
#include "widgets/dialog.h"

class QLabel;

namespace tessw {

class FileList;
class TForm8_Rename_;

/// The modeless file manager for the target directory.
class TForm7_Files_ : public Dialog {
public:
    TForm7_Files_(QWidget* parent, const Workbay& workbay, TForm8_Rename_& renameDialog);

    /// Lists the working directory and brings the window up.
    void showWorkDirectory();

    /// When the window is visible, reads the list again and disables Update.
    void refreshFileList();

    void enableUpdateButton(bool enabled);

private:
    void moveBesideMainWindow();
    void updateFileButtons();

    void FileListBoxChange() { updateFileButtons(); }
    void Button_Exit_Click() { hide(); }
    void Button_Delete_Click();
    void Button_SelectAll_Click();
    void Button_Edit_Click();
    void Button_Rename_Click();
    void Button_Update_Click() { refreshFileList(); }

    const Workbay& workbay;
    TForm8_Rename_& renameDialog;

    QLabel* Label_WorkingDirectory_;
    FileList* FileListBox;
    QPushButton* Button_Delete_;
    QPushButton* Button_Rename_;
    QPushButton* Button_Edit_;
    QPushButton* Button_Update_;
};

} // namespace tessw
