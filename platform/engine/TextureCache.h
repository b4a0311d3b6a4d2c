#pragma once

#include "engine/Scheduler.h"
#include "engine/Texture.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

/// Loads each picture file once and keeps its texture. Formats are told by content, and pictures in the encrypted
/// container are opened with the key given to `setKey`.
class TextureCache {
public:
    static TextureCache& get();
    TextureCache();
    ~TextureCache();

    /// Null, and reported, when the file is missing or damaged.
    Texture* load(const std::string& file);
    /// Reads the file on the loader thread. `done` always runs, in a later frame and in the order asked, also for a
    /// file that is cached or missing (then with null). Wrap it in `guarded` or `retaining`.
    void loadAsync(const std::string& file, std::function<void(Texture*)> done);
    /// Makes a texture of a picture file's bytes and keeps it under `name`, in place of any other. Null, and not
    /// reported, when they are no picture.
    Texture* loadBytes(const std::string& name, std::string bytes);
    /// Null when it is not loaded.
    Texture* find(const std::string& file) const;

    /// Whatever shows a forgotten texture keeps it; the next `load` reads the file again.
    void forget(const std::string& file);
    void forgetUnused();

    /// The four parts of the 128-bit key, first part first.
    using Key = std::array<std::uint32_t, 4>;
    void setKey(const Key& key) { key_ = key; }

    bool isLoading() const { return !pending_.empty(); }
    /// Blocks until the loader thread is idle, so that the next frame calls back for every load asked so far.
    void waitForLoader();

private:
    struct Picture;
    struct PendingLoad;
    class Loader;

    Texture* keep(const std::string& name, Picture picture);
    void deliverLoads();

    std::unordered_map<std::string, Ref<Texture>> textures_;
    Key key_{};
    std::deque<std::unique_ptr<PendingLoad>> pending_;
    std::unique_ptr<Loader> loader_;
    Timer delivery_;
};

} // namespace engine
