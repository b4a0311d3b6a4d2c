/*
 * Turns encoded picture bytes into premultiplied RGBA pixels and writes such pixels out again as a
 * PNG, both by way of SDL surfaces. Each direction loads the codecs first and converts the alpha
 * itself, as the surfaces hold straight alpha.
 */
#include "engine/Image.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL would do this on first use, which is not safe when two threads come first together.
void loadCodecs()
{
    [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

} // namespace

void Image::releaseThreadState()
{
    SDL_TLSCleanup();
}

std::optional<Image> Image::decode(std::string_view bytes)
{
    loadCodecs();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes IMG_Load_RW close the source, whether or not the picture can be read.
    const SdlSurface decoded(source ? IMG_Load_RW(source, SDL_TRUE) : nullptr, SDL_FreeSurface);
    if (!decoded)
        return std::nullopt;
    const SdlSurface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;

    const auto* straight = static_cast<const Color*>(rgba->pixels); // rows of 32-bit pixels have no padding
    Image image{rgba->w, rgba->h, {straight, straight + static_cast<std::size_t>(rgba->w) * rgba->h}};
    for (Color& pixel : image.pixels)
        pixel = pixel.premultiplied();
    return image;
}

bool Image::savePng(const std::string& path) const
{
    loadCodecs();
    std::vector<Color> straight = pixels;
    for (Color& pixel : straight) {
        // Undoes the premultiplying: red 64 at alpha 128 becomes 64 * 255 / 128, about 127. Alpha
        // 0 would divide by zero, and 255 changes nothing.
        if (pixel.a != 0 && pixel.a != 255)
            pixel = {pixel.r * 255 / pixel.a, pixel.g * 255 / pixel.a, pixel.b * 255 / pixel.a, pixel.a};
    }
    // The surface borrows the pixels of `straight`, which therefore has to outlive it.
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
