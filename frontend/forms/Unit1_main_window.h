#pragma once

#include "core/phases.h"
#include "core/workbay.h"

#include <QMainWindow>

class QPushButton;

namespace tessw {

class ComboBox;
class FileDialog;
struct Forms;

/// The main window: the three project fields, the phase buttons and the menus.
class TForm1_Application_ : public QMainWindow {
public:
    TForm1_Application_(Forms& forms, Workbay& workbay);
    ~TForm1_Application_() override;

    /// Reads the history and shows it in the menu. False when there is no history file.
    bool readHistoryFile();

    /// Fills the project fields from an entry, counted from 0. False when there is no such entry.
    bool selectHistoryEntry(std::size_t index);

    void hideFileManager();

    /// Shows the splash window for what is left of its time.
    void showSplash();

private:
    void createControls();
    void arrangeControls();
    void createMenus();

    void enableLaunchButtons();
    void rebuildHistoryMenu();
    void findOrCopyUserHeader();
    void closeApplication();
    void leaveField(ComboBox* field);
    void runPhase(void (Phases::*phase)());
    Phases phases();

    void ComboBox_Netlist_Exit() { leaveField(ComboBox_Netlist_); }
    void ComboBox_UserHeader_Exit() { leaveField(ComboBox_UserHeader_); }
    void ComboBox_TargetDir_Exit() { leaveField(ComboBox_TargetDir_); }
    void Button_Browse_Netlist_Click();
    void Button_Browse_UserHeader_Click();
    void Button_Edit_UserHeader_Click();
    void Button_Browse_TargetDir_Click();
    void Button_Files_TargetDir_Click();
    void Button_CodeGen_Click() { runPhase(&Phases::runCodeGeneration); }
    void Button_Compile_Click() { runPhase(&Phases::runCompile); }
    void Button_Simulate_Click() { runPhase(&Phases::runSimulation); }
    void Button_All_Click() { runPhase(&Phases::runAll); }
    void Exit_App_Click() { closeApplication(); }
    void Settings_MenuItem_Click();
    void Env_MenuItem_Click();
    void SaveSettings_MenuItem_Click();
    void Saveas1Click();
    void LoadSettings_MenuItem_Click();
    void About_MenuItem_Click();

    Forms& forms;
    Workbay& workbay;

    ComboBox* ComboBox_Netlist_;
    QPushButton* Button_Browse_Netlist_;
    ComboBox* ComboBox_UserHeader_;
    QPushButton* Button_Browse_UserHeader_;
    QPushButton* Button_Edit_UserHeader_;
    ComboBox* ComboBox_TargetDir_;
    QPushButton* Button_Browse_TargetDir_;
    QPushButton* Button_Files_TargetDir_;
    QPushButton* Button_CodeGen_;
    QPushButton* Button_Compile_;
    QPushButton* Button_Simulate_;
    QPushButton* Button_All_;
    QMenu* FileHistoryOpenPopup_;
    FileDialog* OpenDialog1;
    FileDialog* SaveDialog1;
};

} // namespace tessw
