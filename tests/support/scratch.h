#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// An empty temporary directory that is the working directory for as long as the object lives.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return directory; }

private:
    std::filesystem::path previous;
    std::filesystem::path directory;
};

/// Sets an environment variable, or removes it, for as long as the object lives.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name;
    std::optional<std::string> previous;
};

/// Writes the bytes to the file, making its directories first.
void writeFile(const std::filesystem::path& path, std::string_view contents);

/// The bytes of the file. Throws when it cannot be opened.
std::string readFile(const std::filesystem::path& path);

/// The lines of the text without their line ends.
std::vector<std::string> linesOf(const std::string& text);

} // namespace test
