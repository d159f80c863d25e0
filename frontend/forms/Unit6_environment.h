#pragma once

#include "core/environment_list.h"
#include "widgets/dialog.h"

#include <optional>
#include <string>
#include <vector>

namespace tessw {

class LineEdit;
class ListBox;

/// The environment dialog. An edit changes the list at once; Cancel puts the old entries back.
class TForm6_LocalEnv_ : public Dialog {
public:
    TForm6_LocalEnv_(QWidget* parent, EnvironmentList& environment);

    void showEnvironmentDialog();

private:
    void deselect();
    bool hasSelection() const;
    std::optional<std::string> takeSelectedEntry();

    void FormActivate() { deselect(); }
    void Edit1Change();
    void Edit1Enter() { deselect(); }
    void ListBox1Click();
    void ListBox1Exit();
    void Button_Add_Click();
    void Button_Remove_Click();
    void Button_Modify_Click();
    void Button_Clear_Click();
    void Button_OK_Click();
    void Button_Cancel_Click();

    std::vector<std::string>& entries;
    std::vector<std::string> savedEntries;

    LineEdit* Edit1;
    ListBox* ListBox1;
    QPushButton* Button_Add_;
    QPushButton* Button_Remove_;
    QPushButton* Button_Modify_;
};

} // namespace tessw
