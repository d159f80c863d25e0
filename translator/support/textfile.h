#pragma once

#include "support/diagnostics.h"
#include "support/fields.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tess {

/// An input file, held in memory with its CRLF line ends turned into LF. The lines it hands out
/// are valid until the object is moved or destroyed.
class TextFile {
public:
    /// A longer line is read as several.
    static constexpr std::size_t MAX_LINE_LENGTH = 255;

    /// None when the path does not open or names a directory. A read error is fatal.
    static std::optional<TextFile> open(const std::string& path);

    TextFile(std::string path, std::string contents);

    const std::string& path() const { return filePath; }

    /// The next line as stored, with its line end if it has one; none at the end of the file.
    Token readRawLine();

    /// True once a read has met the end: the read of a last line that has no line end does.
    bool eof() const { return endMet; }

    void rewind();

    /// A rewound copy that hands out every line in one piece, and so shows what the limit cuts off.
    TextFile withWholeLines() const;

private:
    std::string filePath;
    std::string text;
    std::size_t lineLimit = MAX_LINE_LENGTH;
    std::size_t position = 0;
    bool endMet = false;
};

/// The error for something in the file that would lose text to the line limit.
FatalError cutByLineLimit(const std::string& what, const TextFile& file);

/// The line without its line end.
std::string_view withoutLineEnd(std::string_view line);

/// The line up to its first "//". Quotes do not protect the slashes.
std::string_view withoutComment(std::string_view line);

/// The next line without comment and line end and, when stripped, without trailing blanks and tabs.
Token readLine(TextFile& file, bool strip = true);

/// Appends lines for as long as the text ends with a backslash, which becomes a line end if line
/// breaks are kept. False when the text grows beyond maxLength characters.
bool readContinuedLine(std::string& text, std::size_t maxLength, TextFile& file,
                       bool keepLineBreaks);

/// The file from the first directory of the ";"-separated search path that holds it.
std::optional<TextFile> findFileInPath(const std::string& name, std::string_view searchPath);

} // namespace tess
