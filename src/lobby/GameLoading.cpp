/*
 * Takes the app from launch to the lobby through a chain of requests and delayed calls. `loadUser`
 * creates or fetches the player, and its answer leads to an error box or to `onSignedIn`, which
 * fills and saves `DataCenter`. From there the path goes through `tryReSubmitSpin`, after an
 * upgrade box if a newer version is out, to `menuToMain`. A failed sign-in stops the chain at its
 * box, whereas a failed spin does not hold the player back.
 */
#include "lobby/GameLoading.h"

#include "bingo/BingoStorePurchases.h"
#include "core/DataCenter.h"
#include "core/IosReceipts.h"
#include "core/PlatformAPI.h"
#include "core/Util.h"
#include "engine/Configuration.h"
#include "engine/Log.h"
#include "engine/Lua.h"
#include "engine/TextureCache.h"
#include "lobby/FirstPurchase.h"
#include "lobby/LoadingScreen.h"
#include "lobby/MainScene.h"
#include "net/JsonReader.h"
#include "ui/Layout.h"
#include "ui/ZLWaitingDialog.h"

#include <charconv>

using namespace engine;

namespace {

constexpr int kDeviceType = 1;
constexpr int kLaunchesBeforeRating = 8;
constexpr const char* kLegalNotice = "For amusement only. No real money or prizes can be won. For ages 18 and over.";

TextureCache::Key textureKey()
{
    constexpr std::size_t kDigitsInPart = 8;
    const std::string& digits = configuration().textureKey;
    TextureCache::Key key{};
    // Each run of 8 hex digits fills one element of the key: digits 0 to 7 the first, 8 to 15 the
    // second. The loop ends with the key or with the last full run, whichever comes first, so it
    // does not read past the text.
    for (std::size_t i = 0; i < key.size() && (i + 1) * kDigitsInPart <= digits.size(); ++i)
        std::from_chars(digits.data() + i * kDigitsInPart, digits.data() + (i + 1) * kDigitsInPart, key[i], 16);
    return key;
}

HttpRequest createPlayerRequest(const std::string& uid)
{
    // The signature covers the uid as it is, while the body below carries it URL-encoded. The two
    // must not be mixed up, as encoding can change the text.
    const auto key = Util::sign(format(",uid=%s,appVer=%d,device=%d", uid.c_str(), Util::APP_VERSION, kDeviceType));
    return {.type = HttpRequest::Type::Post,
            .url = "player/create",
            .body = format("uid=%s&appVer=%d&device=%d&key=%s", Util::urlencode(uid).c_str(), Util::APP_VERSION,
                           kDeviceType, key.c_str())};
}

HttpRequest retrievePlayerRequest(const std::string& playerId, const std::string& uid)
{
    const auto key = Util::sign(format(",playerId=%s,uid=%s", playerId.c_str(), uid.c_str()));
    return {.url = format("player/retrive?playerId=%s&uid=%s&device=%d&appVer=%d&key=%s",
                          Util::urlencode(playerId).c_str(), Util::urlencode(uid).c_str(), kDeviceType,
                          Util::APP_VERSION, key.c_str())};
}

/// A text as it stands, a number as its decimal text. Empty for what no server could have given, and would lock this
/// device out of its account if it were kept: an empty text, 0, and numbers negative, fractional or beyond 64 bits.
std::string playerIdIn(const JsonReader& answer)
{
    const JsonReader id = answer["playerId"];
    if (id.isString())
        return id.asString();
    // A missing id has to come out empty as well, since `onLoadedUser` takes an empty result as a
    // failed sign-in.
    std::string number = id.asWholeText();
    return number == "0" ? std::string() : number;
}

void readPlayer(const JsonReader& answer, DataCenter& player)
{
    player.playerId = playerIdIn(answer);
    // What is taken here is what later answers are judged by.
    player.startTotalsAfresh();
    // Each total has to be taken before `setCoin` and `setGem` below store the first values.
    for (const auto total :
         {DataCenter::Total::Coins, DataCenter::Total::Gems, DataCenter::Total::Tickets, DataCenter::Total::Progress})
        player.takes(total);
    player.setCoin(answer["credits"]);
    player.setGem(answer["gems"]);
    player.level = answer["level"];
    player.experience = answer["experience"];
    player.level_max_xp = answer["level_max_xp"];
    player.lifetime_spins = answer["total_lifetime_spins"];
    player.name = answer["name"].asString();
    player.avatar = answer["avatar"].asString();
    player.token = answer["token"].asString();
    player.like = answer["like"];
    player.tickets = answer["tickets"];
    player.invite_code = answer["invite_code"].asString();
    player.invite_verified = answer["invite_verified"] == 1;
    player.level_up = false;
    // Without an "app" part the version numbers keep their earlier values, and `onSignedIn`
    // compares those.
    if (const auto app = answer["app"]; app.exists()) {
        player.available_ver = app["ver_available"];
        player.must_last_ver = app["ver_must_last"];
        app["update_url"].readInto(player.update_url);
    }
    answer["tour_api"].readInto(player.tour_api);
}

/// A probability of 1 never wins, and one of 100 wins 99 times in 100.
bool roll(int probability)
{
    // The draw lies between 1 and 100 and must be below `probability`. With 30, the 29 draws from
    // 1 to 29 win; 0 and negative values win nothing, and anything above 100 wins every time.
    return static_cast<int>(Util::randNum() % 100) + 1 < probability;
}

void startAdProviders(const JsonReader& config, DataCenter& player)
{
    // A missing or non-integer entry becomes 0, with which `roll` cannot win, so that provider
    // stays off.
    const auto probability = [&](const char* name) { return config[name].isInt() ? config[name].asInt() : 0; };

    if (roll(probability("appflood_probability")))
        PlatformAPI::initAppflood();
    // This flag and the next keep their earlier value when the server does not send them, unlike
    // `show_applovin`, which is assigned on each run.
    if (config["show_tapjoy"].isInt())
        player.show_tapjoy = config["show_tapjoy"] == 1;
    if (config["show_fayber"].isInt())
        player.show_fayber = config["show_fayber"] == 1;
    Util::randSeed();
    if (config["fyber_p"].isInt() && roll(config["fyber_p"]))
        PlatformAPI::initFyber();
    if (roll(probability("tapjoy_probability")))
        PlatformAPI::initTapjoy();

    player.invite_bonus = config["invite_bonus"];
    player.show_applovin = config["show_applovin"] == 1;
    if (roll(config["applovin_probability"]) && player.show_applovin)
        PlatformAPI::initAppLovin();
    player.applovin_spin = config["applovin_spin"];
}

} // namespace

bool GameLoading::init()
{
    setBackKeyEnabled(true);
    addLoadingBackdrop(this, "Checking game status ...");
    ui::addLabel(this, kLegalNotice, {.size = 19, .font = ui::kPlainFont}, {width() / 2, height() * 0.05});

    loadUser();
    PlatformAPI::autoRemoveAvatars();
    TextureCache::get().setKey(textureKey());
    return true;
}

void GameLoading::keyBackClicked()
{
    Util::gameExit();
}

void GameLoading::loadUser()
{
    // An empty id means that this device has no account yet, which selects creation over
    // retrieval.
    const std::string& playerId = dataCenter().playerId;
    const std::string uid = PlatformAPI::getUUID();
    HttpRequest request = playerId.empty() ? createPlayerRequest(uid) : retrievePlayerRequest(playerId, uid);
    request.handler = {this, &GameLoading::onLoadedUser};
    Util::sendToGameServer(std::move(request));
}

void GameLoading::onLoadedUser(const HttpResponse& response)
{
    const auto answer = JsonReader::parse(response.body);
    // An answer that is ok but carries no usable id is treated like a network error, before
    // anything of it reaches `DataCenter`.
    const bool signedIn = answer.ok() && !playerIdIn(answer).empty();
    if (!response.succeeded || !answer.exists() || (answer.ok() && !signedIn))
        ZLWaitingDialog::showNetErrorOn(this);
    else if (answer.ok())
        onSignedIn(answer);
    else
        onRefused(answer["msg"].asString());
}

void GameLoading::onRefused(const std::string& reason)
{
    // The server does not know the stored id, so it is dropped and `loadUser` runs again, this
    // time creating a player. The check for a non-empty id stops this from looping: a second "user
    // not found" finds the id already cleared and falls through to the box.
    if (reason == "user not found" && !dataCenter().playerId.empty()) {
        dataCenter().playerId.clear();
        loadUser();
        return;
    }
    auto* box = ZLWaitingDialog::showNetErrorOn(this);
    if (reason == "stop") {
        box->setTitle("MAINTENANCE!");
        box->setContent("Server is down for maintenance, please be patient and try again later!",
                        ZLWaitingOkStatus::Quit);
    } else {
        box->setContent("Invalid user data.", ZLWaitingOkStatus::Quit);
    }
}

void GameLoading::onSignedIn(const JsonReader& answer)
{
    DataCenter& player = dataCenter();
    readPlayer(answer, player);
    // Saved at once, so that a newly created player's id is kept even if the app is closed during
    // the steps below.
    player.saveData();
    IosReceipts::getInstance()->checkKept();
    BingoStorePurchases::getInstance()->sendKept();

    // With app version 10, a required version of 12 forces the upgrade, while a required 10 and an
    // available 12 merely offer it. Either way the method returns here, so the ad providers and
    // the first-purchase offer are not set up on this path.
    const bool outdated = player.must_last_ver > Util::APP_VERSION;
    if (outdated || player.available_ver > Util::APP_VERSION)
        return offerUpgrade(outdated);

    if (answer.has("config"))
        startAdProviders(answer["config"], player);
    // The purchases are handed over in the order of the answer, which matters because `openAfter`
    // climbs the ladder in sequence.
    if (answer.has("pays"))
        first_purchase::openAfter(answer["pays"].map([](const JsonReader& pay) { return pay["sku"].asString(); }));
    PlatformAPI::initUMENG();
    Util::freeAvatarSpace();
    after(0.2f, &GameLoading::tryReSubmitSpin);
}

void GameLoading::offerUpgrade(bool forced)
{
    auto* box = ZLWaitingDialog::showNetErrorOn(this);
    box->setOkString("Upgrade");
    box->setContent("Updated Slots version is available.Please download it from the App Store",
                    forced ? ZLWaitingOkStatus::UpdateAndQuit : ZLWaitingOkStatus::Update);
    // Closing the box resumes the path to the lobby that the early return in `onSignedIn` left.
    box->setCloseFunc([this] { tryReSubmitSpin(); });
}

void GameLoading::tryReSubmitSpin()
{
    // With no spin waiting, the lobby follows after 2 seconds. Otherwise the spin's answer decides
    // when to go on.
    if (dataCenter().submitSpinData.empty())
        after(2, &GameLoading::menuToMain);
    else
        Util::respin({this, &GameLoading::onSpinSubmited});
}

void GameLoading::onSpinSubmited(const HttpResponse& response)
{
    // On failure the balance is left alone and the pending spin is not cleared here. The lobby
    // opens in both cases.
    if (response.succeeded) {
        Util::updateForSpin(response.body);
        dataCenter().saveData();
    }
    after(0.5f, &GameLoading::menuToMain);
}

void GameLoading::menuToMain()
{
    // A script handler takes over the change of scene completely; the lobby is opened from here
    // only when there is none.
    if (const LuaFunction handler = Lua::get().handlerOf(*this))
        handler({"menuToMain"});
    else
        Util::replaceScene(MainScene::scene());

    // The scene may have been replaced by now, so what follows uses `DataCenter` and no member of
    // this screen.
    DataCenter& player = dataCenter();
    // Counts arrivals here, not app starts. From 0, the ninth is the first to exceed 8 and ask for
    // a rating, and `rateShowed` then prevents a repeat.
    if (++player.launchNum > kLaunchesBeforeRating && !player.rateShowed) {
        PlatformAPI::showRateDlg(0);
        player.rateShowed = 1;
    }
    player.saveData();
}
