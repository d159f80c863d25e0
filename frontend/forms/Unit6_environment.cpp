#include "forms/Unit6_environment.h"

#include "widgets/controls.h"
#include "widgets/fields.h"
#include "widgets/qt_text.h"

#include <QGridLayout>

namespace tessw {

TForm6_LocalEnv_::TForm6_LocalEnv_(QWidget* parent, EnvironmentList& environment)
    : Dialog(parent, "Form6_LocalEnv_", "Environment"), entries(environment.entries) {
    using Form = TForm6_LocalEnv_;
    Edit1 = makeControl<LineEdit>(this, "Edit1");
    Edit1->setMinimumWidth(columnsWide(this, 56));
    onEvent(Edit1, &LineEdit::textChanged, this, &Form::Edit1Change);
    onEvent(Edit1, &LineEdit::entered, this, &Form::Edit1Enter);
    Button_Add_ = makeButton(this, "Button_Add_", "&Add", &Form::Button_Add_Click);

    ListBox1 = makeControl<ListBox>(this, "ListBox1");
    onEvent(ListBox1, &ListBox::itemSelectionChanged, this, &Form::ListBox1Click);
    onEvent(ListBox1, &ListBox::itemDoubleClicked, this, &Form::Button_Modify_Click);
    onEvent(ListBox1, &ListBox::exited, this, &Form::ListBox1Exit);
    Button_Remove_ = makeButton(this, "Button_Remove_", "&Remove", &Form::Button_Remove_Click);
    Button_Modify_ = makeButton(this, "Button_Modify_", "&Modify", &Form::Button_Modify_Click);
    auto* Button_Clear_ = makeButton(this, "Button_Clear_", "C&lear", &Form::Button_Clear_Click);
    auto* Button_OK_ = makeButton(this, "Button_OK_", "O&K", &Form::Button_OK_Click);
    auto* Button_Cancel_ =
        makeButton(this, "Button_Cancel_", "&Cancel", &Form::Button_Cancel_Click);

    auto* grid = new QGridLayout;
    grid->addWidget(Edit1, 0, 0);
    grid->addWidget(Button_Add_, 0, 1);
    grid->addWidget(ListBox1, 1, 0);
    grid->addLayout(makeColumn({Button_Remove_, Button_Modify_, Button_Clear_, nullptr}), 1, 1);
    auto* page = new QVBoxLayout;
    page->addLayout(grid);
    addButtonRow(page, {nullptr, Button_OK_, Button_Cancel_});
    setUp(page, {.firstFocus = Edit1, .defaultButton = Button_OK_, .cancelButton = Button_Cancel_});
}

void TForm6_LocalEnv_::showEnvironmentDialog() {
    savedEntries = entries;
    ListBox1->clear();
    for (const std::string& entry : entries)
        ListBox1->addItem(toQt(entry));
    FormActivate();
    showModal();
}

void TForm6_LocalEnv_::deselect() {
    ListBox1->clearSelection();
    Button_Remove_->setEnabled(false);
    Button_Modify_->setEnabled(false);
}

bool TForm6_LocalEnv_::hasSelection() const {
    return !ListBox1->selectedItems().isEmpty();
}

std::optional<std::string> TForm6_LocalEnv_::takeSelectedEntry() {
    if (!hasSelection())
        return std::nullopt;
    const int row = ListBox1->row(ListBox1->selectedItems().first());
    const std::string entry = entries[row];
    entries.erase(entries.begin() + row);
    // The list would select a neighbour, and only the user's own choice counts as a click.
    const QSignalBlocker noClick(ListBox1);
    delete ListBox1->takeItem(row);
    ListBox1->clearSelection();
    return entry;
}

void TForm6_LocalEnv_::Edit1Change() {
    Button_Add_->setEnabled(!Edit1->text().isEmpty());
}

void TForm6_LocalEnv_::ListBox1Click() {
    Button_Remove_->setEnabled(hasSelection());
    Button_Modify_->setEnabled(hasSelection());
}

void TForm6_LocalEnv_::ListBox1Exit() {
    Button_Remove_->setEnabled(hasSelection());
}

void TForm6_LocalEnv_::Button_Add_Click() {
    if (!Edit1->text().isEmpty()) {
        entries.push_back(fromQt(Edit1->text()));
        ListBox1->addItem(Edit1->text());
        ListBox1->scrollToBottom();
    }
    Edit1->setFocus();
    Edit1->clear();
}

void TForm6_LocalEnv_::Button_Remove_Click() {
    takeSelectedEntry();
    Button_Remove_->setEnabled(false);
}

void TForm6_LocalEnv_::Button_Modify_Click() {
    if (const std::optional<std::string> entry = takeSelectedEntry()) {
        Edit1->setText(toQt(*entry));
        Button_Remove_->setEnabled(false);
    }
}

void TForm6_LocalEnv_::Button_Clear_Click() {
    entries.clear();
    ListBox1->clear();
    deselect();
}

void TForm6_LocalEnv_::Button_OK_Click() {
    Button_Add_Click();
    close();
}

void TForm6_LocalEnv_::Button_Cancel_Click() {
    entries = savedEntries;
    close();
}

} // namespace tessw
