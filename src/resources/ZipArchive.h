#pragma once

#include <cstdint>
#include <string>

/// What a pack may unpack to, well above the largest that the game has. An archive that says it holds more is refused
/// before anything is written.
constexpr std::uint64_t kLargestUnpackedPack = std::uint64_t{256} << 20;

/// Unpacks the pack `folder` from a zip file into base + folder (base ends in "/"), whole or not at all. The archive
/// is unpacked apart, in a staging folder of the pack's own, with the version marker written last; only then does the
/// unpacked folder take the place of the pack's, in one step, so that a stop at any moment leaves the old folder or
/// the new one.
///
/// Refuses, leaving the pack's folder and every other as they were: a damaged archive, a write error, an archive that
/// would unpack to more than `kLargestUnpackedPack` or that lacks this version's marker, and an entry that lies outside
/// the pack's folder or whose name is longer than 512 bytes. A folder must be listed before its files.
bool installPack(const std::string& zipFile, const std::string& base, const std::string& folder, int version);

/// Removes what an unpacking of the pack `folder` that was stopped midway (a crash, a closed app) left beside it in
/// base, so that it takes no space. The next unpacking removes it too, but only after its download.
void discardLeftovers(const std::string& base, const std::string& folder);

/// Whether base + folder holds this version of a pack, unpacked whole. Files that another unpacking left, stopped
/// midway, never count, even with the marker among them.
bool isPackWhole(const std::string& base, const std::string& folder, int version);

/// Creates one folder that everybody may use. True when it exists afterwards.
bool createOpenFolder(const std::string& path);

/// The file whose presence says that this version of a package is unpacked in base + folder. The package brings it.
std::string versionMarkerPath(const std::string& base, const std::string& folder, int version);
