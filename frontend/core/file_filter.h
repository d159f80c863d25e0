#pragma once

#include "platform/files.h"

#include <string>
#include <vector>

namespace tessw {

/// One entry of a filter list: the text shown, and patterns that are each "*" and a name's ending.
struct FileFilter {
    std::string text;
    std::vector<std::string> patterns;

    /// Whether a pattern fits the name in any letter case.
    bool matches(const std::string& name) const;
};

/// Reads "text|*.a;*.b|text|*.*". The pattern "*.*" becomes "*": it fits names without a dot too.
std::vector<FileFilter> parseFilters(const std::string& filters);

/// The names of a directory's files or subdirectories in alphabetical order.
std::vector<std::string> sortedNames(const std::string& directory, EntryKind kind);

} // namespace tessw
