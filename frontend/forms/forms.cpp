#include "forms/forms.h"

#include "widgets/controls.h"
#include "widgets/exception_display.h"

#include <QApplication>

namespace tessw {
namespace {

void run() {
    Forms forms;
    TForm1_Application_& mainForm = forms.Form1_Application_;
    // This comes first, because the messages are placed over the main window, shown or not.
    centreOnScreen(&mainForm);
    forms.workbay.readSettingsFile(SETTINGS_FILE_NAME);
    mainForm.readHistoryFile();
    mainForm.showSplash();
    mainForm.show();
    QApplication::exec();
}

} // namespace

Forms::Forms()
    : workbay(
          [this](const std::string& text) {
              Form3_Message_.setMessageText(text);
              Form3_Message_.showModal();
          },
          dropPendingInput),
      Form1_Application_(*this, workbay), Form2_SelectDirectory_(&Form1_Application_),
      Form3_Message_(&Form1_Application_), Form4_AboutDialog_(&Form1_Application_),
      Form5_Workbay_Settings_(&Form1_Application_, workbay, Form2_SelectDirectory_),
      Form6_LocalEnv_(&Form1_Application_, workbay.environment),
      Form7_Files_(&Form1_Application_, workbay, Form8_Rename_),
      Form8_Rename_(&Form7_Files_, workbay), Form10_Splash_(&Form1_Application_) {}

int WinMain() {
    withExceptionDisplay(run)();
    return 0;
}

} // namespace tessw
