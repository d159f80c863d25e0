#include "readers/tango.h"

namespace tess {

bool tangoReader::findNextBlock() {
    while (!currentLine.starts_with('['))
        if (currentLine.starts_with('(') || !readNextLine())
            return false;
    if (!readNextLine())
        return false;
    blockReference = currentLine;

    const bool packageSkipped = readNextLine();
    if (!packageSkipped || !readNextLine())
        return false;
    blockName = currentLine;
    return true;
}

bool tangoReader::findNextNet() {
    return findLineStartingWith('(');
}

bool tangoReader::readNetName() {
    readNextLine();
    netName = currentLine;
    return !eof();
}

bool tangoReader::findNextNode() {
    if (currentLine.starts_with(')') || !readNextLine() || currentLine.starts_with(')'))
        return false;
    takeNode(getIdentifier(currentLine, 1), getIdentifier(currentLine, 2));
    return true;
}

} // namespace tess
