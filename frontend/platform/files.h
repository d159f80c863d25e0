#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessw {

constexpr char PATH_SEPARATOR = '/';

/// The bytes of the file, or nothing when it cannot be read to its end.
std::optional<std::string> readFile(const std::string& path);

/// Creates or empties the file and writes the bytes to it.
bool writeFile(const std::string& path, std::string_view contents);

/// Like writeFile, but a failure leaves the old file as it was. Links and permissions are kept.
bool replaceFile(const std::string& path, std::string_view contents);

/// Deletes a file, never a directory.
bool deleteFile(const std::string& path);

/// Fails when the new name is taken.
bool renameFile(const std::string& from, const std::string& to);

bool fileExists(const std::string& path);
bool isDirectory(const std::string& path);

/// A directory is never a readable file.
bool isReadableFile(const std::string& path);

/// Whether both paths lead to one file on disk.
bool isSameFile(const std::string& first, const std::string& second);

enum class EntryKind { File, Directory };

/// The names of a directory's files or subdirectories, unsorted; none when it cannot be read.
std::vector<std::string> listDirectory(const std::string& path, EntryKind kind);

/// The absolute path without links, "." and "..", or nothing when it names no directory.
std::optional<std::string> realDirectory(const std::string& path);

/// The working directory. Throws when it has been deleted.
std::string currentDirectory();

bool changeDirectory(const std::string& path);

} // namespace tessw
