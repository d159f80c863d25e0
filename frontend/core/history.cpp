#include "core/history.h"

#include "core/text.h"

namespace tessw {

bool History::addToHistory(const HistoryEntry& entry) {
    if (entry.histNetlist.empty())
        return false;
    const std::size_t replaced = std::erase_if(entries, [&](const HistoryEntry& old) {
        return lowerCase(old.histNetlist) == lowerCase(entry.histNetlist);
    });
    entries.insert(entries.begin(), entry);
    if (entries.size() > historyLimit())
        entries.resize(historyLimit());
    return replaced == 0;
}

bool History::readHistoryLines(const std::vector<std::string>& lines) {
    entries.clear();
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3)
        entries.push_back({lines[i], lines[i + 1], lines[i + 2]});
    return lines.size() % 3 == 0;
}

std::string History::writeHistoryLines() const {
    std::string lines;
    for (const HistoryEntry& entry : entries)
        lines += entry.histNetlist + '\n' + entry.histHeader + '\n' + entry.histWorkpath + '\n';
    return lines;
}

} // namespace tessw
