/*
 * Turns inventory entries into files on disk for one theme, or into a single picture for looking
 * them over. `generate` writes loose entries straight away and only collects the names of packs;
 * `writePack` then builds each archive in one go, with `filesOfAll` making its contents. Both put
 * files in place through `replaceFile`, so a reader finds the old file or the new one, but not
 * half of one. The contact sheet takes another path: `picturesOf` chooses what to show, `exhibit`
 * labels it, and `packAtlas` joins the cards.
 */
#include "art/output/Generator.h"

#include "art/output/Atlas.h"
#include "art/output/Formats.h"
#include "art/paint/Shapes.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <deque>
#include <fstream>
#include <future>
#include <thread>

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVersionMarker = "1.txt";

// `write` fills a draft beside the target, which keeps the rename within one folder, where it
// replaces the old file in one step. The process id in the name keeps simultaneous runs off each
// other's drafts. If `write` throws, the target stays as it was.
void replaceFile(const fs::path& file, const std::function<void(const fs::path&)>& write)
{
    fs::create_directories(fs::absolute(file).parent_path());
    const fs::path draft = file.string() + '.' + std::to_string(getpid());
    write(draft);
    fs::rename(draft, file);
}

void writeFile(const fs::path& file, const Bytes& content)
{
    replaceFile(file, [&](const fs::path& draft) {
        // The flush brings a failed write to light before the rename; the stream's destructor
        // would swallow it.
        if (!(std::ofstream(draft, std::ios::binary) << content << std::flush))
            throw std::runtime_error("cannot write " + file.string());
    });
}

/// Keeps other runs of artgen waiting while it lives.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
    {
        fs::create_directories(folder);
        descriptor_ = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        // Waits until the lock is free. If `open` failed, the descriptor is -1 and `flock` fails
        // too, so one check covers both.
        if (flock(descriptor_, LOCK_EX) != 0)
            throw std::runtime_error("cannot lock " + folder.string());
    }
    ~FolderLock() { close(descriptor_); }

private:
    int descriptor_;
};

/// Sounds are made on every core, for a pack may hold a hundred spoken calls. Pictures share one typesetter, and wait.
Files filesOfAll(const std::vector<const Entry*>& entries, const std::string& textureKey)
{
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
    Files files;
    std::deque<std::future<Files>> underWay;
    const auto collectDownTo = [&](std::size_t count) {
        // The oldest is taken first, so results merge in the order of the entries. `get` runs a
        // deferred picture here, on the calling thread, and rethrows whatever an entry threw.
        for (; underWay.size() > count; underWay.pop_front())
            files.merge(underWay.front().get());
    };
    for (const Entry* entry : entries) {
        const auto policy = std::holds_alternative<Sound>(entry->content) ? std::launch::async : std::launch::deferred;
        underWay.push_back(std::async(policy, [&, entry] { return filesOf(*entry, textureKey); }));
        // With 8 cores, the ninth entry makes the loop wait for the first.
        collectDownTo(cores);
    }
    collectDownTo(0);
    return files;
}

void writePack(const Inventory& inventory, const std::string& theme, const std::string& pack, const Settings& settings)
{
    std::vector<const Entry*> own;
    bool isShared = false;
    for (const Entry& entry : inventory.entries) {
        // An entry that belongs to several themes counts as this theme's own. Only one that lacks
        // the theme makes the pack shared.
        if (entry.pack() == pack && entry.themes.contains(theme))
            own.push_back(&entry);
        else if (entry.pack() == pack)
            isShared = true;
    }
    Files files = filesOfAll(own, settings.textureKey);
    files.emplace(pack + '/' + kVersionMarker, pack + '\n');

    const fs::path archive = settings.packs / (pack + ".zip");
    // Taken after the slow rendering but before the archive is read, and held until the new one is
    // in place. Otherwise two themes could start from the same old archive, and the later rename
    // would drop the other's files.
    const FolderLock lock(settings.packs);
    // The new files are in the map already, so merging only fills in paths that it lacks. An
    // unshared pack is built afresh, without leftovers.
    if (isShared)
        files.merge(readZip(archive));
    replaceFile(archive, [&](const fs::path& draft) { writeZip(draft, files); });
}

std::vector<Picture> picturesOf(const Entry& entry)
{
    if (const auto* picture = std::get_if<Picture>(&entry.content))
        return {*picture};
    if (const auto* sheet = std::get_if<SpriteSheet>(&entry.content))
        return sheet->frames;
    if (const auto* font = std::get_if<BitmapFont>(&entry.content)) {
        const int size = static_cast<int>(font->lettering.size);
        return {{font->texture, {size * 8, size * 2}, text("Win $1,250", font->lettering), entry.where}};
    }
    return {};
}

/// A picture over its name, large ones at half their size.
Image exhibit(const Picture& picture)
{
    constexpr int kLabelHeight = 18, kLetterWidth = 7, kLarge = 600;
    const Image image = render(picture);
    const double scale = image.width() > kLarge ? 0.5 : 1;
    const int height = static_cast<int>(image.height() * scale);
    // A picture of 800 by 400 is shown at 400 by 200, on a card of 404 by 218, unless its name has
    // more than 57 letters and needs a wider one.
    const Image card(std::max<int>(image.width() * scale, kLetterWidth * picture.name.size()) + 4,
                     height + kLabelHeight);
    card.draw([&](cairo_t* cr) {
        // The label comes before the scaling, so its letters keep their size on halved pictures.
        paragraph(picture.name, 11, kWhite, Align::Left).paint(cr, {0, 1.0 * height, 1000, kLabelHeight});
        cairo_scale(cr, scale, scale);
        fill(0x4b5263).paint(cr, {0, 0, 1.0 * image.width(), 1.0 * image.height()});
        cairo_set_source_surface(cr, image.surface(), 0, 0);
        cairo_paint(cr);
    });
    return card;
}

} // namespace

void generate(const Inventory& inventory, const std::string& theme, const Settings& settings)
{
    std::set<std::string> packs;
    for (const Entry& entry : inventory.entries) {
        if (!entry.themes.contains(theme))
            continue;
        if (entry.address.root == Address::Root::Pack) {
            packs.insert(entry.pack());
            continue;
        }
        const fs::path& root = entry.address.root == Address::Root::Assets ? settings.assets : settings.packs;
        for (const auto& [path, content] : filesOf(entry, settings.textureKey))
            writeFile(root / path, content);
    }
    for (const std::string& pack : packs)
        writePack(inventory, theme, pack, settings);
}

void writeContactSheet(const Inventory& inventory, const std::string& theme, const std::string& filter,
                       const fs::path& file)
{
    // An empty filter is found in every path and so lets all of the theme's pictures through.
    std::vector<Image> cards;
    for (const Entry& entry : inventory.entries)
        for (const Picture& picture : picturesOf(entry))
            if (entry.themes.contains(theme) && (entry.address.path + '/' + picture.name).find(filter) != filter.npos)
                cards.push_back(exhibit(picture));
    const Image sheet = packAtlas(cards).texture;
    sheet.draw([](cairo_t* cr) {
        // The cards are already on the sheet, so the background has to go beneath them.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
        setSource(cr, 0x2b2f3a);
        cairo_paint(cr);
    });
    writeFile(file, encodePng(sheet));
}

} // namespace art
