#include "server/services/Avatars.h"

#include "server/base/Crypto.h"
#include "server/services/Downloads.h"

namespace server {
namespace {

constexpr std::size_t kLargestPicture = 2 << 20;

/// Null for anything but PNG and JPEG.
const char* contentTypeOf(std::string_view picture)
{
    if (picture.starts_with("\x89PNG\r\n\x1a\n"))
        return "image/png";
    return picture.starts_with("\xff\xd8\xff") ? "image/jpeg" : nullptr;
}

} // namespace

Avatars::Avatars(Casino& casino) : Service(casino, "avatars")
{
    casino.database.run("CREATE TABLE IF NOT EXISTS avatars (player INTEGER PRIMARY KEY, id UNIQUE, picture)");
    route("avatar/upload", &Avatars::upload);
    route("avatar/view", &Avatars::view);
}

Answer Avatars::upload(const Request& request)
{
    Player& player = tokenHolder(request, "playerId", "token");
    const std::string& picture = request.text("pic");
    if (picture.size() > kLargestPicture || !contentTypeOf(picture))
        throw Refusal("not a PNG or JPEG picture of at most 2 MB");

    player.avatar = makeSecret();
    casino.database.run("REPLACE INTO avatars VALUES (?, ?, ?)", {player.id, player.avatar, picture});
    return object({{"avatar", player.avatar}});
}

Answer Avatars::view(const Request& request)
{
    // Games store whatever comes with a 200, so a bad id must not get the usual refusal.
    const std::string& id = request.text("avatarId");
    for (const Player& computer : casino.players.computers()) {
        if (computer.avatar == id)
            return casino.service<Downloads>().picture("avatar_" + computer.avatar + ".png");
    }
    const auto rows = casino.database.run("SELECT picture FROM avatars WHERE id = ?", {id});
    return rows.empty() ? Answer::notFound() : Answer(200, contentTypeOf(rows[0].text(0)), rows[0].text(0));
}

} // namespace server
