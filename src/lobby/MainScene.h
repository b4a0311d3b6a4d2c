#pragma once

#include "lobby/BaseMainScene.h"
#include "lobby/DownloadDialogs.h"
#include "lobby/GetRankKingAPI.h"
#include "net/SocialSlotsNetworkFrame.h"
#include "resources/ResManager.h"

class MainContaner;
struct GameInfo;

/// The lobby of the classic machines: three to a page, built once the server's game list and the tournament leaders
/// have both been asked for. A tap starts a machine, after offering to download its pack if that is missing.
class MainScene : public BaseMainScene,
                  public SocialSlotsNetworkFrame,
                  public ResManagerDelegate,
                  public ConfirmDownloadDialogDelegate {
public:
    static MainScene* create() { return engine::make<MainScene>(); }
    static engine::Scene* scene() { return engine::Scene::create(create()); }

    bool init() override;
    void onExit() override;
    void createScene() override;

    void onConfirmDownload(int gameId) override;
    void onResDownloading(int done, int total) override;
    void onResDownloaded() override;
    void onResDownloadFailed() override;

private:
    void onLoadKings();
    void onLoadData(const engine::HttpResponse& response);
    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;
    void onKingsDone(const SocialSlotsRequest* request);
    void buildPagesWhenReady();

    engine::Node* addTile(MainContaner* page, const GameInfo& game, int x);
    void addArrows();
    void itemCallback(engine::Node* sender);
    void itemLockCallback(engine::Node* sender);

    engine::Ref<GetRankKingAPI> kingRequest;
    RankKings kings;
    DownloadDialog* downloadDialog = nullptr;
    bool listLoaded = false;
    bool kingsDone = false;
};
