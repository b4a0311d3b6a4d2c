#pragma once

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Object.h"

#include <functional>
#include <string>

namespace engine {

/// A picture on the graphics card. It knows how to paint its pixels and does so only when it is first rasterised, and
/// again after the GL context was lost, so frames that are not rasterised cost no decoding, text layout or upload.
class Texture : public Object {
public:
    using Painter = std::function<Image()>;

    /// `size` is in design points; the image painted may have any resolution.
    static Texture* create(Size size, Painter painter, std::string name = {});
    static Texture* create(Image image, std::string name = {});

    Texture(Size size, Painter painter, std::string name);
    ~Texture() override;

    Size size() const { return size_; }
    /// The file it came from, as it was asked for.
    const std::string& name() const { return name_; }

    /// What all living textures take on the graphics card once drawn, in bytes.
    static std::size_t totalBytes();

private:
    friend class Device;

    Size size_;
    Painter painter_;
    std::string name_;
    unsigned handle_ = 0;
    unsigned context_ = 0; // which GL context `handle_` belongs to
};

} // namespace engine
