#include "widgets/file_dialog.h"

#include "core/file_filter.h"
#include "core/utils.h"
#include "widgets/fields.h"
#include "widgets/qt_text.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>

namespace tessw {
namespace {

/// Qt takes the patterns from a last pair of parentheses, which the dialog is told to hide.
QStringList toNameFilters(const std::string& filters) {
    QStringList nameFilters;
    for (const FileFilter& filter : parseFilters(filters)) {
        QStringList patterns;
        for (const std::string& pattern : filter.patterns)
            patterns << toQt(pattern);
        nameFilters << toQt(filter.text) + " (" + patterns.join(' ') + ')';
    }
    return nameFilters;
}

} // namespace

FileDialog::FileDialog(AcceptMode mode, QWidget* parent) : QFileDialog(parent) {
    setOptions(DontUseNativeDialog | DontConfirmOverwrite | HideNameFilterDetails);
    setAcceptMode(mode);
    setFileMode(AnyFile);
}

std::optional<std::string> FileDialog::ask(const QString& title, const std::string& path,
                                           const std::string& filters) {
    const PathParts parts = splitPath(path);
    setWindowTitle(title);
    setNameFilters(toNameFilters(filters));
    setDirectory(toQt(parts.directory));
    // selectFile would leave the name of the last use in place when that line still has the focus.
    auto* nameLine = findChild<QLineEdit*>("fileNameEdit");
    nameLine->setText(toQt(parts.name));
    nameLine->selectAll();

    const bool accepted = exec() == Accepted;
    // The list of completions can outlast a dialog that Enter has closed, and holds the keyboard.
    nameLine->completer()->popup()->hide();
    if (!accepted || selectedFiles().isEmpty())
        return std::nullopt;
    return fromQt(selectedFiles().first());
}

void FileDialog::browse(ComboBox& field, const std::string& directory, const QString& title,
                        const std::string& filters) {
    const std::string start = field.text().empty() ? withTrailingBackslash(directory)
                                                   : resolvePath(directory, field.text());
    if (const std::optional<std::string> path = ask(title, start, filters))
        field.choose(*path);
}

} // namespace tessw
