#include "widgets/file_list.h"

#include "core/text.h"
#include "core/utils.h"
#include "platform/files.h"
#include "widgets/qt_text.h"

#include <stdexcept>

namespace tessw {

FilterList::FilterList(const std::string& filterText, QWidget* parent)
    : QComboBox(parent), filters(parseFilters(filterText)) {
    for (const FileFilter& entry : filters)
        addItem(toQt(entry.text));
}

FileList::FileList(const FilterList* filterList, QWidget* parent)
    : QListWidget(parent), filterList(filterList) {
    setSelectionMode(ExtendedSelection);
}

void FileList::setDirectory(const std::string& path) {
    listedDirectory = path;
    reread();
}

void FileList::reread() {
    clearSelection();
    clear();
    if (!changeDirectory(listedDirectory))
        throw std::runtime_error("Cannot change to directory " + inQuotes(listedDirectory));
    for (const std::string& name : sortedNames(listedDirectory, EntryKind::File))
        if (filterList->filter().matches(name))
            addItem(toQt(name));
}

std::vector<std::string> FileList::selectedPaths() const {
    std::vector<std::string> paths;
    for (int row = 0; row < count(); ++row)
        if (item(row)->isSelected())
            paths.push_back(resolvePath(listedDirectory, fromQt(item(row)->text())));
    return paths;
}

} // namespace tessw
