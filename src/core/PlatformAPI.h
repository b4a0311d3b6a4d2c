#pragma once

#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <vector>

/// What a verified purchase brought: each new total less the old one. The object of the "PAYMENT" notification.
class ZLPayData : public engine::Object {
public:
    int coinGain = 0; ///< in hundredths
    int gemGain = 0;
    int ticketGain = 0;
};

/// Hears of purchases while it is `PlatformAPI::m_pObserver`, which it stops being when it is destroyed.
class MPaymentObserver {
public:
    virtual void onBuyItemSuccess(int /*index*/) {}
    virtual void onBuyItemFailded(int /*index*/) {}
    virtual void onFreeCoinsFinish(int /*coins*/) {}
    virtual void onGooglePayFinish(std::int64_t, std::int64_t) {}
    virtual void onPayFail() {}

protected:
    ~MPaymentObserver();
    /// Gives up being the observer, unless another has already taken over.
    void stopObservingPayments();
};

/// Gets the gallery picker's one answer, unless it is destroyed first.
class PickImageObserver {
public:
    virtual void onPickImageFail(int code) = 0;
    virtual void onPickImageSuccess(const std::string& path) = 0;

protected:
    ~PickImageObserver();
};

/// The game's one door to the device and the store. Nearly every operation is a call into the app's Java part with the
/// game's own rules around it; a Java method that is missing is logged and skipped. GL thread only.
class PlatformAPI {
public:
    /// The lobby or machine on screen, or null.
    static inline MPaymentObserver* m_pObserver = nullptr;

    // The device. The id and the folders are asked for until there is an answer, and then remembered.

    static std::string getUUID();
    static std::string getKey();
    /// The folder of the downloaded packs, ending in "/".
    static std::string getExtpath();
    /// The folder of the cached avatars, ending in "/".
    static std::string getAvatarDir();
    static void emptyDir(const std::string& path);
    static constexpr bool canGetEmails() { return true; }
    static constexpr bool isGetEmailNeedNotify() { return false; }
    /// Refreshes `DataCenter::emails`.
    static void getEmails();

    // Purchases

    static void buyItem(const std::string& productId, const std::string& playerId);
    static void buyIAP(int index);
    /// A verified purchase: announces it, takes over the totals and posts "PAYMENT" with a `ZLPayData`.
    static void googlePayFinish(std::int64_t credits, std::int64_t gems, std::int64_t tickets);
    /// The same from the server's answer. A total that it lacks stays as it is; with none at all nothing happens.
    static void googlePayFinish2(const std::string& json);
    /// Grants one of the built-in products.
    static void paymentFinish(int index);
    static void freeCoinsFinish(int coins);
    static void iosPayFinish(const std::string& receipt);

    // Ads and offer walls

    static void initTapjoy();
    static void initAppflood();
    static void initFyber();
    static void initAppLovin();
    static void showTapjoy();
    static void showFyber();
    /// Called after each spin's result: shows a player who has never paid an interstitial every so many spins.
    static void showAppLovin();

    // Analytics and outside activities

    static void eventLog(const std::string& name);
    /// Writes to the remote error log.
    static void logError(const std::string& text);
    /// Schedules the local notification of the timed bonus, if the player wants notifications.
    static void bonusNotify(int seconds);
    static void showRateDlg(int kind);
    static void showUpdate();
    static void openURL(const std::string& url);
    static void feedback();
    static void inviteFriend();
    static void sendInviteCodeEmail(const std::string& code, const std::vector<std::string>& emails);

    // Avatars

    static void openGallary(PickImageObserver* observer);
    /// The picker's answer; code 1 means that `path` is the chosen picture.
    static void uplodAvatar(int code, const std::string& path);
    static void uploadAvatrFinish();
    static void autoRemoveAvatars();

    // Without effect on this platform

    static void initUMENG() {}
    static void startChartboostSDK() {}
    static void showChartboostAds() {}
    static void idleTimerDisabled(bool) {}
    static void doIosPayFinish(const std::string& /*receipt*/) {}
};
