// The configuration file. It is read twice: for its commands at the start of the run, and for its
// verbatim text while the source is written.

#include "readers/tango.h"
#include "readers/wirelist.h"
#include "support/diagnostics.h"
#include "support/numbers.h"
#include "support/textfile.h"
#include "trnsltor.h"

#include <cstdlib>

namespace tess {
namespace {

std::optional<TextFile> openConfigFile() {
    // The front end writes its copy under the lower-case name.
    for (const char* name : {"TESS.CFG", "tess.cfg"})
        if (auto file = TextFile::open(name))
            return file;
    const char* path = std::getenv("TESSCFG");
    return path ? TextFile::open(path) : std::nullopt;
}

/// Follows the "%{" and "%}" markers line by line, so that both passes see the same sections.
class VerbatimSections {
public:
    /// True when the line is the marker that opens or closes a section.
    bool takeMarker(std::string_view line) {
        if (!stringsEqual(firstWord(withoutComment(line)), inside ? "%}" : "%{"))
            return false;
        inside = !inside;
        return true;
    }

    bool isOpen() const { return inside; }

private:
    bool inside = false;
};

FatalError badLine(std::string_view keyword) {
    return {"error: config file format error , bad " + inQuotes(keyword) + " line."};
}

/// The rest of the line after the first blanks behind the keyword. A tab is no blank here.
std::string_view searchPathOf(std::string_view line) {
    const auto start = line.find_first_not_of(' ', line.find(' ', line.find("DFPATH")));
    if (start == std::string_view::npos)
        throw FatalError{"error: cannot parse \"DFPATH\" while reading config file."};
    return line.substr(start);
}

NetListFormat formatNamed(std::string_view name) {
    if (name == "wirelist")
        return NetListFormat::Wirelist;
    if (name == "tango")
        return NetListFormat::Tango;
    throw badLine("Netlist");
}

} // namespace

void Translator::readConfigFile() {
    if (auto file = openConfigFile()) {
        inputPaths.push_back(file->path());
        readConfigCommands(*file);
    }
}

void Translator::readConfigCommands(TextFile& file) {
    VerbatimSections verbatim;
    while (const Token line = readLine(file))
        if (!verbatim.takeMarker(*line) && !verbatim.isOpen())
            obeyConfigCommand(*line);
}

void Translator::obeyConfigCommand(std::string_view line) {
    const auto words = splitAtWhiteSpace(line);
    if (words.empty())
        return;
    const std::string_view command = words[0];
    const std::string argument(words.size() > 1 ? words[1] : "");

    if (command == "Samples") {
        samples = readSampleCount(argument).value_or(samples);
    } else if (command == "Seed") {
        if (const auto number = readSeed(argument)) {
            seed = *number;
            seedGiven = true;
        }
    } else if (command == "DFPATH") {
        dfPath = searchPathOf(line);
    } else if (command == "Default") {
        if (words.size() < 3)
            throw badLine(command);
        if (defaultValues.contains(argument))
            report("warning: duplicate default input value for type '" + argument +
                   "' , please check your configuration file.");
        defaultValues[argument] = words[2];
    } else if (command == "CodeOutput") {
        if (!argument.empty()) {
            codeOutputFile = argument;
            codeToStdout = false;
        }
    } else if (command == "Netlist") {
        createNetListReader(formatNamed(argument));
    } else {
        report("warning: unknown configuration file command : " + inQuotes(command) + " .");
    }
}

void Translator::createNetListReader(NetListFormat kind) {
    if (kind == NetListFormat::Tango)
        netListReaderPtr = std::make_unique<tangoReader>();
    else
        netListReaderPtr = std::make_unique<wirelistReader>();
}

void Translator::copyVerbatimSections(std::ostream& out) {
    auto file = openConfigFile();
    if (!file) {
        report("error: cannot open config. file for read.");
        return;
    }
    VerbatimSections verbatim;
    while (const Token line = file->readRawLine())
        if (!verbatim.takeMarker(*line) && verbatim.isOpen())
            out << *line;
    if (verbatim.isOpen())
        report("warning: verbatim section not closed in configuration file.");
}

} // namespace tess
