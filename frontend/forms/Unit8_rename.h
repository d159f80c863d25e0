#pragma once

#include "core/workbay.h"
#include "widgets/dialog.h"

#include <string>

class QLineEdit;

namespace tessw {

/// The rename dialog. Cancel is its default button, so Enter renames nothing.
class TForm8_Rename_ : public Dialog {
public:
    TForm8_Rename_(QWidget* parent, const Workbay& workbay);

    /// Sets the directory that relative names are taken against.
    void setDirectory(const std::string& path) { directory = path; }
    void setOldName(const std::string& name);
    void setNewName(const std::string& name);

private:
    void Button_OK_Click();
    void Button_Cancel_Click() { close(); }

    const Workbay& workbay;
    std::string directory;

    QLineEdit* Edit_From_;
    QLineEdit* Edit_To_;
};

} // namespace tessw
