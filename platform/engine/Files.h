#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Finds, reads and writes files. A relative name is looked up in the search paths and then among the shipped assets;
/// an absolute one is taken as it is. Any thread may call these functions, and none of them throws or logs.
namespace engine::files {

/// Called by the host before the game starts. Creates the writable folder and forgets earlier search paths.
void setFolders(std::string_view assets, std::string_view writable);

/// The folder of the shipped files, ending in "/".
std::string assetsPath();

/// The folder that the app may write to, ending in "/".
std::string writablePath();

/// Makes `folder` the first place in which relative names are looked up.
void prependSearchPath(std::string_view folder);

/// The full path of the file that `name` stands for, or `name` itself when there is no such file.
std::string fullPath(std::string_view name);

bool exists(std::string_view name);

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> read(std::string_view name);

/// Replaces the file at `path` in one step, so that a kill at any moment leaves the old or the new content. Missing
/// folders are created, and only the file's owner may read it.
bool write(const std::string& path, std::string_view bytes);

/// The path of `name` in the folder that holds `file`: how a sheet, a font or an effect names its picture.
std::string sibling(std::string_view file, std::string_view name);

} // namespace engine::files
