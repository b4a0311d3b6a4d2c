#pragma once

#include "core/Singleton.h"
#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/HttpClient.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Layer;
class MenuItem;
class Node;
class Scene;
class Sprite;
class SpriteMenuItem;
} // namespace engine

/// Where a picture comes from: an image file, or a frame of a loaded sprite sheet.
enum class From { File, Frame };

/// The tag of a scene that ends the game when the app goes to the background: every loading scene and game.
constexpr int kSceneEndsInBackground = 8888;
/// The same scene while the player has been sent to the store, a mail or a link. It survives that one trip.
constexpr int kSceneSurvivesBackground = 6666;

/// The small helpers that every scene uses: layout, buttons, formats, sound, the game server's requests and answers,
/// and the way from scene to scene. They are static; the instance holds the little they remember during one run.
class Util : public engine::Object, public Singleton<Util> {
public:
    static constexpr int APP_VERSION = 62;

    /// The design size less 960x640; set at every launch.
    static inline float offsetX = 0;
    static inline float offsetY = 0;
    /// Kept for the scripts; emptied at every launch.
    static inline std::string betableAccessToken;

    int timeOffset = 0;          ///< the server's clock less the device's, in seconds
    std::string prevSpinContent; ///< the text of the last spin answer
    bool isFirstLogin = true;    ///< the first-purchase offer has not been shown yet

    // Layout, in design points. Nodes are taken to be centre-anchored and unscaled.

    /// Puts the node's lower-left corner at (x, y).
    static void setPos(engine::Node* node, float x, float y);
    /// Puts it x to the left of the window's centre and y above it.
    static void setCPos(engine::Node* node, float x, float y);
    static float _x(float x) { return x + offsetX; }
    static float _y(float y) { return y + offsetY; }
    static float _cx(float x) { return x + offsetX / 2; }
    static float _cy(float y) { return y; }
    static void scaleToFullScreen(engine::Sprite* sprite);
    static engine::Sprite* create(const std::string& name, From from);
    static void resetSpriteImage(engine::Sprite* sprite, const std::string& file);

    // Buttons with their lower-left corner at (x, y), for the caller to add to a menu.

    /// A lambda or `{this, &Dialog::onClose}`; either may take the item.
    using ButtonHandler = engine::Callback<engine::MenuItem>;

    /// One picture: grey and a little smaller while pressed, grey while disabled.
    static engine::SpriteMenuItem* createMainBtn(const std::string& image, int x, int y, ButtonHandler handler,
                                                 From from, bool flipX = false);
    /// The selected picture is also the disabled one, in grey.
    static engine::SpriteMenuItem* createMainBtn(const std::string& normal, const std::string& selected, int x, int y,
                                                 ButtonHandler handler, From from);
    /// The selected picture is grey and a little smaller.
    static engine::SpriteMenuItem* createMainBtn(const std::string& normal, const std::string& selected,
                                                 const std::string& disabled, int x, int y, ButtonHandler handler,
                                                 From from);
    /// The selected picture is also the disabled one, as it is.
    static engine::SpriteMenuItem* createMainBtnNoColored(const std::string& normal, const std::string& selected, int x,
                                                          int y, ButtonHandler handler, From from);
    /// Not placed. Grey while pressed; grey while disabled too, unless a picture for that is named.
    static engine::SpriteMenuItem* cretaeMenuItem(const std::string& image, ButtonHandler handler,
                                                  const std::string& disabled, From from);

    /// Showers coins from the middle of the window, at the height of `from`; they bounce and then fly to `to`.
    static void showCoinsAnim(engine::Node* parent, int count, engine::Vec2 from, engine::Vec2 to,
                              const std::string& image = {});

    // Numbers, money and time

    static std::string int2Str(std::int64_t number);
    static std::string float2Str(double number);                  ///< "2.5"
    static std::string formatNumber(std::int64_t number);         ///< "1,234,567"
    static std::string formatCoins(std::int64_t hundredths);      ///< "1,234.56"
    static std::string formatCoins2(std::int64_t hundredths);     ///< "1,234"
    static std::string smartFormatCoins(std::int64_t hundredths); ///< without the decimals above 100.00
    /// "9999.5", then with "K" above ten thousand coins, "M" above ten million and "B" above ten billion.
    static std::string formatChips(std::int64_t hundredths);
    static std::string formatChips(const std::string& hundredths);
    static std::string formatChipsInteger(std::int64_t hundredths); ///< without the decimal
    static std::string formatChipsSmall(std::int64_t hundredths);   ///< with "K" from one thousand on
    static std::string formatTimeoutWithoutHour(int seconds);       ///< "01:01"
    static std::string formatTimeout(int seconds);                  ///< "25:01:01"
    static std::string formatTimeWithDay(int seconds);              ///< "1 Day,01:01:01"

    // Text

    /// Strips line feeds, then returns, then tabs, then spaces from both ends, and returns a copy.
    static std::string trim(std::string& text);
    static std::vector<std::string> split(std::string_view text, std::string_view delimiters, bool skipEmpty,
                                          bool = false);
    /// Breaks the text at separators, about every `width` characters.
    static std::string splitInLines(std::string text, unsigned width, std::string_view separators);
    static std::string toLower(std::string text); ///< ASCII letters only
    static std::string urlencode(const std::string& text);

    // Chance and sound. A sound's name has no ".mp3", and it plays only while the player's switch is on.

    static void randSeed();
    static std::uint32_t randNum();
    /// The id with which to stop the effect, or 0.
    static int playEffect(const std::string& name, bool loop = false);
    static void stopEffect(int id);
    static void unloadEffect(const std::string& name);
    static void playBackMusic(const std::string& name, bool loop);
    static void stopBackMusic();

    // Signed requests to the game server. Answers arrive as `engine::HttpHandler` describes.

    /// The `key` of a request: the MD5 of the game key and a list such as ",playerId=7,gameId=2".
    static std::string sign(const std::string& signedList);
    /// Sends a request whose URL is relative to the game server's root, allowing 10 s to connect and 20 s in all.
    static void sendToGameServer(engine::HttpRequest request);

    enum class ShopKind { Coins = 1, Gems = 2 };
    static void getGooglepaylist(engine::HttpHandler handler, ShopKind kind);
    static void getLobbyGamesList(engine::HttpHandler handler);
    static void collectBonus(engine::HttpHandler handler);
    static void getTimeUntilBonus(engine::HttpHandler handler);
    static void slotsConfigureInfo(int gameId, engine::HttpHandler handler);
    static void playerInfo(int gameId, engine::HttpHandler handler);
    /// Reports a spin and keeps it as the pending one, saved with the record before the request goes out. The
    /// response's tag is the signed list, "|" and the body.
    static void spin2(int gameId, int bet, int totalBet, std::int64_t creditWon, int freeSpin,
                      engine::HttpHandler handler);
    /// Keeps that report as the pending one, saved with the record, without sending it: the next start sends it, unless
    /// `spin2` has taken its place by then. Answers the signed list and the body.
    static std::pair<std::string, std::string> keepSpin(int gameId, int bet, int totalBet, std::int64_t creditWon,
                                                        int freeSpin);
    /// Sends the pending spin again. Without one the handler is never called.
    static void respin(engine::HttpHandler handler);
    /// Keeps an iOS receipt and has the server check it until an answer settles it (`IosReceipts`).
    static void verifyIosPay(const std::string& receipt);
    /// One check of an iOS receipt; the request's tag is the receipt.
    static void sendIosReceipt(const std::string& receipt, engine::HttpHandler handler);
    /// The URLs through which the Java part has a purchase verified. `getPayUrl` answers "" until a player has signed
    /// in, and the store then keeps its receipt for later.
    static std::string getPayUrl(const std::string& data, const std::string& signature);
    static std::string getAmazonPayUrl(const std::string& data, const std::string& userId);

    // Their answers, read into `DataCenter` without saving it. A result says whether the answer was "ok".

    static bool updateForCollectBonus(const std::string& body);
    static void updateForGetTimeUntilBonus(const std::string& body);
    static void updateForPlayerinfo(const std::string& body);
    /// Only the player's totals of a "player/playerinfo" answer, none of what it tells of the machine it names.
    static void updateForTotals(const std::string& body);
    static bool updateForSpin(const std::string& body);
    static bool updateForGetLobbyGamesList(const std::string& body);
    static bool updateForGetGooglepaylist(const std::string& body);
    void updateForVerifyIosPay(const engine::HttpResponse& response);
    /// Seconds since 1970 on the server's clock.
    static int timeNow();

    // Navigation

    /// Cross-fades to the scene, or simply runs it when it is the first.
    static void replaceScene(engine::Scene* scene);
    /// These hand over to the scripts' three lobbies.
    static void toMain();
    static void toSocailMain();
    static void toSocailBingo();
    /// Starts one of the machines 1 to 10; other ids do nothing.
    static void gotoGame(int gameId);
    /// Opens the room chooser of "wheel", "wow" or "horse", or enters "bingo egypt", "bingo pirate" or "bingo magic".
    /// `base` is the room server's root.
    static void goToSocailGame(const std::string& name, const std::string& base, engine::Layer* = nullptr);
    /// Enters "wheel", "wow" or "horse" with the room type that the chooser gave.
    static void goToSocailGame1(const std::string& name, const std::string& base, int room);
    /// Lets a scene survive the next trip to the background; for just before the player is sent out of the app.
    static void backTheSceneNoExit(engine::Scene* scene);
    static void backSceneNoExit();
    static void gameExit();
    /// While the offer is open: shows it the first time in a run, and one time in three after that.
    static void showFirstPaymentDialog();

    // Files

    static bool isFileExist(const std::string& path);
    /// Where an avatar's picture is cached. Empty for an empty id, and for one that could lead out of the folder.
    static std::string getAvatarImage(const std::string& id);
    /// Empties the avatar cache once it has grown too large.
    static void freeAvatarSpace();
    /// Fetches a picture into the cache and then posts "AVATAR_UPDATE" with its id.
    static void downloadUserAvatar(const std::string& id);
    void downloadAvatarFinish(const engine::HttpResponse& response);

    // Answers for the Java part and the scripts

    static std::string getUserId();
    static std::string clickRate();
    static std::string activeRate();
    static int tapjoyEnable();
    static constexpr bool isBetableEnabled() { return false; }
    static constexpr bool isSocialTournament() { return true; }
};
