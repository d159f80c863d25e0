#pragma once

#include "core/file_filter.h"

#include <QComboBox>
#include <QListWidget>

#include <string>
#include <vector>

namespace tessw {

/// A choice among file filters, the first one at first.
class FilterList : public QComboBox {
public:
    /// The filters are written as for parseFilters.
    FilterList(const std::string& filterText, QWidget* parent);

    const FileFilter& filter() const { return filters[currentIndex()]; }

private:
    std::vector<FileFilter> filters;
};

/// The files of one directory that pass the filter chosen in a filter list.
class FileList : public QListWidget {
public:
    FileList(const FilterList* filterList, QWidget* parent);

    /// Lists the directory with this absolute path from now on.
    void setDirectory(const std::string& path);

    /// Makes the listed directory the working directory and reads it. Throws when it is gone.
    void reread();

    /// The absolute paths of the selected files in list order.
    std::vector<std::string> selectedPaths() const;

private:
    const FilterList* filterList;
    std::string listedDirectory;
};

} // namespace tessw
