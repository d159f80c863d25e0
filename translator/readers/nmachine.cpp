#include "readers/nmachine.h"

#include "readers/dfsections.h"
#include "support/diagnostics.h"

#include <memory>
#include <utility>

namespace tess {

void netListReader::setNetListFile(TextFile file) {
    clearLine();
    netListFile = std::move(file);
}

bool netListReader::parseNetList() {
    check(netListFile.has_value(), "netListFile!=NULL");
    check(instDictPtr != nullptr, "instDictPtr!=NULL");
    check(netListPtr != nullptr, "netListPtr!=NULL");
    return readBlocks() && readNets() && connectNets();
}

void netListReader::restart() {
    netListFile->rewind();
    clearLine();
}

bool netListReader::readBlocks() {
    restart();
    int blockCount = 0;
    for (bool blockFound = findFirstBlock(); blockFound; blockFound = findNextBlock()) {
        createBlockInstance();
        ++blockCount;
    }
    if (blockCount < 3)
        report("warning: less than three blocks were read.");
    return blockCount >= 1;
}

void netListReader::createBlockInstance() {
    const std::string fileName = definitionFileNameOf(blockName);
    const auto file = findFileInPath(fileName, dfPath);
    if (!file)
        throw FatalError{"error: block definition file " + inQuotes(fileName) + " not found."};
    instDictPtr->addInstance(
        std::make_unique<blockInstance>(blockReference, blockName, file->path()));
}

bool netListReader::readNets() {
    restart();
    netCount = 0;
    for (bool netFound = findFirstNet(); netFound; netFound = findNextNet())
        readNet();
    if (netCount < 3)
        report("warning: less than three nets were read.");
    return netCount >= 2;
}

void netListReader::readNet() {
    // A net without a name or without nodes takes no number, so the ids have no gaps.
    if (!readNetName() || !findFirstNode())
        return;
    auto net = std::make_unique<singleNet>(countNet(), netName);
    do {
        net->connections.emplace_back(nodeReference, nodePin);
    } while (findNextNode());

    if (!netListPtr->addNet(std::move(net)))
        throw FatalError{"error: number of nets limit exceeded [" +
                         std::to_string(netList::MAX_NETS) + "] at net " + inQuotes(netName) + "."};
}

bool netListReader::readNextLine() {
    const Token line = readLine(*netListFile);
    currentLine = line.value_or(currentLine);
    return line.has_value();
}

bool netListReader::findLineStartingWith(char opening) {
    while (!eof() && !currentLine.starts_with(opening))
        readNextLine();
    return !eof();
}

void netListReader::takeNode(Token reference, Token pin) {
    if (!reference || !pin)
        throw FatalError{"error: bad node line " + inQuotes(currentLine) + " in net " +
                         inQuotes(netName) + " of " + inQuotes(netListFile->path()) + "."};
    nodeReference = *reference;
    nodePin = *pin;
}

} // namespace tess
