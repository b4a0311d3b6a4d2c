/*
 * Collects the entries of one theme after another, marks each with the theme being described, and
 * refuses a file name that is taken twice, naming both places in the error.
 */
#include "art/Inventory.h"

namespace art {

std::string placeOf(const Where& where)
{
    return std::string(where.file_name()) + ':' + std::to_string(where.line());
}

CatalogueError::CatalogueError(const Where& where, const std::string& name, const std::string& problem)
    : std::runtime_error(placeOf(where) + ": error: " + name + ": " + problem)
{}

std::string Entry::pack() const
{
    // Cut at the first slash: "arthur/test.plist" gives "arthur". Without a slash `find` returns
    // npos and the whole path is the pack.
    return address.root == Address::Root::Pack ? address.path.substr(0, address.path.find('/')) : "";
}

void Inventory::describe(const std::string& theme, const std::function<void(Catalogue&)>& description)
{
    currentTheme = theme;
    Catalogue catalogue(*this);
    description(catalogue);
}

std::size_t Inventory::add(const Address& address, Entry::Content content, const Where& where)
{
    // Claimed first, so that a clash throws before the entry is stored.
    claim(address, where);
    entries.push_back({address, std::move(content), where, {currentTheme}});
    return entries.size() - 1;
}

void Inventory::claim(const Address& address, const Where& where)
{
    if (const auto [earlier, isNew] = claimed.emplace(address, where); !isNew)
        throw CatalogueError(where, address.path, "already made at " + placeOf(earlier->second));
}

} // namespace art
