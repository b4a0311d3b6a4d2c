#include "resources/ZipArchive.h"

#include "engine/Files.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestEntryName = 512;
constexpr std::size_t kChunkSize = 8192;
/// Written into a pack's folder once all else is in it. Earlier builds unpacked in place and wrote none, so the
/// marker and check files that they left when stopped midway are not taken for a whole pack.
constexpr char kWholeStamp[] = ".unpacked";

using Archive = std::unique_ptr<void, decltype(&unzClose)>;

struct Entry {
    std::string name;
    std::uint64_t size = 0; ///< unpacked; minizip reads no further
};

std::optional<Entry> readEntry(unzFile archive)
{
    unz_file_info64 info;
    std::string name(kLongestEntryName, '\0');
    if (unzGetCurrentFileInfo64(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename == 0 || info.size_filename > kLongestEntryName)
        return std::nullopt;
    name.resize(info.size_filename);
    return Entry{std::move(name), info.uncompressed_size};
}

/// Relative, with no ".." step, and below the pack's own folder.
bool liesIn(const std::string& name, const std::string& folder)
{
    const fs::path path(name);
    return name.find('\0') == std::string::npos && path.is_relative() && std::ranges::find(path, "..") == path.end() &&
           name.starts_with(folder + "/");
}

/// Goes through every entry with `visit`, in the archive's order, until one answers false.
template <class Visit>
bool forEachEntry(unzFile archive, Visit visit)
{
    unz_global_info64 info;
    if (unzGetGlobalInfo64(archive, &info) != UNZ_OK)
        return false;
    for (ZPOS64_T index = 0; index < info.number_entry; ++index) {
        if (index == 0 ? unzGoToFirstFile(archive) != UNZ_OK : unzGoToNextFile(archive) != UNZ_OK)
            return false;
        const auto entry = readEntry(archive);
        if (!entry || !visit(*entry))
            return false;
    }
    return true;
}

/// Looks at every name and size before anything is written.
bool isAcceptable(unzFile archive, const std::string& folder)
{
    std::uint64_t total = 0;
    return forEachEntry(archive, [&](const Entry& entry) {
        total += std::min(entry.size, kLargestUnpackedPack + 1);
        return liesIn(entry.name, folder) && total <= kLargestUnpackedPack;
    });
}

bool extractFile(unzFile archive, const Entry& entry, const std::string& target)
{
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return false;
    std::ofstream file(target, std::ios::binary);
    std::array<char, kChunkSize> chunk;
    std::uint64_t written = 0;
    int read = 0;
    while (file && (read = unzReadCurrentFile(archive, chunk.data(), chunk.size())) > 0) {
        file.write(chunk.data(), read);
        written += static_cast<std::uint64_t>(read);
    }
    file.close();

    // Closing compares the checksum, but only of an entry that was read to its stated size.
    const bool intact = unzCloseCurrentFile(archive) == UNZ_OK && read == 0 && written == entry.size;
    return intact && !file.fail();
}

bool extractEntry(unzFile archive, const Entry& entry, const std::string& staging)
{
    const std::string target = staging + entry.name;
    return entry.name.ends_with('/') ? createOpenFolder(target) : extractFile(archive, entry, target);
}

/// Everything but the marker in the archive's order, then the marker, then the stamp.
bool extractAll(unzFile archive, const std::string& staging, const std::string& folder, int version)
{
    const std::string markerName = folder + "/" + std::to_string(version) + ".txt";
    std::optional<unz64_file_pos> marker;
    const bool extracted = forEachEntry(archive, [&](const Entry& entry) {
        if (entry.name != markerName)
            return extractEntry(archive, entry, staging);
        marker.emplace();
        return unzGetFilePos64(archive, &*marker) == UNZ_OK;
    });
    // Without the marker the game would never take it for this version of the pack, though it took the old one's place.
    if (!extracted || !marker)
        return false;
    const auto entry = unzGoToFilePos64(archive, &*marker) == UNZ_OK ? readEntry(archive) : std::nullopt;
    if (!entry || !extractEntry(archive, *entry, staging))
        return false;
    const std::string unpacked = staging + folder;
    std::error_code error;
    return fs::is_directory(unpacked, error) && std::ofstream(unpacked + "/" + kWholeStamp).good();
}

/// Puts the unpacked folder in the place of the pack's. Should the last step fail, the old folder goes back.
bool swapIn(const fs::path& unpacked, const fs::path& target, const fs::path& replaced)
{
    std::error_code error;
    fs::remove_all(replaced, error);
    if (fs::exists(target, error)) {
        fs::rename(target, replaced, error);
        if (error)
            return false;
    }
    fs::rename(unpacked, target, error);
    if (error) {
        std::error_code ignored;
        fs::rename(replaced, target, ignored);
        return false;
    }
    fs::remove_all(replaced, error);
    return true;
}

/// Held while a pack is unpacked and swapped in. Two unpackings of one pack (the lobby's and an update manager's on its
/// thread) would share its staging folder and could swap in a mix of both, stamped as whole.
std::mutex& installLockOf(const std::string& pack)
{
    static std::mutex guard;
    static std::map<std::string, std::mutex> locks;
    const std::lock_guard lock(guard);
    return locks[fs::path(pack).lexically_normal().string()];
}

/// One step below the base, and none of the hidden names that unpacking uses beside the packs.
bool isFolderName(const std::string& folder)
{
    return !folder.empty() && folder.find_first_of("/\\") == std::string::npos && !folder.starts_with('.');
}

std::string stagingOf(const std::string& base, const std::string& folder)
{
    return base + "." + folder + ".unpacking/";
}

std::string replacedOf(const std::string& base, const std::string& folder)
{
    return base + "." + folder + ".replaced";
}

} // namespace

bool installPack(const std::string& zipFile, const std::string& base, const std::string& folder, int version)
{
    if (!isFolderName(folder))
        return false;
    // Each pack stages apart, so that two packs may be unpacked at once; one pack is unpacked once at a time.
    const std::lock_guard lock(installLockOf(base + folder));
    const std::string staging = stagingOf(base, folder);
    std::error_code error;
    fs::remove_all(staging, error); // what a stopped unpacking left
    if (error || !createOpenFolder(staging))
        return false;

    const Archive archive(unzOpen64(zipFile.c_str()), unzClose);
    const bool installed = archive && isAcceptable(archive.get(), folder) &&
                           extractAll(archive.get(), staging, folder, version) &&
                           swapIn(staging + folder, base + folder, replacedOf(base, folder));
    fs::remove_all(staging, error);
    return installed;
}

void discardLeftovers(const std::string& base, const std::string& folder)
{
    if (!isFolderName(folder))
        return;
    const std::lock_guard lock(installLockOf(base + folder));
    std::error_code ignored;
    fs::remove_all(stagingOf(base, folder), ignored);
    fs::remove_all(replacedOf(base, folder), ignored);
}

bool isPackWhole(const std::string& base, const std::string& folder, int version)
{
    return engine::files::exists(versionMarkerPath(base, folder, version)) &&
           engine::files::exists(base + folder + "/" + kWholeStamp);
}

bool createOpenFolder(const std::string& path)
{
    // Setting the mode afterwards spares clearing the file-creation mask, which all threads share.
    std::error_code error;
    if (fs::create_directory(path, error))
        fs::permissions(path, fs::perms::all, error);
    return fs::is_directory(path, error);
}

std::string versionMarkerPath(const std::string& base, const std::string& folder, int version)
{
    return base + folder + "/" + std::to_string(version) + ".txt";
}
