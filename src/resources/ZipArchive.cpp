#include "resources/ZipArchive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLongestEntryName = 512;
constexpr std::size_t kChunkSize = 8192;

bool staysInside(const fs::path& name)
{
    return name.is_relative() && std::ranges::find(name, "..") == name.end();
}

std::optional<std::string> safeEntryName(unzFile archive)
{
    unz_file_info info;
    std::string name(kLongestEntryName, '\0');
    if (unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename == 0 || info.size_filename > kLongestEntryName)
        return std::nullopt;
    name.resize(info.size_filename);
    if (name.find('\0') != std::string::npos || !staysInside(name))
        return std::nullopt;
    return name;
}

bool extractFile(unzFile archive, const std::string& target)
{
    unz_file_info info;
    if (unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(archive) != UNZ_OK)
        return false;

    std::ofstream file(target, std::ios::binary);
    std::array<char, kChunkSize> chunk;
    uLong written = 0;
    int read = 0;
    while (file && (read = unzReadCurrentFile(archive, chunk.data(), chunk.size())) > 0) {
        file.write(chunk.data(), read);
        written += read;
    }
    file.close();

    // Closing compares the checksum, but only of an entry that was read to its stated size.
    const bool intact = unzCloseCurrentFile(archive) == UNZ_OK && read == 0 && written == info.uncompressed_size;
    return intact && !file.fail();
}

bool extractEntry(unzFile archive, const std::string& folder)
{
    const auto name = safeEntryName(archive);
    if (!name)
        return false;
    return name->ends_with('/') ? createOpenFolder(folder + *name) : extractFile(archive, folder + *name);
}

bool extractAll(const std::string& zipFile, const std::string& folder)
{
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(zipFile.c_str()), unzClose);
    unz_global_info info;
    if (!archive || unzGetGlobalInfo(archive.get(), &info) != UNZ_OK)
        return false;

    for (uLong entry = 0; entry < info.number_entry; ++entry) {
        if (entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK)
            return false;
        if (!extractEntry(archive.get(), folder))
            return false;
    }
    return true;
}

} // namespace

bool unpackZip(const std::string& zipFile, const std::string& folder, const std::string& versionMarker)
{
    if (extractAll(zipFile, folder))
        return true;
    std::error_code ignored;
    fs::remove(versionMarker, ignored);
    return false;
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
