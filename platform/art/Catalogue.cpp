/*
 * Turns what a theme says about its folders and sheets into entries of one shared Inventory.
 * Catalogue, Folder and Sheet own nothing: each carries a pointer to the inventory, with an
 * address or an entry's index where it needs one, so copies are cheap but must not outlive it. No
 * file is written here; names are joined to addresses, reserved, and stored with the art or sound
 * to be made.
 */
#include "art/Catalogue.h"

#include "art/Inventory.h"
#include "art/paint/Shapes.h"

#include <algorithm>
#include <filesystem>

namespace art {
namespace {

// A texture lies beside its description, which therefore names it without folders: "a/b.png" gives
// "b.png".
std::string fileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename();
}

void eachFrame(const std::string& pattern, int first, int last, const Animation& animation,
               const std::function<void(const std::string&, const Art&)>& add)
{
    for (int number = first; number <= last; ++number) {
        char name[256];
        std::snprintf(name, sizeof name, pattern.c_str(), number);
        // Time starts at 0 and stops one step short of 1, so a looping animation does not show its
        // first moment twice: frames 1 to 7 get 0, 1/7 and so on up to 6/7.
        const double time = 1.0 * (number - first) / (last - first + 1);
        add(name, animation(time));
    }
}

} // namespace

void Sheet::frame(const std::string& name, Size size, const Art& art, Where where) const
{
    // Looked up by index in each call, because a reference into `entries` would dangle once
    // another entry makes the vector grow.
    std::vector<Picture>& frames = std::get<SpriteSheet>(inventory_->entries[index_].content).frames;
    if (const auto earlier = std::ranges::find(frames, name, &Picture::name); earlier != frames.end())
        throw CatalogueError(where, name, "already in this sheet at " + placeOf(earlier->where));
    frames.push_back({name, size, art, where});
}

void Sheet::frames(const std::string& pattern, int first, int last, Size size, const Animation& animation,
                   Where where) const
{
    // `where` is handed on so that an error names the theme's line; the default argument would
    // name this one.
    eachFrame(pattern, first, last, animation,
              [&](const auto& name, const Art& art) { frame(name, size, art, where); });
}

void Sheet::symbols(const std::vector<ReelSymbol>& symbols, Size size, Where where) const
{
    for (const ReelSymbol& symbol : symbols)
        frame(symbol.frame, size, symbol.art, where);
}

Address Folder::addressOf(const std::string& name) const
{
    return {address_.root, std::filesystem::path(address_.path) / name};
}

Folder Folder::folder(const std::string& name) const
{
    return {*inventory_, addressOf(name)};
}

void Folder::picture(const std::string& name, Size size, const Art& art, Where where) const
{
    inventory_->add(addressOf(name), Picture{name, size, art, where}, where);
}

void Folder::pictures(const std::string& pattern, int first, int last, Size size, const Animation& animation,
                      Where where) const
{
    eachFrame(pattern, first, last, animation,
              [&](const auto& name, const Art& art) { picture(name, size, art, where); });
}

Sheet Folder::sheet(const std::string& name, const std::string& textureType, Where where) const
{
    std::vector<Entry>& entries = inventory_->entries;
    const Address address = addressOf(name + ".plist");
    const auto begun = std::ranges::find(entries, address, &Entry::address);
    // A sheet that was begun earlier is shared, and `textureType` then has no effect. If another
    // kind of entry holds the address, the search falls through and `add` throws.
    if (begun != entries.end() && std::holds_alternative<SpriteSheet>(begun->content)) {
        begun->themes.insert(inventory_->currentTheme);
        return {*inventory_, static_cast<std::size_t>(begun - entries.begin())};
    }
    // The texture gets no entry of its own, but its name is reserved.
    inventory_->claim(addressOf(name + textureType), where);
    return {*inventory_, inventory_->add(address, SpriteSheet{fileNameOf(name) + textureType}, where)};
}

void Folder::font(const std::string& name, double size, Lettering lettering, Where where) const
{
    const std::string texture = name + "_glyphs.png";
    lettering.size = size;
    inventory_->add(addressOf(name + ".fnt"), BitmapFont{fileNameOf(texture), lettering}, where);
    inventory_->claim(addressOf(texture), where);
}

void Folder::particles(const std::string& name, const Particles& effect, const std::string& texture, Where where) const
{
    const std::string spark = name + "_spark.png";
    inventory_->add(addressOf(name + ".plist"), ParticleEffect{texture.empty() ? fileNameOf(spark) : texture, effect},
                    where);
    if (texture.empty())
        picture(spark, {48, 48}, halo(kWhite.alpha(0.6)) + sparkle(), where);
}

void Folder::sound(const std::string& name, const Sound& sound, Where where) const
{
    inventory_->add(addressOf(name + ".mp3"), sound, where);
}

Folder Catalogue::folder(const std::string& path) const
{
    return {*inventory_, {Address::Root::Assets, path}};
}

Folder Catalogue::pack(const std::string& name) const
{
    return {*inventory_, {Address::Root::Pack, name}};
}

Folder Catalogue::served() const
{
    return {*inventory_, {Address::Root::Served, ""}};
}

// The default `where` is taken where the theme is defined, so one in Aladdin.cpp is called
// "Aladdin". The list keeps `this`, so a theme has to live as long as the list is used.
Theme::Theme(void (*describe)(Catalogue&), Where where)
    : name(std::filesystem::path(where.file_name()).stem()), describe(describe)
{
    all().push_back(this);
}

std::vector<const Theme*>& Theme::all()
{
    // Built on first use, so the list exists whichever file's theme happens to be constructed
    // first.
    static std::vector<const Theme*> themes;
    return themes;
}

} // namespace art
