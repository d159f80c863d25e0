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

} // namespace

void Translator::readLabelFile(const std::string& netlistFileName) {
    const auto name = labelFileNameOf(netlistFileName);
    auto file = name ? TextFile::open(*name) : std::nullopt;
    if (!file)
        return;
    while (const Token line = file->readRawLine())
        if (line->substr(1).starts_with('@'))
            processLabelDirective(withoutLineEnd(*line));
}

void Translator::processLabelDirective(std::string_view line) {
    if (stringsEqual(firstWord(line), "@GLOBAL"))
        addGlobalLabel(line.substr(std::min(line.find(' ', line.find('@')), line.size())));
}

void Translator::addGlobalLabel(std::string_view text) {
    globalLabels.emplace_back(text);
}

} // namespace tess
