// Util's chance, sound, scene and file helpers.

#include "core/Util.h"

#include "core/DataCenter.h"
#include "core/PlatformAPI.h"
#include "core/Random.h"
#include "core/TotalsCheck.h"
#include "core/ZL.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Lua.h"
#include "engine/Notifications.h"
#include "engine/Values.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr float kCrossFadeSeconds = 0.6f;
constexpr char kSoundExtension[] = ".mp3";
constexpr char kAvatarExtension[] = ".avatar";
constexpr std::uintmax_t kAvatarCacheLimit = 50 * 1024 * 1024;

} // namespace

void Util::randSeed()
{
    randomness::seedCosmetic();
}

std::uint32_t Util::randNum()
{
    return randomness::draw();
}

int Util::playEffect(const std::string& name, bool loop)
{
    return dataCenter().isSound() ? engine::audio::playEffect(name + kSoundExtension, loop) : 0;
}

void Util::stopEffect(int id)
{
    engine::audio::stopEffect(id);
}

void Util::unloadEffect(const std::string& name)
{
    engine::audio::unloadEffect(name + kSoundExtension);
}

void Util::playBackMusic(const std::string& name, bool loop)
{
    // The switch is read only as the music starts; this call does not stop what already plays.
    if (dataCenter().isMusic())
        engine::audio::playMusic(name + kSoundExtension, loop);
}

void Util::stopBackMusic()
{
    engine::audio::stopMusic();
}

void Util::replaceScene(engine::Scene* scene)
{
    auto& director = engine::Director::get();
    // The first scene has nothing to fade from, so it runs without a transition.
    if (director.runningScene())
        director.replaceScene(scene, engine::Transition::crossFade(kCrossFadeSeconds));
    else
        director.replaceScene(scene);
}

void Util::toMain()
{
    engine::Lua::get().runString("game.main(true)");
}

// A room's last answers may have been lost, and with them what its spins did to the coins: the screens that follow
// ask for the totals no more, so they are asked for on the way out.

void Util::toSocailMain()
{
    // The request belongs to the `TotalsCheck` instance and not to the room, so its answer can
    // still be taken once the room's scene is gone.
    TotalsCheck::getInstance()->ask();
    engine::Lua::get().runString("game.chooseSocailSlots()");
}

void Util::toSocailBingo()
{
    TotalsCheck::getInstance()->ask();
    engine::Lua::get().runString("game.chooseBingos()");
}

void Util::backTheSceneNoExit(engine::Scene* scene)
{
    // Only the tag that ends the game is changed; a null scene or one with another tag is left
    // alone. Nothing here sets the tag back.
    if (scene && scene->tag() == kSceneEndsInBackground)
        scene->setTag(kSceneSurvivesBackground);
}

void Util::backSceneNoExit()
{
    backTheSceneNoExit(engine::Director::get().runningScene());
}

void Util::gameExit()
{
    engine::Director::get().end();
}

bool Util::isFileExist(const std::string& path)
{
    return engine::files::exists(path);
}

std::string Util::getAvatarImage(const std::string& id)
{
    // The length is given because the list ends in a NUL character, at which a plain literal would
    // be cut short.
    constexpr std::string_view kForbidden("/\\\0", 3);
    // "a/b" and "x..y" are both refused. The empty result is also how the two download methods
    // learn that an id is unusable.
    if (id.empty() || id.find_first_of(kForbidden) != std::string::npos || id.find("..") != std::string::npos)
        return {};
    return PlatformAPI::getAvatarDir() + id + kAvatarExtension;
}

void Util::freeAvatarSpace()
{
    // The folder may be the engine's writable one, so nothing but the avatars is counted or touched.
    std::vector<fs::path> avatars;
    std::uintmax_t bytes = 0;
    // With an error code the file calls do not throw. A folder that cannot be opened gives the end
    // iterator at once, and the loop is skipped.
    std::error_code error;
    for (fs::directory_iterator file(PlatformAPI::getAvatarDir(), error), end; file != end; file.increment(error)) {
        const std::uintmax_t size = file->file_size(error);
        // The size call sets or clears the error for this entry, so an entry without a readable
        // size is passed over and the walk goes on.
        if (!error && file->path().extension() == kAvatarExtension) {
            avatars.push_back(file->path());
            bytes += size;
        }
    }
    // All or nothing: at exactly 52,428,800 bytes the avatars stay, and one byte more removes
    // every one collected. Removal waits until the walk is over, so the folder does not change
    // under the iterator.
    if (bytes > kAvatarCacheLimit)
        for (const fs::path& avatar : avatars)
            fs::remove(avatar, error);
}

void Util::downloadUserAvatar(const std::string& id)
{
    // Called only to check the id before it becomes part of the URL.
    if (getAvatarImage(id).empty())
        return;
    // The tag carries the id to `downloadAvatarFinish`, which works out the path from it again.
    engine::HttpClient::get().send({.url = ZL::url_prefix() + "/avatar/view/avatarId/" + id,
                                    .tag = id,
                                    .handler = {getInstance(), &Util::downloadAvatarFinish}});
}

void Util::downloadAvatarFinish(const engine::HttpResponse& response)
{
    const std::string path = getAvatarImage(response.tag);
    // The order matters: a failed answer is never written, and the notification goes out only
    // after the write succeeded, so listeners find the picture in place.
    if (response.succeeded && !path.empty() && engine::files::write(path, response.body))
        engine::postNotification("AVATAR_UPDATE", engine::StringObject::create(response.tag));
}

std::string Util::getUserId()
{
    return dataCenter().playerId;
}

std::string Util::clickRate()
{
    return int2Str(dataCenter().clickRate);
}

std::string Util::activeRate()
{
    return int2Str(dataCenter().activeRate);
}

int Util::tapjoyEnable()
{
    return dataCenter().tapjoyEnable;
}
