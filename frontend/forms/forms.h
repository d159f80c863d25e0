#pragma once

#include "core/workbay.h"
#include "forms/Unit10_splash.h"
#include "forms/Unit1_main_window.h"
#include "forms/Unit2_directory_picker.h"
#include "forms/Unit3_message.h"
#include "forms/Unit4_about.h"
#include "forms/Unit5_settings.h"
#include "forms/Unit6_environment.h"
#include "forms/Unit7_file_manager.h"
#include "forms/Unit8_rename.h"
#include "widgets/input.h"

namespace tessw {

/// The one instance of every window, in the order of their creation, and the data that they show.
struct Forms {
    Forms();

    AccessKeys accessKeys;
    Workbay workbay;
    TForm1_Application_ Form1_Application_;
    TForm2_SelectDirectory_ Form2_SelectDirectory_;
    TForm3_Message_ Form3_Message_;
    TForm4_AboutDialog_ Form4_AboutDialog_;
    TForm5_Workbay_Settings_ Form5_Workbay_Settings_;
    TForm6_LocalEnv_ Form6_LocalEnv_;
    TForm7_Files_ Form7_Files_;
    TForm8_Rename_ Form8_Rename_;
    TForm10_Splash_ Form10_Splash_;
};

/// The front end from start-up until its main window closes. Needs a QApplication; returns 0.
int WinMain();

} // namespace tessw
