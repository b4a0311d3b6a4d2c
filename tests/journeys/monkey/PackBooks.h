#pragma once

#include "journeys/PackArchive.h"
#include "journeys/Tour.h"

#include <map>
#include <set>
#include <string>
#include <vector>

/// Sees that every pack on the device is absent or whole. A pack that the game takes for there holds what a clean
/// unpacking of the real archive holds, file for file and byte for byte, and nothing more; beside the packs lie only
/// the last package and what an unpacking stopped midway left, which the game never takes for a pack. And, with the
/// server behaving, a pack that the game lacks can be fetched again and its game opened.
class PackBooks {
public:
    explicit PackBooks(Tour& tour) : tour_(tour) {}

    /// What is amiss with the packs at this moment, one line a pack; empty when all are absent or whole.
    std::vector<std::string> differences();
    /// Fails the test with the differences, if there are any.
    void expectAbsentOrWhole(const std::string& when);
    /// Fetches each of these packs that the game lacks, as a player would, and waits until its game opens.
    void expectFetchable(const std::set<std::string>& packs);

private:
    std::string base() const;
    /// Whether the game takes the pack to be there, and would open its game without fetching it.
    bool isTakenForThere(const std::string& pack) const;
    const pack_archive::Tree& wholeTreeOf(const std::string& pack);
    void fetch(const ListedGame& game);
    void closeDialog();

    Tour& tour_;
    std::map<std::string, pack_archive::Tree> wholeTrees_;
};
