#pragma once

#include "core/DataCenter.h"
#include "lobby/LoadingScreen.h"

#include <initializer_list>

namespace engine {
struct HttpResponse;
}

/// The base of every game's loading scene. It loads the game's pictures while it fetches the player's data for it, then
/// asks for the reel strips, and half a second after them calls `onLoadFinish`. A machine needs no more than this:
///
///     class ElfLoading : public PreGameLoading {
///     public:
///         static engine::Scene* scene() { return sceneOf<ElfLoading>(); }
///         int getGameID() override { return 6; }
///         void loadResource() override { loadMachine({"elf/bg.png", "elf/elf.png"}); }
///         void onLoadFinish() override { Util::replaceScene(ElfMachine::scene()); }
///     };
///
/// A room sets `dataReady` itself, overrides `getSlotsConfigure`, and checks `isLeaving` when its own answers arrive.
class PreGameLoading : public LoadingScreen {
public:
    /// 0 for a room.
    virtual int getGameID() = 0;
    /// Runs once the pictures and the first data are both there.
    virtual void getSlotsConfigure();
    /// Stores the strips with `readColumns` and then calls `finishSoon`.
    virtual void onGetSlotsConfigure(const engine::HttpResponse& response);
    void toMainScene() override;

    void retrivePlayerInfo(int gameId);

protected:
    /// Counts and loads pictures, by their paths or by their names in the downloaded packs.
    void loadImages(const std::vector<std::string>& paths);
    void loadPackImages(const std::vector<std::string>& names);
    /// All of a downloaded machine's `loadResource`: the base's picture, its own, and the player's data.
    void loadMachine(const std::vector<std::string>& packImages);

    /// Puts the answer's strips into `DataCenter`. When they are unfit to play, shows the error box and answers false.
    bool readColumns(const engine::HttpResponse& response);
    /// Whether the machine can be played on strips that have five columns with a name in each.
    virtual bool isPlayableOn(const DataCenter::Columns& normal, const DataCenter::Columns& free) const;
    /// Calls `onLoadFinish` in half a second, unless the player turns back.
    void finishSoon();

    /// Whether the player has pressed the lobby button or the back key. An answer that arrives then must open nothing.
    bool isLeaving() const { return leaving_; }

    bool dataReady = false;

private:
    /// The answer to the pending report sent again; the player's data follows it.
    void onPendingSpin(const engine::HttpResponse& response, int gameId);
    void onPlayerInfo(const engine::HttpResponse& response);
    void onImagesLoaded() override;
    /// Nothing that completes from now on leads on, and the opening of the game in half a second is called off.
    void turnBack() override;

    bool leaving_ = false;
};
