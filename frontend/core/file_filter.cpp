#include "core/file_filter.h"

#include "core/text.h"

#include <algorithm>
#include <utility>

namespace tessw {

bool FileFilter::matches(const std::string& name) const {
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::string& pattern) {
        return lowerCase(name).ends_with(lowerCase(pattern.substr(1)));
    });
}

std::vector<FileFilter> parseFilters(const std::string& filters) {
    const std::vector<std::string> fields = splitAt('|', filters);
    std::vector<FileFilter> entries;
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
        entries.push_back({fields[i], splitAt(';', fields[i + 1] == "*.*" ? "*" : fields[i + 1])});
    return entries;
}

std::vector<std::string> sortedNames(const std::string& directory, EntryKind kind) {
    std::vector<std::string> names = listDirectory(directory, kind);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::pair(lowerCase(a), a) < std::pair(lowerCase(b), b);
    });
    return names;
}

} // namespace tessw
