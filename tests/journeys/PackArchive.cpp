/*
 * Turns folders and zip files into plain values that a journey can compare, change and write back.
 * Entries read from a pack can be altered in memory and packed again, and the tree of a folder can
 * be taken before and after an installation. Archives pass through minizip, which works on files,
 * so packing goes by way of a temporary file.
 */
#include "journeys/PackArchive.h"

#include "engine/Files.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <unistd.h>

#include <atomic>

namespace fs = std::filesystem;

namespace pack_archive {

Tree treeOf(const fs::path& top)
{
    Tree tree;
    if (!fs::exists(top))
        return tree;
    // Keys are relative to `top`, so the trees of two different folders can be compared directly.
    // A missing folder gives the same empty tree as an empty one.
    for (const auto& entry : fs::recursive_directory_iterator(top))
        tree[entry.path().lexically_relative(top)] =
            entry.is_regular_file() ? *engine::files::read(entry.path().string()) : "/";
    return tree;
}

std::vector<Entry> entriesOf(const fs::path& zip)
{
    std::vector<Entry> entries;
    unzFile archive = unzOpen(zip.c_str());
    // An archive that cannot be opened fails this first step too, and the answer is then an empty
    // list.
    for (int more = unzGoToFirstFile(archive); more == UNZ_OK; more = unzGoToNextFile(archive)) {
        unz_file_info info;
        std::string name(512, '\0');
        unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
        name.resize(info.size_filename);
        std::string content(info.uncompressed_size, '\0');
        unzOpenCurrentFile(archive);
        unzReadCurrentFile(archive, content.data(), static_cast<unsigned>(content.size()));
        unzCloseCurrentFile(archive);
        entries.push_back({name, content});
    }
    unzClose(archive);
    return entries;
}

std::string zipOf(const std::vector<Entry>& entries, std::uint64_t zeros, const std::string& zerosEntry)
{
    // Archives may be made on several threads at once.
    static std::atomic<int> made = 0;
    // The process id keeps journeys in separate processes apart, and the counter those on separate
    // threads.
    const fs::path path =
        fs::temp_directory_path() / ("pack-" + std::to_string(getpid()) + "-" + std::to_string(++made) + ".zip");
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const Entry& entry : entries) {
        zipOpenNewFileInZip(archive, entry.name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(archive, entry.content.data(), static_cast<unsigned>(entry.content.size()));
        zipCloseFileInZip(archive);
    }
    if (zeros > 0) {
        const std::string megabyte(1 << 20, '\0');
        zipOpenNewFileInZip(archive, zerosEntry.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 1);
        // Zeros go out in blocks of 1048576 bytes: a request for 3145728 writes three, without
        // ever holding them all in memory.
        for (std::uint64_t written = 0; written < zeros; written += megabyte.size())
            zipWriteInFileInZip(archive, megabyte.data(), static_cast<unsigned>(megabyte.size()));
        zipCloseFileInZip(archive);
    }
    // Closing writes the zip's central directory, so the bytes may be read only after it.
    zipClose(archive, nullptr);
    std::string bytes = *engine::files::read(path.string());
    fs::remove(path);
    return bytes;
}

} // namespace pack_archive
