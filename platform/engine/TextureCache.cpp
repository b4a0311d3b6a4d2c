/*
 * Turns picture files into textures and keeps them by name. A file is read, unwrapped if it is in
 * the container, and parsed into a `Picture`, which `keep` moves into the painter of a new
 * texture. `load` does this at once; `loadAsync` leaves reading and parsing to the loader thread
 * and queues a `PendingLoad`, which `deliverLoads` later completes from a timer. The table of
 * textures and the queue are touched only outside the loader's jobs, which work on copies of the
 * file name and key.
 */
#include "engine/TextureCache.h"

#include "engine/Files.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include <SDL_thread.h>
#include <openssl/evp.h>

#include <condition_variable>
#include <future>
#include <thread>

namespace engine {
namespace {

using namespace std::string_view_literals;

/// The PNG file inside the encrypted container (see docs/asset-formats.md); any other file as it is.
std::string unwrap(std::string file, const TextureCache::Key& key)
{
    constexpr auto kMagic = "VTEX"sv;
    // The mark is followed by 16 bytes of initial counter, so the sealed data starts at byte 20.
    constexpr std::size_t kHeaderSize = kMagic.size() + 16;
    if (!file.starts_with(kMagic) || file.size() < kHeaderSize)
        return file;

    std::array<unsigned char, 16> keyBytes{};
    // Takes the highest byte of a part first: byte 0 is `key[0] >> 24`, byte 5 is `key[1] >> 16`.
    for (std::size_t i = 0; i < keyBytes.size(); ++i)
        keyBytes[i] = static_cast<unsigned char>(key[i / 4] >> (24 - 8 * (i % 4)));

    const auto* sealed = reinterpret_cast<const unsigned char*>(file.data());
    std::string plain(file.size() - kHeaderSize, '\0');
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    int written = 0;
    // CTR mode keeps the length and has no padding, so one update yields the whole file and no
    // final call is needed.
    const bool opened =
        EVP_DecryptInit_ex(cipher.get(), EVP_aes_128_ctr(), nullptr, keyBytes.data(), sealed + kMagic.size()) &&
        EVP_DecryptUpdate(cipher.get(), reinterpret_cast<unsigned char*>(plain.data()), &written, sealed + kHeaderSize,
                          static_cast<int>(plain.size()));
    return opened ? plain : std::string();
}

/// The size that a complete PNG file declares, found without decoding it.
std::optional<Size> declaredPngSize(std::string_view file)
{
    // Signature, chunk length 13 and chunk type make 16 bytes, so the width is at 16 and the
    // height at 20. The `sv` suffix keeps the zero bytes inside the literal.
    constexpr auto kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr auto kEnd = "IEND\xae\x42\x60\x82"sv;
    // Start and end cannot overlap, so a file that passes has at least 16 + 8 = 24 bytes and both
    // numbers can be read.
    if (!file.starts_with(kStart) || !file.ends_with(kEnd))
        return std::nullopt;
    const auto numberAt = [&](std::size_t offset) {
        std::uint32_t number = 0;
        // Highest byte first: 0, 0, 2, 0 gives 512. The cast keeps bytes from 0x80 up from turning
        // negative and filling the higher bits.
        for (const char byte : file.substr(offset, 4))
            number = number << 8 | static_cast<unsigned char>(byte);
        return number;
    };
    return Size(numberAt(kStart.size()), numberAt(kStart.size() + 4));
}

} // namespace

/// A picture file in memory, decoded unless that can wait. The bytes stay, for when the GL context is lost.
struct TextureCache::Picture {
    // Decoding waits only for a PNG whose start and end are in place. Other content is decoded
    // here even if `decodeNow` is false, since its size is not known otherwise.
    static std::optional<Picture> parse(std::string bytes, bool decodeNow)
    {
        if (const auto size = decodeNow ? std::nullopt : declaredPngSize(bytes))
            return Picture{std::move(bytes), *size, std::nullopt};
        auto image = Image::decode(bytes);
        if (!image)
            return std::nullopt;
        return Picture{std::move(bytes), image->size(), std::move(image)};
    }

    static std::optional<Picture> read(const std::string& file, const Key& key, bool decodeNow)
    {
        auto bytes = files::read(file);
        return bytes ? parse(unwrap(std::move(*bytes), key), decodeNow) : std::nullopt;
    }

    // The first call hands over the image decoded by `parse`, if there is one; later calls decode
    // the kept bytes again.
    std::optional<Image> takeImage() { return image ? std::exchange(image, std::nullopt) : Image::decode(bytes); }

    std::string bytes;
    Size size;
    std::optional<Image> image;
};

struct TextureCache::PendingLoad {
    std::string file;
    std::function<void(Texture*)> done;
    unsigned long frameAsked = 0;
    // Holds the texture until delivery, even if it is forgotten in between.
    Ref<Texture> cached;
    std::future<std::optional<Picture>> picture; // only when it was not cached
};

/// The thread that reads and decodes pictures, one after another.
class TextureCache::Loader {
public:
    using Job = std::packaged_task<std::optional<Picture>()>;

    auto submit(Job job)
    {
        // The future must be taken before the job is moved into the queue.
        auto result = job.get_future();
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        wake_.notify_one();
        return result;
    }

private:
    void work(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex_);
        // The wait also returns true when a stop is requested while jobs are queued, hence the
        // second check: those jobs are then left undone.
        while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // Unlocked while the job runs, so `submit` does not wait for a picture to be decoded.
            lock.unlock();
            job();
            lock.lock();
        }
        // A damaged picture leaves an error text behind, which SDL frees by itself only on threads that it started.
        SDL_TLSCleanup();
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    // Declared last: the thread starts when the mutex and queue exist, and is stopped and joined
    // before they are destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

TextureCache& TextureCache::get()
{
    return service<TextureCache>();
}

TextureCache::TextureCache() = default;
// Defined here because the owning pointers need the complete `PendingLoad` and `Loader` to delete
// them.
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& file)
{
    if (Texture* cached = find(file))
        return cached;
    if (auto picture = Picture::read(file, key_, Renderer::isRasterising()))
        return keep(file, std::move(*picture));
    reportMissing(AssetKind::Picture, file);
    return nullptr;
}

void TextureCache::loadAsync(const std::string& file, std::function<void(Texture*)> done)
{
    // The frame is noted so that even a cached texture is not delivered within the frame that
    // asked.
    auto load = std::make_unique<PendingLoad>(PendingLoad{file, std::move(done), Scheduler::get().frame(), find(file)});
    if (!load->cached) {
        if (!loader_)
            loader_ = std::make_unique<Loader>();
        // Key and decoding mode are captured on the calling thread, so a later `setKey` does not
        // affect a job already queued.
        load->picture = loader_->submit(Loader::Job(
            [file, key = key_, decodeNow = Renderer::isRasterising()] { return Picture::read(file, key, decodeNow); }));
    }
    pending_.push_back(std::move(load));
    if (!delivery_.isRunning())
        delivery_.start(0, [this](float) { deliverLoads(); });
}

Texture* TextureCache::loadBytes(const std::string& name, std::string bytes)
{
    // Decodes at once, so that damaged bytes answer null here and not only when the texture is
    // painted.
    auto picture = Picture::parse(std::move(bytes), true);
    return picture ? keep(name, std::move(*picture)) : nullptr;
}

Texture* TextureCache::find(const std::string& file) const
{
    const auto entry = textures_.find(file);
    return entry != textures_.end() ? entry->second.get() : nullptr;
}

void TextureCache::forget(const std::string& file)
{
    textures_.erase(file);
}

void TextureCache::forgetUnused()
{
    // A count of 1 is the table's own reference, so nothing else holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::waitForLoader()
{
    for (const auto& load : pending_) {
        if (!load->cached)
            load->picture.wait();
    }
}

Texture* TextureCache::keep(const std::string& name, Picture picture)
{
    const Size size = picture.size;
    // The painter owns the picture and is mutable because `takeImage` gives the decoded image
    // away. Where decoding was put off, damage shows up only here: it is reported and an empty
    // image painted.
    auto paint = [name, picture = std::move(picture)]() mutable {
        auto image = picture.takeImage();
        if (!image)
            reportMissing(AssetKind::Picture, name);
        return std::move(image).value_or(Image());
    };
    return textures_[name] = Texture::create(size, std::move(paint), name);
}

void TextureCache::deliverLoads()
{
    // The frame is read once, so a load that a callback asks for during this delivery is not yet
    // due.
    const auto isDue = [frame = Scheduler::get().frame()](const PendingLoad& load) {
        return load.frameAsked != frame &&
               (load.cached || load.picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    };
    // Looks only at the front: a slow file holds back ready ones behind it, which keeps the order
    // asked.
    while (!pending_.empty() && isDue(*pending_.front())) {
        const auto load = std::move(pending_.front());
        // Removed before `done` runs, since that may call `loadAsync` and change the queue.
        pending_.pop_front();
        // When two loads of one file were queued before either was delivered, the second finds the
        // texture kept by the first and its own picture is dropped.
        Texture* texture = load->cached ? load->cached.get() : find(load->file);
        if (!texture) {
            if (auto picture = load->picture.get())
                texture = keep(load->file, std::move(*picture));
            else
                reportMissing(AssetKind::Picture, load->file);
        }
        if (load->done)
            load->done(texture);
    }
    // Checked after the callbacks, so the timer goes on for loads that they added.
    if (pending_.empty())
        delivery_.stop();
}

} // namespace engine
