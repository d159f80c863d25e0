#pragma once

#include "model/instdict.h"
#include "model/netlist.h"
#include "support/textfile.h"

#include <optional>
#include <string>
#include <string_view>

namespace tess {

/// Turns a netlist into instances and resolved nets, in one pass over the file for each. It knows
/// no format: a subclass supplies the steps that find the next component, net and node.
class netListReader {
public:
    virtual ~netListReader() = default;

    void setNetListFile(TextFile file);
    void setNetList(netList& nets) { netListPtr = &nets; }
    void setInstancesDictionary(instancesDictionary& instances) { instDictPtr = &instances; }
    void setDFPath(std::string_view searchPath) { dfPath = searchPath; }

    /// Call the four setters first. False when the netlist is unusable; the reasons are reported.
    bool parseNetList();

protected:
    // The steps of a format. Each goes on from currentLine and is false when it finds nothing.

    /// Set blockReference and blockName.
    virtual bool findFirstBlock() { return findNextBlock(); }
    virtual bool findNextBlock() = 0;

    /// Stop with a net's header in currentLine.
    virtual bool findFirstNet() { return findNextNet(); }
    virtual bool findNextNet() = 0;

    /// Sets netName. A net without a name is skipped.
    virtual bool readNetName() = 0;

    /// Set nodeReference and nodePin.
    virtual bool findFirstNode() { return findNextNode(); }
    virtual bool findNextNode() = 0;

    // What the steps are built from.

    /// False, with currentLine untouched, when no line is left.
    bool readNextLine();
    void clearLine() { currentLine = {}; }
    bool eof() const { return netListFile->eof(); }

    /// Reads on until currentLine begins with the character. A last line without a line end does
    /// not count.
    bool findLineStartingWith(char opening);

    /// Takes the two pieces of the node line in currentLine. A missing one is fatal.
    void takeNode(Token reference, Token pin);

    std::string_view currentLine;
    std::string blockReference;
    std::string blockName;
    std::string netName;

private:
    void restart();
    bool readBlocks();
    void createBlockInstance();
    bool readNets();
    void readNet();
    int countNet() { return ++netCount; }
    bool connectNets() { return netListPtr->resolveNets(*instDictPtr); }

    std::optional<TextFile> netListFile;
    instancesDictionary* instDictPtr = nullptr;
    netList* netListPtr = nullptr;
    std::string dfPath;
    std::string nodeReference;
    std::string nodePin;
    int netCount = 0;
};

} // namespace tess
