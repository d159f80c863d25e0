#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tess {

struct RenamedText {
    std::string text;
    bool endsInsideComment = false; ///< a "/*" without its end took the rest of the text with it
};

/// Strips the comments from C++ text and swaps the map's names for their texts, member names too.
/// Literals stay as they are.
RenamedText renameIdentifiers(std::string_view text,
                              const std::map<std::string, std::string>& renaming);

} // namespace tess
