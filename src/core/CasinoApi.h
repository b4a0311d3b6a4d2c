#pragma once

#include "core/Singleton.h"
#include "engine/HttpClient.h"
#include "engine/Object.h"
#include "net/JsonReader.h"

#include <string>

namespace engine {
class Sprite;
}

/// The game server's requests that name the player by the session token in their path: friends, invitations, profiles,
/// messages and the reward centre. It also shows avatars from the cache. It keeps no state and retries nothing.
class CasinoApi : public engine::Object, public Singleton<CasinoApi> {
public:
    using Handler = engine::HttpHandler;

    static void verifyInviteCode(const std::string& code, Handler handler);

    static void getFriends(Handler handler);
    static void getFriendRequests(Handler handler);
    static void requestFriend(const std::string& friendId, Handler handler);
    static void acceptFriend(const std::string& friendId, Handler handler);
    static void ignoreFriend(const std::string& friendId, Handler handler);
    static void removeFriend(const std::string& friendId, Handler handler);

    static void getUserInfo(const std::string& playerId, Handler handler);
    static void getRecords(const std::string& playerId, Handler handler);
    /// Once the server agrees, its spelling becomes `DataCenter::name` and "update_name" is posted.
    static void updateName(const std::string& name);

    static void getRewardConfig(Handler handler);
    static void getWheelConfig(Handler handler);
    // The plays of the reward centre move tickets and coins, so each carries the key of the player's move
    // (`requestKey`), the same in every resend.
    static void wheelSpin(const std::string& key, Handler handler);
    static void startHatGame(const std::string& key, Handler handler);
    static void chooseHatGame(int hat, const std::string& key, Handler handler);
    static void chooseTreasure(int chosen, const std::string& key, Handler handler);

    static void getMessages(Handler handler);
    static void getNewMessageCount(Handler handler);

    /// The body and `ok` = 1 when the HTTP code is 200; otherwise "" and `ok` = 0.
    static std::string convertString(const engine::HttpResponse& response, int& ok);
    /// That body parsed, so that a handler can begin: `const auto answer = readAnswer(response); if (!answer.ok())`.
    static JsonReader readAnswer(const engine::HttpResponse& response);

    /// Loads the cached picture into the sprite, fitted to its former size. When it is not cached and `download` is
    /// set, asks for it; "AVATAR_UPDATE" is then posted with the id once it is there.
    static void showAvatar(const std::string& avatarId, engine::Sprite* sprite, bool download);
    /// A new sprite of the cached picture, as wide as `sprite` appears; null when it is not cached.
    static engine::Sprite* getAvatar(const std::string& avatarId, const engine::Sprite* sprite, bool download);
    static void dowloadAvatar(const std::string& avatarId);

private:
    void onUpdateName(const engine::HttpResponse& response);
};
