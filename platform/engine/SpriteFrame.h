#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

/// A named part of a texture, which it retains: what a sprite shows.
class SpriteFrame : public Object {
public:
    /// The frame of that name in the loaded sheets or else the picture file. Null, and reported, when neither exists.
    static SpriteFrame* named(const std::string& picture);
    /// The whole of a picture file. Null, and reported, when it is missing.
    static SpriteFrame* fromFile(const std::string& file);
    /// The whole texture, or the `region` counted from its top left corner. Null for a null texture.
    static SpriteFrame* create(Texture* texture);
    static SpriteFrame* create(Texture* texture, Rect region);

    SpriteFrame(std::string name, Texture* texture, Rect region);

    const std::string& name() const { return name_; }
    Texture* texture() const { return texture_; }
    const Rect& region() const { return region_; }
    /// `region` as fractions of the texture, for `Renderer::drawQuad`.
    const Rect& uv() const { return uv_; }
    Size size() const { return region_.size(); }

private:
    Ref<Texture> texture_;
    Rect region_;
    Rect uv_;
    std::string name_;
};

/// The pictures of an animation, in order.
using Frames = std::vector<Ref<SpriteFrame>>;

/// The pictures (frames or files) named by a printf pattern and the numbers `first` to `last`, counting either way:
/// `frames("hot_lamp_%d.png", 1, 13)`. Missing ones are reported and left out.
Frames frames(const std::string& pattern, int first, int last);
Frames frames(const std::vector<std::string>& pictures);

/// The frames of the sheets loaded, by name. Names recur between games: the sheet added last wins, also when it had
/// been added before.
class SpriteFrameCache {
public:
    static SpriteFrameCache& get();

    /// Without `textureFile`, the sheet's picture is the one that the list names. False, and reported, when either is
    /// missing or damaged.
    bool addSheet(const std::string& listFile, const std::string& textureFile = {});
    void removeSheet(const std::string& listFile);
    /// Removes the sheets of which no frame is in use.
    void removeUnusedSheets();

    /// Null when no sheet has it; `frame` also reports that.
    SpriteFrame* find(const std::string& name) const;
    SpriteFrame* frame(const std::string& name) const;

private:
    struct Sheet {
        std::string listFile;
        Frames frames;
    };

    void index(const Sheet& sheet);
    void reindex();

    std::vector<Sheet> sheets_; // oldest first
    std::unordered_map<std::string, SpriteFrame*> byName_;
};

/// Short for `SpriteFrameCache::get().addSheet(...)`.
bool loadSheet(const std::string& listFile, const std::string& textureFile = {});

} // namespace engine
