#pragma once

#include <QFileDialog>

#include <optional>
#include <string>

namespace tessw {

class ComboBox;

/// An open or save dialog that is set up afresh for each use. It asks no questions: the file need
/// not exist, and an existing one is taken as it is.
class FileDialog : public QFileDialog {
public:
    FileDialog(AcceptMode mode, QWidget* parent);

    /// Starts at the absolute path's directory with its name filled in, and with the first of the
    /// filters (see parseFilters). Returns the absolute path chosen, or nothing on Cancel.
    std::optional<std::string> ask(const QString& title, const std::string& path,
                                   const std::string& filters);

    /// Asks for a file, starting from the field's text taken against the directory, and puts the
    /// answer into the field.
    void browse(ComboBox& field, const std::string& directory, const QString& title,
                const std::string& filters);
};

} // namespace tessw
