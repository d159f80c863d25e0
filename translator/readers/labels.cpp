// The label file beside the netlist, whose @GLOBAL directives become #define lines.

#include "support/textfile.h"
#include "trnsltor.h"

#include <algorithm>

namespace tess {
namespace {

constexpr std::size_t MAX_NETLIST_NAME_LENGTH = 251;

/// The netlist's path with ".lab" in place of everything from the first ".net" of its file name.
std::optional<std::string> labelFileNameOf(const std::string& netlistFileName) {
    const auto lastSeparator = netlistFileName.rfind('/');
    const auto ending =
        netlistFileName.find(".net", lastSeparator == std::string::npos ? 0 : lastSeparator);
    if (ending == std::string::npos || netlistFileName.size() > MAX_NETLIST_NAME_LENGTH)
        return std::nullopt;
    return netlistFileName.substr(0, ending) + ".lab";
}

bool isDirective(std::string_view line) {
    return line.substr(1).starts_with('@');
}

bool isGlobal(std::string_view directive) {
    return stringsEqual(firstWord(directive), "@GLOBAL");
}

void refuseCutLabels(const TextFile& file) {
    TextFile wholeLines = file.withWholeLines();
    while (const Token line = wholeLines.readRawLine()) {
        const auto lost = line->substr(std::min(line->size(), TextFile::MAX_LINE_LENGTH));
        if (!isBlankLine(lost) && isDirective(*line) && isGlobal(*line))
            throw cutByLineLimit("label " + inQuotes(getIdentifier(*line, 2).value_or("")), file);
    }
}

} // namespace

void Translator::readLabelFile(const std::string& netlistFileName) {
    const auto name = labelFileNameOf(netlistFileName);
    auto file = name ? TextFile::open(*name) : std::nullopt;
    if (!file)
        return;
    inputPaths.push_back(file->path());
    refuseCutLabels(*file);
    while (const Token line = file->readRawLine())
        if (isDirective(*line))
            processLabelDirective(withoutLineEnd(*line));
}

void Translator::processLabelDirective(std::string_view line) {
    if (isGlobal(line))
        addGlobalLabel(line.substr(std::min(line.find(' ', line.find('@')), line.size())));
}

void Translator::addGlobalLabel(std::string_view text) {
    globalLabels.emplace_back(text);
}

} // namespace tess
