#include "readers/wirelist.h"

namespace tess {
namespace {

bool contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

} // namespace

bool wirelistReader::findFirstBlock() {
    while (readNextLine())
        if (contains(currentLine, "<<< Component List >>>"))
            return findNextBlock();
    return false;
}

bool wirelistReader::findNextBlock() {
    do {
        readNextLine();
        if (eof() || contains(currentLine, "<<<"))
            return false;
    } while (currentLine.empty());

    const Token name = getField(currentLine, ' ', 1);
    const Token reference = getField(currentLine, ' ', 2);
    if (!name || !reference)
        return false;
    blockName = *name;
    blockReference = *reference;
    return true;
}

bool wirelistReader::findNextNet() {
    return findLineStartingWith('[');
}

bool wirelistReader::readNetName() {
    const Token name = getField(currentLine, ' ', 2);
    netName = name.value_or("");
    // The header is used up: the search for the next net must not find it again.
    clearLine();
    return name.has_value();
}

bool wirelistReader::findNextNode() {
    if (!readNextLine() || currentLine.empty())
        return false;
    takeNode(getWord(currentLine, 1), getWord(currentLine, 3));
    return true;
}

} // namespace tess
