#pragma once

#include <string>
#include <vector>

namespace tessw {

/// A netlist with the user header and the target directory that it was last run with.
struct HistoryEntry {
    std::string histNetlist;
    std::string histHeader;
    std::string histWorkpath;
};

/// The netlists that code generation ran on, the most recent first.
struct History {
    std::vector<HistoryEntry> entries;

    static constexpr std::size_t historyLimit() { return 8; }

    /// Puts the entry first, in place of one for the same netlist in any letter case, and drops
    /// what is beyond the limit. True when the netlist is new.
    bool addToHistory(const HistoryEntry& entry);

    /// Replaces the entries by those of the lines, three to an entry. False when lines are left.
    bool readHistoryLines(const std::vector<std::string>& lines);

    /// The lines of a history file.
    std::string writeHistoryLines() const;
};

} // namespace tessw
