/*
 * Makes textures from a painter or a finished image and keeps a running sum of the bytes they
 * stand for, added on construction and taken off on destruction.
 */
#include "engine/Texture.h"

#include "engine/Device.h"

namespace engine {
namespace {

std::atomic<std::size_t> bytesInAll = 0;

std::size_t bytesFor(Size size)
{
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * sizeof(Color);
}

} // namespace

Texture* Texture::create(Size size, Painter painter, std::string name)
{
    return make<Texture>(size, std::move(painter), std::move(name));
}

Texture* Texture::create(Image image, std::string name)
{
    // Read before the image is moved into the painter.
    const Size size = image.size();
    // The painter returns a copy and keeps its own image, so it can paint again.
    return create(
        size, [image = std::move(image)] { return image; }, std::move(name));
}

Texture::Texture(Size size, Painter painter, std::string name)
    : size_(size), painter_(std::move(painter)), name_(std::move(name))
{
    bytesInAll += bytesFor(size_);
}

Texture::~Texture()
{
    bytesInAll -= bytesFor(size_);
    Device::discard(*this);
}

std::size_t Texture::totalBytes()
{
    return bytesInAll;
}

} // namespace engine
