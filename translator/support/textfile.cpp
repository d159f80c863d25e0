#include "support/textfile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

namespace tess {
namespace {

/// Far beyond any real input: it only ends the reading of an endless device.
constexpr std::size_t MAX_FILE_SIZE = std::size_t{256} << 20;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

FatalError readError(const std::string& path, int errorNumber) {
    return {"error: cannot read file " + inQuotes(path) + ": " + std::strerror(errorNumber) + "."};
}

void dropCarriageReturns(std::string& text) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || text[i + 1] != '\n')
            text[kept++] = text[i];
    text.resize(kept);
}

} // namespace

std::optional<TextFile> TextFile::open(const std::string& path) {
    // The C library would cut the path at a NUL byte and open some other file.
    if (path.find('\0') != std::string::npos)
        return std::nullopt;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    std::setvbuf(file.get(), nullptr, _IONBF, 0);

    std::string contents;
    std::array<char, 16384> chunk;
    while (!std::feof(file.get())) {
        const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get());
        if (std::ferror(file.get())) {
            if (errno == EISDIR)
                return std::nullopt;
            throw readError(path, errno);
        }
        if (contents.size() + count > MAX_FILE_SIZE)
            throw readError(path, EFBIG);
        contents.append(chunk.data(), count);
    }
    return TextFile(path, std::move(contents));
}

TextFile::TextFile(std::string path, std::string contents)
    : filePath(std::move(path)), text(std::move(contents)) {
    dropCarriageReturns(text);
}

Token TextFile::readRawLine() {
    std::string_view line = std::string_view(text).substr(position, lineLimit);
    if (const auto lineEnd = line.find('\n'); lineEnd != std::string_view::npos)
        line = line.substr(0, lineEnd + 1);
    else if (line.size() < lineLimit)
        endMet = true;
    position += line.size();
    return line.empty() ? Token() : line;
}

void TextFile::rewind() {
    position = 0;
    endMet = false;
}

TextFile TextFile::withWholeLines() const {
    TextFile copy = *this;
    copy.lineLimit = std::string::npos;
    copy.rewind();
    return copy;
}

FatalError cutByLineLimit(const std::string& what, const TextFile& file) {
    return {"error: " + what + " in " + inQuotes(file.path()) + " is cut by the line limit of " +
            std::to_string(TextFile::MAX_LINE_LENGTH) + " characters."};
}

std::string_view withoutLineEnd(std::string_view line) {
    return line.substr(0, line.find('\n'));
}

std::string_view withoutComment(std::string_view line) {
    return line.substr(0, line.find("//"));
}

Token readLine(TextFile& file, bool strip) {
    const Token raw = file.readRawLine();
    if (!raw)
        return std::nullopt;
    std::string_view line = withoutComment(withoutLineEnd(*raw));
    while (strip && (line.ends_with(' ') || line.ends_with('\t')))
        line.remove_suffix(1);
    return line;
}

bool readContinuedLine(std::string& text, std::size_t maxLength, TextFile& file,
                       bool keepLineBreaks) {
    while (text.ends_with('\\') && text.size() <= maxLength) {
        if (keepLineBreaks)
            text.back() = '\n';
        const Token next = readLine(file);
        if (!next)
            break;
        text += *next;
    }
    return text.size() <= maxLength;
}

std::optional<TextFile> findFileInPath(const std::string& name, std::string_view searchPath) {
    for (int n = 1; const Token directory = getField(searchPath, ';', n); ++n) {
        if (directory->empty())
            continue;
        const char* separator = directory->ends_with('/') ? "" : "/";
        if (auto file = TextFile::open(std::string(*directory) + separator + name))
            return file;
    }
    return std::nullopt;
}

} // namespace tess
