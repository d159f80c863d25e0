#include "forms/Unit5_settings.h"

#include "forms/Unit2_directory_picker.h"
#include "widgets/controls.h"
#include "widgets/fields.h"
#include "widgets/file_dialog.h"

#include <QCheckBox>
#include <QGridLayout>

namespace tessw {
namespace {

using Form = TForm5_Workbay_Settings_;

} // namespace

TForm5_Workbay_Settings_::TForm5_Workbay_Settings_(QWidget* parent, Workbay& workbay,
                                                   TForm2_SelectDirectory_& picker)
    : Dialog(parent, "Form5_Workbay_Settings_", "Workbay Settings"), workbay(workbay),
      picker(picker) {
    auto* page = new QVBoxLayout;
    page->addLayout(createPhaseControls());
    page->addSpacing(fontMetrics().height());

    CheckBox_AutoCopyHeader_ =
        makeFlag("CheckBox_AutoCopyHeader_", "&Auto copy template header to netlist directory",
                 &Settings::autoCopyTemplateHeader);
    CheckBox_AutoCopyHeader_->setToolTip(
        "template header file will be copied\nto netlist directory in none exists");
    onEvent(CheckBox_AutoCopyHeader_, &QCheckBox::clicked, this, &Form::enableTemplateControls);
    page->addWidget(CheckBox_AutoCopyHeader_);
    Panel1 = createTemplatePanel();
    page->addWidget(Panel1);

    auto* Button_OK_ = makeButton(this, "Button_OK_", "O&K", &Form::close);
    auto* Button_Cancel_ =
        makeButton(this, "Button_Cancel_", "&Cancel", &Form::Button_Cancel_Click);
    addButtonRow(page, {nullptr, Button_OK_, Button_Cancel_});
    setUp(
        page,
        {.firstFocus = ComboBox_CFG_, .defaultButton = Button_OK_, .cancelButton = Button_Cancel_});

    OpenDialog1 = makeControl<FileDialog>(this, "OpenDialog1", QFileDialog::AcceptOpen);
}

void TForm5_Workbay_Settings_::showSettingsDialog() {
    savedSettings = workbay.settings;
    showSavedSettings();
    enableTemplateControls();
    showModal();
}

ComboBox* TForm5_Workbay_Settings_::makeField(const char* name, std::string Settings::*setting) {
    auto* field = makeControl<ComboBox>(this, name);
    connect(field, &ComboBox::editTextChanged, this,
            [this, field, setting] { workbay.settings.*setting = field->text(); });
    connect(field, &ComboBox::entered, field, &ComboBox::addComboHistory);
    connect(field, &ComboBox::exited, field, &ComboBox::addComboHistory);
    fields.emplace_back(field, setting);
    return field;
}

QCheckBox* TForm5_Workbay_Settings_::makeFlag(const char* name, const char* text,
                                              bool Settings::*setting) {
    auto* flag = makeControl<QCheckBox>(this, name, text);
    connect(flag, &QCheckBox::toggled, this,
            [this, setting](bool on) { workbay.settings.*setting = on; });
    flags.emplace_back(flag, setting);
    return flag;
}

QCheckBox* TForm5_Workbay_Settings_::makeWaitFlag(const char* name, bool Settings::*setting) {
    QCheckBox* flag = makeFlag(name, "(wait)", setting);
    flag->setToolTip("wait for termination");
    // This puts the caption to the left of the box.
    flag->setLayoutDirection(Qt::RightToLeft);
    return flag;
}

QLayout* TForm5_Workbay_Settings_::createPhaseControls() {
    ComboBox_CFG_ = makeField("ComboBox_CFG_", &Settings::translatorConfigFileName);
    auto* Button_Browse_CFG_ =
        makeButton(this, "Button_Browse_CFG_", "B&rowse...", &Form::Button_Browse_CFG_Click);
    auto* Button_Edit_CFG_ =
        makeButton(this, "Button_Edit_CFG_", "&Edit", &Form::Button_Edit_CFG_Click);
    auto* CheckBox_WaitCodeGen_ =
        makeWaitFlag("CheckBox_WaitCodeGen_", &Settings::waitForCodeGeneration);
    auto* ComboBox_CompileCommand_ =
        makeField("ComboBox_CompileCommand_", &Settings::compileCommand);
    auto* CheckBox_WaitCompile_ = makeWaitFlag("CheckBox_WaitCompile_", &Settings::waitForCompile);
    auto* ComboBox_SimulateCommand_ =
        makeField("ComboBox_SimulateCommand_", &Settings::runSimulationCommand);
    auto* CheckBox_WaitSimulate_ =
        makeWaitFlag("CheckBox_WaitSimulate_", &Settings::waitForSimulate);

    auto* grid = new QGridLayout;
    addFieldRows(grid, makeLabel("Label1", "Translator con&figuration file", ComboBox_CFG_),
                 {ComboBox_CFG_, Button_Browse_CFG_, Button_Edit_CFG_});
    addFieldRows(grid, makeLabel("Label2", "Code &generation", CheckBox_WaitCodeGen_), {});
    grid->addWidget(CheckBox_WaitCodeGen_, grid->rowCount() - 1, 1);
    addFieldRows(grid, makeLabel("Label3", "C&ompile command", ComboBox_CompileCommand_),
                 {ComboBox_CompileCommand_, CheckBox_WaitCompile_});
    addFieldRows(grid, makeLabel("Label4", "Run &simulation command", ComboBox_SimulateCommand_),
                 {ComboBox_SimulateCommand_, CheckBox_WaitSimulate_});
    return grid;
}

QFrame* TForm5_Workbay_Settings_::createTemplatePanel() {
    auto* ComboBox_UserHeaderFileName_ =
        makeField("ComboBox_UserHeaderFileName_", &Settings::userHeaderFileName);
    ComboBox_TemplateHeaderDir_ =
        makeField("ComboBox_TemplateHeaderDir_", &Settings::templateHeaderDirectory);
    auto* Button_Browse_TemplateDir_ = makeButton(this, "Button_Browse_TemplateDir_", "Bro&wse...",
                                                  &Form::Button_Browse_TemplateDir_Click);

    auto* panel = makeControl<QFrame>(this, "Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    addFieldRows(
        grid,
        makeLabel("Label_UserHeaderFileName_", "&Header file name", ComboBox_UserHeaderFileName_),
        {ComboBox_UserHeaderFileName_});
    addFieldRows(grid,
                 makeLabel("Label_TemplateHeaderDirectory_", "&Template header directory",
                           ComboBox_TemplateHeaderDir_),
                 {ComboBox_TemplateHeaderDir_, Button_Browse_TemplateDir_});
    return panel;
}

void TForm5_Workbay_Settings_::showSavedSettings() {
    for (const auto& [field, setting] : fields)
        field->setText(savedSettings.*setting);
    for (const auto& [flag, setting] : flags)
        flag->setChecked(savedSettings.*setting);
}

void TForm5_Workbay_Settings_::enableTemplateControls() {
    Panel1->setEnabled(CheckBox_AutoCopyHeader_->isChecked());
}

void TForm5_Workbay_Settings_::Button_Browse_CFG_Click() {
    OpenDialog1->browse(*ComboBox_CFG_, workbay.startDirectory, "Configuration file",
                        "Configuration files (*.cfg)|*.cfg|All files (*.*)|*.*");
}

void TForm5_Workbay_Settings_::Button_Edit_CFG_Click() {
    workbay.editFile(ComboBox_CFG_->text());
}

void TForm5_Workbay_Settings_::Button_Browse_TemplateDir_Click() {
    picker.browse(*ComboBox_TemplateHeaderDir_, workbay.startDirectory,
                  "Select Template Directory");
}

void TForm5_Workbay_Settings_::Button_Cancel_Click() {
    showSavedSettings();
    close();
}

} // namespace tessw
