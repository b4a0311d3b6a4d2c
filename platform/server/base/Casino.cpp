/*
 * Fills the gaps in the options, then loads the keys and opens the players' database from the
 * folders that result.
 */
#include "server/base/Casino.h"

#include "server/base/Files.h"
#include "server/base/Service.h"

#include <random>

namespace server {
namespace {

Options completed(Options options)
{
    options.dataFolder = privateFolder(options.dataFolder);
    options.keysFolder = options.keysFolder.empty() ? options.dataFolder : privateFolder(options.keysFolder);
    if (!options.clock)
        options.clock = [] { return std::chrono::floor<Duration>(std::chrono::system_clock::now()); };
    if (!options.seed)
        options.seed = std::random_device()();
    return options;
}

} // namespace

// The header's declaration order matters: `options` is completed first, because the keys and the
// database take their folders from it.
Casino::Casino(Options given)
    : options(completed(std::move(given))), keys(options.keysFolder), database(options.dataFolder / "players.sqlite"),
      players(database, options.firstPersonId), stamps(database), resends(database, stamps), stakes(database, players)
{
    database.run("CREATE TABLE IF NOT EXISTS notes (player, name, content, PRIMARY KEY (player, name))");
}

// Defined here because destroying the services needs the complete `Service`, which the header only
// declares.
Casino::~Casino() = default;

} // namespace server
