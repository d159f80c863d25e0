#include "forms/Unit1_main_window.h"

#include "forms/Unit9_history_menu_item.h"
#include "forms/forms.h"
#include "widgets/controls.h"
#include "widgets/fields.h"
#include "widgets/file_dialog.h"

#include <QGridLayout>
#include <QMenuBar>

namespace tessw {
namespace {

using Form = TForm1_Application_;

constexpr const char* SETTINGS_FILTERS = "Settings files (*.set)|*.set|All files (*.*)|*.*";

} // namespace

TForm1_Application_::TForm1_Application_(Forms& forms, Workbay& workbay)
    : forms(forms), workbay(workbay) {
    setObjectName("Form1_Application_");
    setWindowTitle("Tessel Windows Shell");
    createControls();
    arrangeControls();
    createMenus();
}

TForm1_Application_::~TForm1_Application_() {
    // Left to the base class, this would run a field's exit handler on a half-destroyed form.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void TForm1_Application_::createControls() {
    const auto makeField = [this](const char* name, void (Form::*onExit)()) {
        auto* field = makeControl<ComboBox>(this, name);
        onEvent(field, &ComboBox::exited, this, onExit);
        return field;
    };
    ComboBox_Netlist_ = makeField("ComboBox_Netlist_", &Form::ComboBox_Netlist_Exit);
    Button_Browse_Netlist_ = makeButton(this, "Button_Browse_Netlist_", "Browse ...",
                                        &Form::Button_Browse_Netlist_Click);

    ComboBox_UserHeader_ = makeField("ComboBox_UserHeader_", &Form::ComboBox_UserHeader_Exit);
    Button_Browse_UserHeader_ = makeButton(this, "Button_Browse_UserHeader_", "Browse ...",
                                           &Form::Button_Browse_UserHeader_Click);
    Button_Edit_UserHeader_ =
        makeButton(this, "Button_Edit_UserHeader_", "Edit", &Form::Button_Edit_UserHeader_Click);
    Button_Edit_UserHeader_->setToolTip("edit file");

    ComboBox_TargetDir_ = makeField("ComboBox_TargetDir_", &Form::ComboBox_TargetDir_Exit);
    Button_Browse_TargetDir_ = makeButton(this, "Button_Browse_TargetDir_", "Browse ...",
                                          &Form::Button_Browse_TargetDir_Click);
    Button_Files_TargetDir_ =
        makeButton(this, "Button_Files_TargetDir_", "Files", &Form::Button_Files_TargetDir_Click);
    Button_Files_TargetDir_->setToolTip("mini file manager");

    // The wording is part of the interface: keep its spelling.
    Button_CodeGen_ =
        makeButton(this, "Button_CodeGen_", "&Gegerate code", &Form::Button_CodeGen_Click);
    Button_Compile_ = makeButton(this, "Button_Compile_", "&Compile", &Form::Button_Compile_Click);
    Button_Simulate_ =
        makeButton(this, "Button_Simulate_", "Run &simulation", &Form::Button_Simulate_Click);
    Button_All_ = makeButton(this, "Button_All_", "&All", &Form::Button_All_Click);

    OpenDialog1 = makeControl<FileDialog>(this, "OpenDialog1", QFileDialog::AcceptOpen);
    SaveDialog1 = makeControl<FileDialog>(this, "SaveDialog1", QFileDialog::AcceptSave);
}

void TForm1_Application_::arrangeControls() {
    auto* fields = new QGridLayout;
    addFieldRows(fields,
                 bold(makeLabel("Label1", "Simulated system &netlist file", ComboBox_Netlist_)),
                 {ComboBox_Netlist_, Button_Browse_Netlist_});
    addFieldRows(fields, bold(makeLabel("Label2", "User header file", ComboBox_UserHeader_)),
                 {ComboBox_UserHeader_, Button_Browse_UserHeader_, Button_Edit_UserHeader_});
    addFieldRows(fields, bold(makeLabel("Label3", "&Target (work) directory", ComboBox_TargetDir_)),
                 {ComboBox_TargetDir_, Button_Browse_TargetDir_, Button_Files_TargetDir_});

    auto* bevel = makeControl<QFrame>(this, "Bevel1");
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bevel->setMinimumHeight(fontMetrics().height());
    for (QPushButton* button : {Button_CodeGen_, Button_Compile_, Button_Simulate_, Button_All_})
        button->setMinimumHeight(button->sizeHint().height() * 3 / 2);

    setCentralWidget(new QWidget);
    auto* page = new QVBoxLayout(centralWidget());
    page->addLayout(fields);
    page->addWidget(bevel);
    page->addLayout(
        makeRow({Button_CodeGen_, Button_Compile_, Button_Simulate_, bold(Button_All_)}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    chainTabOrder({ComboBox_Netlist_, Button_Browse_Netlist_, ComboBox_UserHeader_,
                   Button_Browse_UserHeader_, Button_Edit_UserHeader_, ComboBox_TargetDir_,
                   Button_Browse_TargetDir_, Button_Files_TargetDir_, Button_CodeGen_,
                   Button_Compile_, Button_Simulate_, Button_All_});
    ComboBox_Netlist_->setFocus();
}

void TForm1_Application_::createMenus() {
    const auto addItem = [this](QMenu* menu, const char* name, const char* text,
                                void (Form::*onClick)()) {
        QAction* item = menu->addAction(text);
        item->setObjectName(name);
        onEvent(item, &QAction::triggered, this, onClick);
    };
    auto* MainMenu1 = makeControl<QMenuBar>(this, "MainMenu1");
    setMenuBar(MainMenu1);

    QMenu* file = MainMenu1->addMenu("&File");
    FileHistoryOpenPopup_ = file->addMenu("&History");
    FileHistoryOpenPopup_->setObjectName("FileHistoryOpenPopup_");
    FileHistoryOpenPopup_->setEnabled(false);
    file->addSeparator();
    addItem(file, "Exit_App_", "E&xit", &Form::Exit_App_Click);

    QMenu* options = MainMenu1->addMenu("&Options");
    addItem(options, "Settings_MenuItem_", "Se&ttings...", &Form::Settings_MenuItem_Click);
    addItem(options, "Env_MenuItem_", "En&vironment...", &Form::Env_MenuItem_Click);
    options->addSeparator();
    addItem(options, "SaveSettings_MenuItem_", "&Save", &Form::SaveSettings_MenuItem_Click);
    addItem(options, "Saveas1", "Save &As...", &Form::Saveas1Click);
    addItem(options, "LoadSettings_MenuItem_", "&Load...", &Form::LoadSettings_MenuItem_Click);

    addItem(MainMenu1->addMenu("&Help"), "About_MenuItem_", "A&bout", &Form::About_MenuItem_Click);
}

bool TForm1_Application_::readHistoryFile() {
    const bool read = workbay.readHistoryFile();
    rebuildHistoryMenu();
    enableLaunchButtons();
    return read;
}

bool TForm1_Application_::selectHistoryEntry(std::size_t index) {
    const bool found = index < workbay.history.entries.size();
    if (found) {
        const HistoryEntry& entry = workbay.history.entries[index];
        ComboBox_Netlist_->choose(entry.histNetlist);
        ComboBox_UserHeader_->choose(entry.histHeader);
        ComboBox_TargetDir_->choose(entry.histWorkpath);
    }
    enableLaunchButtons();
    return found;
}

void TForm1_Application_::hideFileManager() {
    forms.Form7_Files_.hide();
}

void TForm1_Application_::showSplash() {
    forms.Form10_Splash_.showUntilTimeout();
}

void TForm1_Application_::enableLaunchButtons() {
    const bool netlist = !ComboBox_Netlist_->text().empty();
    const bool header = !ComboBox_UserHeader_->text().empty();
    const bool target = !ComboBox_TargetDir_->text().empty();
    Button_Edit_UserHeader_->setEnabled(header);
    Button_Files_TargetDir_->setEnabled(target);
    for (QPushButton* button : {Button_CodeGen_, Button_Compile_, Button_Simulate_, Button_All_})
        button->setEnabled(netlist && header && target);
}

void TForm1_Application_::rebuildHistoryMenu() {
    FileHistoryOpenPopup_->clear();
    const std::vector<HistoryEntry>& entries = workbay.history.entries;
    if (!entries.empty())
        FileHistoryOpenPopup_->setEnabled(true);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        auto* item = new THistoryMenuItem(FileHistoryOpenPopup_, index, entries[index].histNetlist);
        item->setMainForm(this);
        FileHistoryOpenPopup_->addAction(item);
    }
}

void TForm1_Application_::findOrCopyUserHeader() {
    const HeaderSearch search = workbay.findOrCopyUserHeader(ComboBox_Netlist_->text());
    ComboBox_UserHeader_->setText(search.userHeader);
    if (!search.message.empty())
        workbay.showMessage(search.message);
}

void TForm1_Application_::closeApplication() {
    workbay.writeHistoryFile();
    close();
}

void TForm1_Application_::leaveField(ComboBox* field) {
    field->addComboHistory();
    enableLaunchButtons();
}

void TForm1_Application_::runPhase(void (Phases::*phase)()) {
    workbay.showingFailure([&] { (phases().*phase)(); });
}

Phases TForm1_Application_::phases() {
    const auto refreshFileManager = [this] {
        forms.Form7_Files_.refreshFileList();
        forms.Form7_Files_.enableUpdateButton(true);
    };
    return {
        workbay,
        {ComboBox_Netlist_->text(), ComboBox_UserHeader_->text(), ComboBox_TargetDir_->text()},
        {.historyChanged = [this] { rebuildHistoryMenu(); }, .phaseSucceeded = refreshFileManager}};
}

void TForm1_Application_::Button_Browse_Netlist_Click() {
    const std::string before = ComboBox_Netlist_->text();
    OpenDialog1->browse(*ComboBox_Netlist_, workbay.startDirectory, "Netlist file",
                        "Netlist files (*.net;*.tan)|*.net;*.tan|All files (*.*)|*.*");
    if (ComboBox_Netlist_->text() != before)
        findOrCopyUserHeader();
    enableLaunchButtons();
}

void TForm1_Application_::Button_Browse_UserHeader_Click() {
    OpenDialog1->browse(*ComboBox_UserHeader_, workbay.startDirectory, "User header file",
                        "Header files (*.h)|*.h|All files (*.*)|*.*");
    enableLaunchButtons();
}

void TForm1_Application_::Button_Edit_UserHeader_Click() {
    workbay.editFile(ComboBox_UserHeader_->text());
}

void TForm1_Application_::Button_Browse_TargetDir_Click() {
    forms.Form2_SelectDirectory_.browse(*ComboBox_TargetDir_, workbay.startDirectory,
                                        "Target directory");
    enableLaunchButtons();
}

void TForm1_Application_::Button_Files_TargetDir_Click() {
    if (ComboBox_TargetDir_->text().empty())
        return;
    workbay.showingFailure([this] {
        phases().enterTargetDirectory();
        forms.Form7_Files_.showWorkDirectory();
    });
}

void TForm1_Application_::Settings_MenuItem_Click() {
    forms.Form5_Workbay_Settings_.showSettingsDialog();
}

void TForm1_Application_::Env_MenuItem_Click() {
    forms.Form6_LocalEnv_.showEnvironmentDialog();
}

void TForm1_Application_::SaveSettings_MenuItem_Click() {
    workbay.writeSettingsFile(workbay.resolve(SETTINGS_FILE_NAME));
}

void TForm1_Application_::Saveas1Click() {
    if (const auto path =
            SaveDialog1->ask("Save As", workbay.resolve(SETTINGS_FILE_NAME), SETTINGS_FILTERS))
        workbay.writeSettingsFile(*path);
}

void TForm1_Application_::LoadSettings_MenuItem_Click() {
    if (const auto path = OpenDialog1->ask("Load settings", workbay.resolve(SETTINGS_FILE_NAME),
                                           SETTINGS_FILTERS))
        workbay.readSettingsFile(*path);
}

void TForm1_Application_::About_MenuItem_Click() {
    forms.Form4_AboutDialog_.showModal();
}

} // namespace tessw
