#pragma once

#include "core/Singleton.h"
#include "resources/DownloadRes.h"

/// The downloadable packs. A machine's pack is its game id less 2; aladdin's art ships with the app.
enum class GameName {
    Cowboy = 0,
    BlackKnight,
    Miner,
    Eismeer,
    Elf,
    Arthur,
    Viking,
    UFO,
    Zombie,
    RedHat,
    Candy,
    TheJurassic,
    Circus,
    Fruit,
    Egypt,
};

constexpr GameName packOfGame(int gameId)
{
    return static_cast<GameName>(gameId - 2);
}

/// Follows the download of a pack while it is `ResManager`'s delegate, which it stops being when it is destroyed.
class ResManagerDelegate {
public:
    virtual void onResDownloading(int received, int total) = 0;
    virtual void onResDownloaded() = 0;
    virtual void onResDownloadFailed() = 0;

protected:
    ~ResManagerDelegate();
};

/// Knows where the machines' downloaded art lies and whether it is complete, and starts the downloads. A pack counts as
/// present once it has been unpacked whole, with the version marker that it brings along, and its check files exist.
class ResManager : public engine::Object, public Singleton<ResManager>, public DownloadResDelegate {
public:
    ~ResManager() override;

    /// The packs' base folder followed by `name`, such as "cowboy/bg.png".
    static std::string getResPath(const std::string& name = {});
    static bool isFileExist(const std::string& path);

    void setDelegate(ResManagerDelegate* delegate) { delegate_ = delegate; }

    /// A value that names no pack counts as present.
    bool haveRes(GameName pack, const std::string& zipUrl, int version) const;
    /// Downloads the pack unless it is complete. Another version's files are cleared away first.
    PackStatus prepareRes(GameName pack, const std::string& zipUrl, int version);

    void onDownloading(DownloadRes* download, int received, int total) override;
    void onDownloaded(DownloadRes* download) override;
    void onDownloadFailed(DownloadRes* download) override;

private:
    friend class ResManagerDelegate;

    void forget(const DownloadRes* download);

    ResManagerDelegate* delegate_ = nullptr;
    std::vector<engine::Ref<DownloadRes>> downloads_;
};
