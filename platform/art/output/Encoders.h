#pragma once

#include "art/paint/Canvas.h"
#include "art/sound/Sound.h"

#include <filesystem>
#include <map>
#include <string>

namespace art {

using Bytes = std::string;
/// Contents by path.
using Files = std::map<std::string, Bytes>;

Bytes encodePng(const Image& image);
Bytes encodeJpeg(const Image& image);
/// `key` is 32 hexadecimal digits.
Bytes encodeEncryptedTexture(const Image& image, const std::string& key);
Bytes encodeMp3(Samples samples);
/// Lists each folder before its files. The same files always give the same archive.
void writeZip(const std::filesystem::path& archive, const Files& files);
/// The files of an archive; none when it cannot be opened.
Files readZip(const std::filesystem::path& archive);

} // namespace art
