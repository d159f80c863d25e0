#include "readers/dfsections.h"

#include "scanners/rename.h"
#include "scanners/statevar.h"

namespace tess {
namespace {

constexpr std::string_view SECTION_MARK = "%%";
constexpr std::string_view OUTPUT_TITLE = "%%Output";
constexpr std::string_view EQUATION_TITLE = "%%OutputEquation";

/// Leaves the file behind the first line that begins with the title.
bool findTitle(TextFile& file, std::string_view title) {
    file.rewind();
    while (const Token line = readLine(file)) {
        // The one title that begins with another must not be taken for that one.
        if (title == OUTPUT_TITLE && line->starts_with(EQUATION_TITLE))
            continue;
        if (line->starts_with(title))
            return true;
    }
    return false;
}

/// The next line of the current section, or none at its end.
Token readBodyLine(TextFile& file) {
    const Token line = readLine(file);
    return line && !line->starts_with(SECTION_MARK) ? line : std::nullopt;
}

struct PinLine {
    std::string type;
    std::string name;
    std::string_view text;
};

/// The next line of the current section that has at least two words.
std::optional<PinLine> readPinLine(TextFile& file) {
    while (const Token line = readBodyLine(file))
        if (const auto words = splitAtWhiteSpace(*line); words.size() >= 2)
            return PinLine{std::string(words[0]), std::string(words[1]), *line};
    return std::nullopt;
}

std::string equationOf(std::string_view outputName) {
    return "equation of output '" + std::string(outputName) + "'";
}

std::optional<std::string> findEquation(TextFile& file, std::string_view outputName) {
    if (!findTitle(file, EQUATION_TITLE))
        return std::nullopt;
    Token line = readBodyLine(file);
    while (line && !stringsEqual(getIdentifier(*line, 1), outputName))
        line = readBodyLine(file);
    const auto equalsSign = line.value_or("").find('=');
    if (equalsSign == std::string_view::npos)
        return std::nullopt;

    std::string equation(line->substr(equalsSign + 1));
    if (!readContinuedLine(equation, MAX_SECTION_LENGTH, file, /*keepLineBreaks=*/true))
        throw FatalError{"error: " + equationOf(outputName) + " in " + inQuotes(file.path()) +
                         " is longer than " + std::to_string(MAX_SECTION_LENGTH) + " characters."};
    return equation;
}

/// The equation without its comments and the white space at its end.
std::string codeOf(std::string_view equation) {
    const std::string code = renameIdentifiers(equation, {}).text;
    return code.substr(0, code.find_last_not_of(WHITE_SPACE) + 1);
}

} // namespace

std::string definitionFileNameOf(const std::string& blockName) {
    return blockName + ".df";
}

FatalError cannotOpenDefinition(const std::string& path) {
    return {"error: cannot open block definition file " + inQuotes(path) + " ."};
}

std::optional<inputPin> readFirstInputLine(TextFile& file) {
    return findTitle(file, "%%Input") ? readNextInputLine(file) : std::nullopt;
}

std::optional<inputPin> readNextInputLine(TextFile& file) {
    const auto line = readPinLine(file);
    if (!line)
        return std::nullopt;
    return inputPin(line->type, line->name);
}

std::optional<outputPin> readFirstOutputLine(TextFile& file) {
    return findTitle(file, OUTPUT_TITLE) ? readNextOutputLine(file) : std::nullopt;
}

std::optional<outputPin> readNextOutputLine(TextFile& file) {
    const auto line = readPinLine(file);
    if (!line)
        return std::nullopt;
    if (const auto list = line->text.find('('); list != std::string_view::npos)
        return outputPin(line->type, line->name, line->text.substr(list));
    report("warning: output pin '" + line->type + ' ' + line->name +
           "' has no dependency list defined, () assumed");
    return outputPin(line->type, line->name, "()");
}

std::optional<stateVar> readFirstStateVarLine(TextFile& file) {
    return findTitle(file, "%%StateVar") ? readNextStateVarLine(file) : std::nullopt;
}

std::optional<stateVar> readNextStateVarLine(TextFile& file) {
    while (const Token line = readBodyLine(file)) {
        const auto found = parseStateVarLine(std::string(*line) + ';');
        if (!found)
            continue;
        if (found->hasStrayCharacters)
            report("warning: stray characters after a state variable in " + inQuotes(file.path()) +
                   " are ignored." + CONTINUATION + std::string(*line));
        return stateVar(found->type, found->name, found->dimension);
    }
    return std::nullopt;
}

std::optional<std::string> readOutputEquation(TextFile& file, std::string_view outputName) {
    const auto withinLimit = findEquation(file, outputName);
    TextFile wholeLines = file.withWholeLines();
    const auto whole = findEquation(wholeLines, outputName);
    if (!whole || whole == withinLimit)
        return withinLimit;
    // The cut may fall in a comment or its mark, and leave a piece of that behind the code.
    if (!withinLimit || !codeOf(*withinLimit).starts_with(codeOf(*whole)))
        throw cutByLineLimit(equationOf(outputName), file);
    return whole;
}

bool hasSignalSinkSection(TextFile& file) {
    return findTitle(file, "%%SignalSink");
}

std::string readSectionBody(TextFile& file, std::string_view title) {
    if (!findTitle(file, title)) {
        report("error: read section body, title " + inQuotes(title) + " not found.");
        return "";
    }
    std::string code;
    while (const Token line = readLine(file)) {
        if (line->starts_with(SECTION_MARK))
            return code;
        if (code.size() + line->size() + 1 > MAX_SECTION_LENGTH)
            throw FatalError{"error: block section size overflow."};
        if (!isBlankLine(*line))
            code.append(*line).push_back('\n');
    }
    if (!code.empty())
        report("warning: section " + inQuotes(title) + " in " + inQuotes(file.path()) +
               " has no closing \"%%\" line and is not written.");
    return "";
}

std::string readCodeSection(const std::string& blockName, std::string_view searchPath,
                            std::string_view title) {
    const std::string fileName = definitionFileNameOf(blockName);
    auto file = findFileInPath(fileName, searchPath);
    if (!file)
        throw cannotOpenDefinition(fileName);
    return readSectionBody(*file, title);
}

} // namespace tess
