/*
 * Finds, reads and writes files for the engine. Reading goes through find, which tries a relative
 * name in the search paths in order and takes the first regular file. Writing takes a path as
 * given and replaces the file whole, by way of a draft. The folders are one shared state behind a
 * mutex, which is released before file contents are read.
 */
#include "engine/Files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::mutex mutex;
    std::string assets;
    std::string writable;
    std::vector<std::string> searchPaths;
};

Folders& folders()
{
    static Folders instance;
    return instance;
}

std::string asFolder(std::string_view path)
{
    std::error_code error;
    std::string folder = fs::absolute(path, error);
    // The closing slash lets find append a name directly and gives prependSearchPath one spelling
    // to compare.
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

bool isFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> find(std::string_view name)
{
    if (name.starts_with('/'))
        return isFile(std::string(name)) ? std::optional<std::string>(name) : std::nullopt;

    // The mutex is not recursive, so nothing called from here may lock it again.
    const std::scoped_lock lock(folders().mutex);
    for (const std::string& folder : folders().searchPaths) {
        if (std::string path = folder + std::string(name); isFile(path))
            return path;
    }
    return std::nullopt;
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // A write may take only part of the bytes; the loop goes on with the rest, also after an
        // interrupting signal.
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

void setFolders(std::string_view assets, std::string_view writable)
{
    const std::scoped_lock lock(folders().mutex);
    folders().assets = asFolder(assets);
    folders().writable = asFolder(writable);
    // Drops folders prepended earlier; the writable one is searched only if prepended.
    folders().searchPaths = {folders().assets};
    std::error_code error;
    fs::create_directories(folders().writable, error);
}

std::string assetsPath()
{
    const std::scoped_lock lock(folders().mutex);
    return folders().assets;
}

std::string writablePath()
{
    const std::scoped_lock lock(folders().mutex);
    return folders().writable;
}

void prependSearchPath(std::string_view folder)
{
    const std::string path = asFolder(folder);
    const std::scoped_lock lock(folders().mutex);
    // A folder already listed moves to the front instead of being searched twice.
    std::erase(folders().searchPaths, path);
    folders().searchPaths.insert(folders().searchPaths.begin(), path);
}

std::string fullPath(std::string_view name)
{
    return find(name).value_or(std::string(name));
}

bool exists(std::string_view name)
{
    return find(name).has_value();
}

std::optional<std::string> read(std::string_view name)
{
    const auto path = find(name);
    if (!path)
        return std::nullopt;

    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    if (!file)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes)
{
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);

    // The draft lies beside its target, so rename stays on one file system and swaps it in at
    // once: readers see the old file or the new one.
    const std::string draft = path + ".new";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, bytes);
    // Closing can report a late write error, so rename waits for it.
    if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

std::string sibling(std::string_view file, std::string_view name)
{
    return fs::path(file).parent_path() / name;
}

} // namespace engine::files
