/*
 * Turns finished images, sounds and sets of files into the bytes of PNG, JPEG, encrypted texture,
 * MP3 and zip files, and reads zips back. Encoders return their result in memory, and only
 * writeZip touches the disk. The encrypted texture is built on encodePng. Output is kept
 * repeatable: the cipher's counter comes from the content and the zip entries carry a fixed date.
 * Failures that are detected here are thrown as exceptions with short texts.
 */
#include "art/output/Encoders.h"

#include "art/sound/Track.h"

#include <cstdio>

#include <jpeglib.h>
#include <lame/lame.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <png.h>

#include <algorithm>
#include <set>

namespace art {
namespace {

constexpr int kJpegQuality = 90;
constexpr int kMp3Kilobits = 64;
/// Leaves room for the overshoot of MP3 coding.
constexpr float kLoudestSample = 0.8f;
constexpr std::size_t kCipherBlock = 16;

unsigned char* bytesOf(Bytes& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Cairo stores colours already multiplied by alpha, while PNG wants them plain, so this divides it
// out again with rounding. A channel of 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128. Alpha
// 0 would divide by zero and 255 changes nothing, so both are skipped.
std::vector<Pixel> withStraightAlpha(const Image& image)
{
    std::vector<Pixel> pixels(image.pixels().begin(), image.pixels().end());
    for (Pixel& pixel : pixels)
        if (pixel.a != 0 && pixel.a != 255)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
    return pixels;
}

Bytes parseKey(const std::string& digits)
{
    // Checked before the conversion, so that stoi below sees nothing but pairs of digits. Two
    // digits make one byte, which gives the 16 bytes of an AES-128 key.
    if (digits.size() != 2 * kCipherBlock || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::runtime_error("the texture key must be 32 hexadecimal digits");
    Bytes key;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        key += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return key;
}

} // namespace

Bytes encodePng(const Image& image)
{
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, png_size_t size) {
        static_cast<Bytes*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(data), size);
    };
    // Output goes straight into the string, so there is nothing to flush.
    png_set_write_fn(png, &file, append, [](png_structp) {});
    // Several times faster than the defaults, for files a quarter larger.
    png_set_compression_level(png, 1);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Pixels lie in memory as blue, green, red, alpha, while the header says RGBA; libpng swaps
    // them while writing. Without this, red and blue would change places.
    png_set_bgr(png);
    const std::vector<Pixel> pixels = withStraightAlpha(image);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, &pixels[y * image.width()].b);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

Bytes encodeJpeg(const Image& image)
{
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows. The pointer and size are
    // final only after jpeg_finish_compress, and freeing the buffer is left to the caller.
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = image.width();
    jpeg.image_height = image.height();
    jpeg.input_components = sizeof(Pixel);
    // The fourth byte is ignored, so alpha is dropped. As colours are multiplied by alpha,
    // transparent parts look as if laid over black.
    jpeg.in_color_space = JCS_EXT_BGRX;
    // Must follow the input colour space, from which the defaults are derived.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW line = &image.pixels()[jpeg.next_scanline * jpeg.image_width].b;
        jpeg_write_scanlines(&jpeg, &line, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    Bytes file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

Bytes encodeEncryptedTexture(const Image& image, const std::string& key)
{
    Bytes secret = parseKey(key), content = encodePng(image);
    // A counter taken from the content differs between textures, yet keeps the build repeatable.
    Bytes counter(SHA256_DIGEST_LENGTH, 0);
    // Hashed before the encryption below overwrites content in place. Of the 32 bytes of the
    // digest the first 16 serve as the counter.
    SHA256(bytesOf(content), content.size(), bytesOf(counter));
    counter.resize(kCipherBlock);

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int size = static_cast<int>(content.size());
    if (!EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_ctr(), nullptr, bytesOf(secret), bytesOf(counter)) ||
        !EVP_EncryptUpdate(cipher.get(), bytesOf(content), &size, bytesOf(content), size))
        throw std::runtime_error("cannot be encrypted");
    // The counter travels in the file because decryption needs it. Counter mode adds no padding,
    // so a PNG of 1000 bytes gives 4 + 16 + 1000 = 1020.
    return "VTEX" + counter + content;
}

Bytes encodeMp3(Samples samples)
{
    if (samples.empty())
        throw std::runtime_error("is silent");
    // Only sounds that are too loud are scaled; a peak of 1.6 halves every sample, and quieter
    // sounds keep their level.
    if (const float peak = peakOf(samples); peak > kLoudestSample)
        samples = amplified(std::move(samples), kLoudestSample / peak);

    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), kMp3Kilobits);
    lame_set_quality(lame.get(), 7);
    lame_init_params(lame.get());

    // LAME needs room for the worst case, a quarter more bytes than samples, plus a reserve that
    // also serves the flush: 40000 samples get 66384 bytes.
    const int count = static_cast<int>(samples.size()), room = count * 5 / 4 + 16384;
    Bytes file(room, 0);
    const int size = lame_encode_buffer_ieee_float(lame.get(), samples.data(), nullptr, count, bytesOf(file), room);
    if (size < 0)
        throw std::runtime_error("cannot be encoded");
    // The flush appends the last frames behind the first size bytes, and the buffer is then cut to
    // what was used. The tag comes after it, as its totals are known only once everything is
    // encoded.
    file.resize(size + lame_encode_flush(lame.get(), bytesOf(file) + size, room - size));
    // The first frame tells the player how much padding to drop, without which a loop would stutter.
    lame_get_lametag_frame(lame.get(), bytesOf(file), file.size());
    return file;
}

void writeZip(const std::filesystem::path& archive, const Files& files)
{
    // Adds an entry for each folder on the way: "a/b/c.png" brings "a/" and "a/b/". Repeats are
    // ignored by the map, whose order puts a folder before its contents, since a prefix sorts
    // first.
    Files entries = files;
    for (const auto& [path, content] : files)
        for (auto slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
            entries.emplace(path.substr(0, slash + 1), "");

    const zipFile zip = zipOpen(archive.c_str(), APPEND_STATUS_CREATE);
    // The same date for each entry, because the current time would make every archive different.
    const zip_fileinfo dated{.tmz_date = {.tm_mday = 1, .tm_year = 2020}};
    const bool written =
        zip && std::ranges::all_of(entries, [&](const auto& entry) {
            const auto& [path, content] = entry;
            // Only the text formats are deflated. The rest is stored, as compressed or encrypted
            // content would hardly shrink.
            const int method = path.ends_with(".plist") || path.ends_with(".fnt") ? Z_DEFLATED : 0;
            return zipOpenNewFileInZip(zip, path.c_str(), &dated, nullptr, 0, nullptr, 0, nullptr, method, 1) ==
                       ZIP_OK &&
                   zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
                   zipCloseFileInZip(zip) == ZIP_OK;
        });
    // Closing comes first in the condition, so that it also happens after a failed entry. An
    // archive that could not be opened fails here too.
    if (zipClose(zip, nullptr) != ZIP_OK || !written)
        throw std::runtime_error("cannot write " + archive.string());
}

Files readZip(const std::filesystem::path& archive)
{
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen(archive.c_str()), unzClose);
    Files files;
    // With an archive that did not open, the first call reports an error, so the loop is skipped
    // and the result is empty.
    for (int status = unzGoToFirstFile(zip.get()); status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        // One byte is held back so that the path always ends in a zero.
        char path[512] = {};
        unz_file_info info{};
        unzGetCurrentFileInfo(zip.get(), &info, path, sizeof path - 1, nullptr, 0, nullptr, 0);
        // The content is sized from the entry's header, and a read that yields any other length is
        // an error. Folder entries come back too, as paths ending in a slash with empty content.
        Bytes& content = files[path] = Bytes(info.uncompressed_size, '\0');
        if (unzOpenCurrentFile(zip.get()) != UNZ_OK ||
            unzReadCurrentFile(zip.get(), content.data(), content.size()) != std::ssize(content))
            throw std::runtime_error("cannot read " + archive.string());
    }
    return files;
}

} // namespace art
