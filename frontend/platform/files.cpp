#include "platform/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tessw {
namespace {

/// Where a chain of symbolic links ends, whether or not a file is there; nothing for a loop.
std::optional<fs::path> followLinks(fs::path path) {
    constexpr int MAX_LINKS = 40;
    for (int links = 0; links < MAX_LINKS; ++links) {
        std::error_code notALink;
        const fs::path next = fs::read_symlink(path, notALink);
        if (notALink)
            return path;
        path = path.parent_path() / next;
    }
    return std::nullopt;
}

mode_t newFilePermissions() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string contents;
    std::array<char, 65536> block;
    while (file.read(block.data(), block.size()).gcount() > 0)
        contents.append(block.data(), file.gcount());
    if (file.bad() || !file.eof())
        return std::nullopt;
    return contents;
}

bool writeFile(const std::string& path, std::string_view contents) {
    std::ofstream file(path, std::ios::binary);
    file << contents;
    file.close();
    return !file.fail();
}

bool replaceFile(const std::string& path, std::string_view contents) {
    const std::optional<fs::path> target = followLinks(path);
    if (!target)
        return false;
    struct stat old = {};
    const bool exists = stat(target->c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return writeFile(path, contents);
    // Renaming asks only the directory for permission, so a read-only file is refused here.
    if (exists && ((old.st_mode & 0222) == 0 || access(target->c_str(), W_OK) != 0))
        return false;

    std::string draft = target->parent_path() / ".tessw-XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool written = writeFile(draft, contents) && fsync(descriptor) == 0;
    // Not every user may give a file away and not every file system has permissions.
    if (exists)
        std::ignore = fchown(descriptor, old.st_uid, old.st_gid);
    fchmod(descriptor, exists ? old.st_mode & 0777 : newFilePermissions());
    close(descriptor);

    if (written && std::rename(draft.c_str(), target->c_str()) == 0)
        return true;
    deleteFile(draft);
    return false;
}

bool deleteFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool renameFile(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Some network file systems cannot test and rename in one step.
    const bool unsupported = errno == EINVAL || errno == ENOSYS;
    struct stat taken = {};
    return unsupported && lstat(to.c_str(), &taken) != 0 &&
           std::rename(from.c_str(), to.c_str()) == 0;
}

bool fileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool isDirectory(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool isReadableFile(const std::string& path) {
    return !isDirectory(path) && access(path.c_str(), R_OK) == 0;
}

bool isSameFile(const std::string& first, const std::string& second) {
    std::error_code ignored;
    return fs::equivalent(first, second, ignored);
}

std::vector<std::string> listDirectory(const std::string& path, EntryKind kind) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; entry != end; entry.increment(error))
        if (isDirectory(entry->path()) == (kind == EntryKind::Directory))
            names.push_back(entry->path().filename());
    return names;
}

std::optional<std::string> realDirectory(const std::string& path) {
    // The final "." makes the look-up fail unless the directory can be entered.
    std::error_code error;
    if (path.empty() || !isDirectory(path + "/."))
        return std::nullopt;
    const std::string real = fs::canonical(path, error);
    return error ? std::nullopt : std::optional(real);
}

std::string currentDirectory() {
    return fs::current_path();
}

bool changeDirectory(const std::string& path) {
    return chdir(path.c_str()) == 0;
}

} // namespace tessw
