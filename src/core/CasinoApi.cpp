/*
 * Turns each call into a request path with the player's token, and sends it through one helper
 * that adds the server's address and wraps the handler with AnswerStamp. Answers go straight to
 * the caller's handler, except for a change of name, which is handled here. Handlers can decode an
 * answer with readAnswer, which treats any HTTP code but 200 as an empty body. Avatars take
 * another way: they are read from files on the device, and Lua is asked to download those that are
 * missing.
 */
#include "core/CasinoApi.h"

#include "core/DataCenter.h"
#include "core/Util.h"
#include "core/ZL.h"
#include "engine/Files.h"
#include "engine/Lua.h"
#include "engine/Notifications.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "net/AnswerStamp.h"
#include "net/RequestKey.h"

#include <filesystem>

namespace {

constexpr int kHttpOk = 200;

// Gives "/code/AB12" for "code" and "AB12". Only the value is encoded, so that a slash or a
// question mark in a player's name cannot change the path; `name` must be fit for a URL as it is.
std::string segment(const char* name, const std::string& value)
{
    return std::string("/") + name + "/" + Util::urlencode(value);
}

// The token is read anew for each request, so a changed one takes effect with the next call.
std::string tokenSegment()
{
    return segment("token", dataCenter().token);
}

/// After the path, where a server that does not know the key passes over it.
std::string keyQuery(const std::string& key)
{
    // This must be the last part of a path, as a segment added after the question mark would
    // belong to the query.
    return std::string("?") + requestKey::kField + "=" + Util::urlencode(key);
}

void get(const std::string& path, CasinoApi::Handler handler)
{
    engine::HttpClient::get().send(
        {.url = ZL::url_prefix() + path, .handler = AnswerStamp::stamped(std::move(handler))});
}

/// The cached picture of an avatar, or "" after asking for it if wanted.
std::string cachedAvatar(const std::string& avatarId, bool download)
{
    const std::string path = Util::getAvatarImage(avatarId);
    if (!path.empty() && Util::isFileExist(path)) {
        // One that was cut short in transit is no picture, and is fetched again rather than shown as missing.
        engine::TextureCache& textures = engine::TextureCache::get();
        // A texture already in memory spares reading the file. A file that cannot be read counts
        // as empty bytes.
        if (textures.find(path) || textures.loadBytes(path, engine::files::read(path).value_or("")))
            return path;
        // With an error code, a removal that fails throws nothing, and the download is still asked
        // for.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    // Reached both when there is no file and when a broken one has just been removed.
    if (download)
        CasinoApi::dowloadAvatar(avatarId);
    return {};
}

} // namespace

void CasinoApi::verifyInviteCode(const std::string& code, Handler handler)
{
    get("user/verifyinvitecode" + tokenSegment() + segment("code", code), std::move(handler));
}

void CasinoApi::getFriends(Handler handler)
{
    get("user/getfriends" + tokenSegment(), std::move(handler));
}

void CasinoApi::getFriendRequests(Handler handler)
{
    get("user/getfriendrequests" + tokenSegment(), std::move(handler));
}

void CasinoApi::requestFriend(const std::string& friendId, Handler handler)
{
    get("user/requestfriend" + tokenSegment() + segment("friendId", friendId), std::move(handler));
}

void CasinoApi::acceptFriend(const std::string& friendId, Handler handler)
{
    get("user/acceptfriend" + tokenSegment() + segment("friendId", friendId), std::move(handler));
}

void CasinoApi::ignoreFriend(const std::string& friendId, Handler handler)
{
    get("user/ignorefriend" + tokenSegment() + segment("friendId", friendId), std::move(handler));
}

void CasinoApi::removeFriend(const std::string& friendId, Handler handler)
{
    get("user/removefriend" + tokenSegment() + segment("friendId", friendId), std::move(handler));
}

void CasinoApi::getUserInfo(const std::string& playerId, Handler handler)
{
    get("user/getUserInfo" + tokenSegment() + segment("playerId", playerId), std::move(handler));
}

void CasinoApi::getRecords(const std::string& playerId, Handler handler)
{
    get("user/getRecords" + segment("playerId", playerId) + tokenSegment(), std::move(handler));
}

// The handler is a member function, so this static method has to bind it to the single instance.
void CasinoApi::updateName(const std::string& name)
{
    get("user/updateName" + tokenSegment() + segment("name", name), {getInstance(), &CasinoApi::onUpdateName});
}

void CasinoApi::onUpdateName(const engine::HttpResponse& response)
{
    const JsonReader answer = readAnswer(response);
    if (!answer.ok())
        return;
    // The name is stored before the notification goes out, so that whoever hears it already reads
    // the new one.
    dataCenter().name = answer["name"];
    engine::postNotification("update_name");
}

void CasinoApi::getRewardConfig(Handler handler)
{
    get("rewardCenter/getConfigs" + tokenSegment(), std::move(handler));
}

void CasinoApi::getWheelConfig(Handler handler)
{
    get("rewardCenter/getWheelConfig" + tokenSegment(), std::move(handler));
}

void CasinoApi::wheelSpin(const std::string& key, Handler handler)
{
    get("rewardCenter/wheelSpin" + tokenSegment() + keyQuery(key), std::move(handler));
}

void CasinoApi::startHatGame(const std::string& key, Handler handler)
{
    get("rewardCenter/startHatGame" + tokenSegment() + keyQuery(key), std::move(handler));
}

// The number is written in digits and needs no encoding, unlike the text that goes through
// `segment`.
void CasinoApi::chooseHatGame(int hat, const std::string& key, Handler handler)
{
    get("rewardCenter/chooseHat" + tokenSegment() + "/hat/" + Util::int2Str(hat) + keyQuery(key), std::move(handler));
}

void CasinoApi::chooseTreasure(int chosen, const std::string& key, Handler handler)
{
    const std::string path = "rewardCenter/chooseTreasure" + tokenSegment() + "/chosen/" + Util::int2Str(chosen);
    get(path + keyQuery(key), std::move(handler));
}

void CasinoApi::getMessages(Handler handler)
{
    get("message/list" + tokenSegment(), std::move(handler));
}

void CasinoApi::getNewMessageCount(Handler handler)
{
    get("message/new_count" + tokenSegment(), std::move(handler));
}

std::string CasinoApi::convertString(const engine::HttpResponse& response, int& ok)
{
    ok = response.code == kHttpOk;
    return ok ? response.body : "";
}

JsonReader CasinoApi::readAnswer(const engine::HttpResponse& response)
{
    int ok = 0;
    // `ok` is dropped here. A failed request reaches the parser as an empty body, and the caller
    // tests the answer's own `ok()`.
    return JsonReader::parse(convertString(response, ok));
}

void CasinoApi::showAvatar(const std::string& avatarId, engine::Sprite* sprite, bool download)
{
    const std::string path = cachedAvatar(avatarId, download);
    // The size has to be taken before setPicture, which changes it to that of the new picture.
    const engine::Size box = sprite->size();
    if (path.empty() || !sprite->setPicture(path))
        return;
    const engine::Size picture = sprite->size();
    // The longer side decides, so a square box holds the whole picture: 200 by 100 in a box of 100
    // gives 0.5, and so 100 by 50. Multiplying by the present scale keeps a sprite that was
    // already scaled at its size on screen.
    const float fit = picture.width >= picture.height ? box.width / picture.width : box.height / picture.height;
    sprite->setScale(fit * sprite->scale());
}

engine::Sprite* CasinoApi::getAvatar(const std::string& avatarId, const engine::Sprite* sprite, bool download)
{
    const std::string path = cachedAvatar(avatarId, download);
    if (path.empty())
        return nullptr;
    auto* avatar = engine::Sprite::fromFile(path);
    // Only the width is matched, and the height follows the picture: a sprite 200 wide at scale
    // 0.5 and a picture 400 wide give 0.25. The test avoids a division by zero.
    if (avatar->width() > 0)
        avatar->setScale(sprite->width() * sprite->scale() / avatar->width());
    return avatar;
}

void CasinoApi::dowloadAvatar(const std::string& avatarId)
{
    // A player without an avatar id causes no download.
    if (!avatarId.empty())
        engine::Lua::get().call("GameAPI.downloadAvatar", {avatarId});
}
