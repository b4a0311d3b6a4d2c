#pragma once

#include "art/Particles.h"
#include "art/paint/Animations.h"
#include "art/paint/Reels.h"
#include "art/sound/Sound.h"

#include <source_location>

namespace art {

struct Inventory;
using Where = std::source_location;

struct Size {
    int width, height;
};

/// A background that covers a wide window.
inline constexpr Size kScreen{1140, 640};

/// A sprite sheet being filled. Several themes may add frames to the same one.
class Sheet {
public:
    void frame(const std::string& name, Size size, const Art& art, Where where = Where::current()) const;
    /// Frames `first` to `last` of a pattern such as "demon_%d.png" or "glow_%02d.png".
    void frames(const std::string& pattern, int first, int last, Size size, const Animation& animation,
                Where where = Where::current()) const;

    /// One frame for each symbol of a machine.
    void symbols(const std::vector<ReelSymbol>& symbols, Size size, Where where = Where::current()) const;

private:
    friend class Folder;
    Sheet(Inventory& inventory, std::size_t index) : inventory_(&inventory), index_(index) {}

    Inventory* inventory_;
    std::size_t index_;
};

/// Where a file ends up: with the app, in the zip of a resource pack, or beside the packs for the server to offer.
struct Address {
    enum class Root { Assets, Pack, Served } root;
    std::string path;

    auto operator<=>(const Address&) const = default;
};

/// A folder being filled. Names may hold further folders. Each entry remembers its line for error messages.
class Folder {
public:
    Folder folder(const std::string& name) const;

    /// A ".png", ".jpg" or ".pvr" file.
    void picture(const std::string& name, Size size, const Art& art, Where where = Where::current()) const;
    /// Files `first` to `last` of a pattern such as "horse_%d.png".
    void pictures(const std::string& pattern, int first, int last, Size size, const Animation& animation,
                  Where where = Where::current()) const;
    /// `name`.plist, with the texture `name` + `textureType`.
    Sheet sheet(const std::string& name, const std::string& textureType = ".png", Where where = Where::current()) const;
    /// `name`.fnt and its texture, with all printable ASCII and the full-width exclamation mark. Capitals are about 0.7
    /// of `size` high and are centred in a line of 1.2.
    void font(const std::string& name, double size, Lettering lettering = {}, Where where = Where::current()) const;
    /// `name`.plist. Its texture is a picture of the same folder, or a spark of its own if none is named.
    void particles(const std::string& name, const Particles& effect, const std::string& texture = "",
                   Where where = Where::current()) const;
    /// `name`.mp3.
    void sound(const std::string& name, const Sound& sound, Where where = Where::current()) const;

private:
    friend class Catalogue;
    Folder(Inventory& inventory, Address address) : inventory_(&inventory), address_(std::move(address)) {}
    Address addressOf(const std::string& name) const;

    Inventory* inventory_;
    Address address_;
};

/// What a theme writes its entries into.
class Catalogue {
public:
    explicit Catalogue(Inventory& inventory) : inventory_(&inventory) {}

    /// A folder that ships with the app.
    Folder folder(const std::string& path) const;
    /// The folder of a resource pack; it becomes `name`.zip and gets its version marker.
    Folder pack(const std::string& name) const;
    /// The folder from which the local server offers the packs.
    Folder served() const;

private:
    Inventory* inventory_;
};

/// Each file of the catalogue defines one of these, and the theme is named after that file.
struct Theme {
    explicit Theme(void (*describe)(Catalogue&), Where where = Where::current());
    static std::vector<const Theme*>& all();

    std::string name;
    void (*describe)(Catalogue&);
};

} // namespace art
