#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Reading and writing the zip files of packs, for journeys that serve the game broken and hostile ones, and comparing
/// what lies in a pack's folder.
namespace pack_archive {

struct Entry {
    std::string name;
    std::string content;
};

/// Every file and folder below `top`, with the files' contents; folders read "/".
using Tree = std::map<std::string, std::string>;

Tree treeOf(const std::filesystem::path& top);

/// The entries of a zip file, in its order.
std::vector<Entry> entriesOf(const std::filesystem::path& zip);

/// The entries stored as they are, so that their bytes can be found in the archive, and then, when asked, one entry
/// `zerosEntry` of `zeros` bytes of zeros, compressed.
std::string zipOf(const std::vector<Entry>& entries, std::uint64_t zeros = 0, const std::string& zerosEntry = {});

} // namespace pack_archive
