/*
 * Makes named sprite frames out of textures and finds them again by name. Adding a sheet reads its
 * property list, loads its texture and cuts one frame per list entry. The sheet's Refs keep those
 * frames alive, while the name index holds only plain pointers to them, so the index must be
 * brought up to date whenever sheets come, go or change order. A lookup by picture name tries that
 * index before it turns to files.
 */
#include "engine/SpriteFrame.h"

#include "engine/Files.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

Frames cutSheet(const PropertyList& list, Texture* texture)
{
    Frames cut;
    for (const PropertyList& entry : list["frames"].items()) {
        const Rect region{entry["x"].number(), entry["y"].number(), entry["width"].number(), entry["height"].number()};
        cut.emplace_back(make<SpriteFrame>(entry.key(), texture, region));
    }
    return cut;
}

} // namespace

SpriteFrame* SpriteFrame::named(const std::string& picture)
{
    if (SpriteFrame* frame = SpriteFrameCache::get().find(picture))
        return frame;
    // A name with a folder goes straight to the loader, even if no such file exists, so a missing
    // one is reported there as a file. A bare name is checked first and otherwise reported as a
    // missing frame.
    const bool hasFolder = picture.find('/') != std::string::npos;
    if (hasFolder || TextureCache::get().find(picture) || files::exists(picture))
        return fromFile(picture);
    reportMissing(AssetKind::Frame, picture);
    return nullptr;
}

SpriteFrame* SpriteFrame::fromFile(const std::string& file)
{
    return create(TextureCache::get().load(file));
}

SpriteFrame* SpriteFrame::create(Texture* texture)
{
    return texture ? create(texture, {{}, texture->size()}) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, Rect region)
{
    return texture ? make<SpriteFrame>(texture->name(), texture, region) : nullptr;
}

// The texture must not be null, as its size is read here; both `create` functions check that
// first. In a texture of 128 by 64, the region {64, 0, 32, 32} gets the uv {0.5, 0, 0.25, 0.5}. An
// empty texture leaves `uv_` at its default rather than dividing by zero.
SpriteFrame::SpriteFrame(std::string name, Texture* texture, Rect region)
    : texture_(texture), region_(region), name_(std::move(name))
{
    if (const Size whole = texture->size(); !whole.isEmpty())
        uv_ = {region.x / whole.width, region.y / whole.height, region.width / whole.width,
               region.height / whole.height};
}

Frames frames(const std::string& pattern, int first, int last)
{
    std::vector<std::string> pictures;
    const int step = first <= last ? 1 : -1;
    // Both ends are included: 3 to 1 gives 3, 2, 1, and equal ends give one picture.
    for (int number = first; number != last + step; number += step)
        pictures.push_back(format(pattern.c_str(), number));
    return frames(pictures);
}

Frames frames(const std::vector<std::string>& pictures)
{
    Frames found;
    for (const std::string& picture : pictures) {
        if (SpriteFrame* frame = SpriteFrame::named(picture))
            found.emplace_back(frame);
    }
    return found;
}

SpriteFrameCache& SpriteFrameCache::get()
{
    return service<SpriteFrameCache>();
}

bool SpriteFrameCache::addSheet(const std::string& listFile, const std::string& textureFile)
{
    if (const auto known = std::ranges::find(sheets_, listFile, &Sheet::listFile); known != sheets_.end()) {
        // Moves the known sheet to the end and keeps the order of the others: adding A again to A,
        // B, C gives B, C, A. Indexing it once more lets its names win, without reading any file.
        std::rotate(known, known + 1, sheets_.end());
        index(sheets_.back());
        return true;
    }
    const auto list = PropertyList::load(listFile);
    if (!list || !list->contains("frames")) {
        reportMissing(AssetKind::Sheet, listFile);
        return false;
    }
    Texture* texture = TextureCache::get().load(
        textureFile.empty() ? files::sibling(listFile, (*list)["texture"].text()) : textureFile);
    if (!texture)
        return false;
    // Reached only when both list and texture have loaded, so a failure leaves the sheets and the
    // index as they were.
    sheets_.push_back({listFile, cutSheet(*list, texture)});
    index(sheets_.back());
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& listFile)
{
    std::erase_if(sheets_, [&](const Sheet& sheet) { return sheet.listFile == listFile; });
    // Drops the pointers to the removed frames, and gives names that the sheet had overridden back
    // to an older sheet.
    reindex();
}

void SpriteFrameCache::removeUnusedSheets()
{
    std::erase_if(sheets_, [](const Sheet& sheet) {
        // The sheet's own Ref accounts for the one reference. A sheet without frames counts as
        // unused too.
        return std::ranges::all_of(sheet.frames, [](SpriteFrame* frame) { return frame->referenceCount() == 1; });
    });
    reindex();
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const
{
    const auto entry = byName_.find(name);
    return entry != byName_.end() ? entry->second : nullptr;
}

SpriteFrame* SpriteFrameCache::frame(const std::string& name) const
{
    SpriteFrame* found = find(name);
    if (!found)
        reportMissing(AssetKind::Frame, name);
    return found;
}

void SpriteFrameCache::index(const Sheet& sheet)
{
    // Overwrites a name that is already there, so the sheet indexed last wins; `reindex` relies on
    // this when it goes from oldest to newest.
    for (SpriteFrame* frame : sheet.frames)
        byName_[frame->name()] = frame;
}

void SpriteFrameCache::reindex()
{
    byName_.clear();
    for (const Sheet& sheet : sheets_)
        index(sheet);
}

bool loadSheet(const std::string& listFile, const std::string& textureFile)
{
    return SpriteFrameCache::get().addSheet(listFile, textureFile);
}

} // namespace engine
