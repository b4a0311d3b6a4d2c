#pragma once

#include <string>

/// Unpacks a zip file into `folder` (which ends in "/"), in the order of its entries: a folder must be listed before
/// its files. Fails on a damaged archive, on a write error, and on an entry whose name is absolute, has a ".." step or
/// is longer than 512 bytes.
///
/// What was unpacked before a failure stays, except for `versionMarker`: the package itself brings that file, possibly
/// ahead of the rest, and it must not make half a package count as complete.
bool unpackZip(const std::string& zipFile, const std::string& folder, const std::string& versionMarker);

/// Creates one folder that everybody may use. True when it exists afterwards.
bool createOpenFolder(const std::string& path);

/// The file whose presence says that this version of a package is unpacked in base + folder.
std::string versionMarkerPath(const std::string& base, const std::string& folder, int version);
