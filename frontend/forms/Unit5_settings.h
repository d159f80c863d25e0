#pragma once

#include "core/workbay.h"
#include "widgets/dialog.h"

#include <utility>
#include <vector>

class QCheckBox;
class QFrame;

namespace tessw {

class ComboBox;
class FileDialog;
class TForm2_SelectDirectory_;

/// The settings dialog. An edit changes its setting at once; Cancel puts the old values back.
class TForm5_Workbay_Settings_ : public Dialog {
public:
    TForm5_Workbay_Settings_(QWidget* parent, Workbay& workbay, TForm2_SelectDirectory_& picker);

    void showSettingsDialog();

private:
    ComboBox* makeField(const char* name, std::string Settings::*setting);
    QCheckBox* makeFlag(const char* name, const char* text, bool Settings::*setting);
    QCheckBox* makeWaitFlag(const char* name, bool Settings::*setting);
    QLayout* createPhaseControls();
    QFrame* createTemplatePanel();

    /// Puts savedSettings into the controls, and through them into the settings.
    void showSavedSettings();
    void enableTemplateControls();

    void Button_Browse_CFG_Click();
    void Button_Edit_CFG_Click();
    void Button_Browse_TemplateDir_Click();
    void Button_Cancel_Click();

    Workbay& workbay;
    TForm2_SelectDirectory_& picker;
    Settings savedSettings;
    std::vector<std::pair<ComboBox*, std::string Settings::*>> fields;
    std::vector<std::pair<QCheckBox*, bool Settings::*>> flags;

    ComboBox* ComboBox_CFG_;
    QCheckBox* CheckBox_AutoCopyHeader_;
    QFrame* Panel1;
    ComboBox* ComboBox_TemplateHeaderDir_;
    FileDialog* OpenDialog1;
};

} // namespace tessw
