#pragma once

#include "widgets/dialog.h"

#include <string>

class QLabel;

namespace tessw {

class ComboBox;
class DirectoryListBox;

/// The directory picker.
class TForm2_SelectDirectory_ : public Dialog {
public:
    explicit TForm2_SelectDirectory_(QWidget* parent);

    /// Asks for a directory, starting from the field's text taken against the base directory, and
    /// puts the answer into the field.
    void browse(ComboBox& field, const std::string& base, const QString& title);

private:
    void presetDirectory(const std::string& path);
    void DirectoryListBox1Change();
    void Button_OK_Click();

    /// The chosen directory after OK, empty otherwise.
    std::string selectedDirectory;

    QLabel* Label_selDir_;
    DirectoryListBox* DirectoryListBox1;
};

} // namespace tessw
