package com.tollvane.util;

import engine.Surface;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * What the game library may ask of the Java part; it calls these on the GL thread. A desktop has no ads, analytics,
 * mail composer or app store, so those requests are logged and contact nobody.
 */
public final class U {
    private static final int PICKED = 1;
    private static final int NOT_PICKED = 0;
    private static final String ADDRESS_BOOK = """
        [{"address":"ada@example.com"},{"address":"ben@example.com"},{"address":"cleo@example.org"},\
        {"address":"dev@example.org"},{"address":"elin@example.net"},{"address":"femi@example.net"}]""";

    private U() {}

    // The device

    public static String getUUID() {
        return App.device().id();
    }

    public static String getImei() {
        return App.device().id();
    }

    public static String getExtPath() {
        return App.device().packFolder() + "/";
    }

    public static String getAvatarPath() {
        return App.device().avatarFolder() + "/";
    }

    public static String getEmails() {
        return ADDRESS_BOOK;
    }

    public static void emptyDir(String folder) throws IOException {
        App.device().emptyPack(Path.of(folder));
    }

    // The store

    /** The order is the product id and the player id, joined by "||". */
    public static void buyItem(String order) {
        int divide = order.indexOf("||");
        Store.buy(order.substring(0, divide), order.substring(divide + 2));
    }

    public static void buyProduct(int index) {
        App.log("the store has no product with the index " + index);
    }

    // Avatars

    public static void showUploadAvatar() {
        Path picture = App.device().pickedPicture();
        try {
            Gallery.pickInto(picture);
            Surface.post(() -> C.uploadAvatar(PICKED, picture.toString()));
        } catch (IOException failure) {
            App.log("the gallery failed: " + failure);
            Surface.post(() -> C.uploadAvatar(NOT_PICKED, ""));
        }
    }

    public static void uploadAvatarFinish() throws IOException {
        Files.deleteIfExists(App.device().pickedPicture());
    }

    /** Removes the picture of an upload that never finished. The library trims the downloaded avatars itself. */
    public static void removeAvatars() throws IOException {
        uploadAvatarFinish();
    }

    // Other activities

    public static void openURL(String url) { App.log("would open " + url); }
    public static void updateUrl(String url) { App.log("would open the update at " + url); }
    public static void updateMe() { App.log("would open the game's page in the store"); }
    public static void showRateDlg(int style) { App.log("would ask for a rating"); }
    public static void feedback() { App.log("would write to support"); }
    public static void inviteFriend() { App.log("would write an invitation"); }
    public static void inviteFriendsForCode(String json) { App.log("would mail the invitation " + json.strip()); }
    public static void bonusNotify(int seconds) { App.log("would announce the bonus in " + seconds + " s"); }

    // Analytics and ads

    public static void umenOnEvent(String name) { App.log("event " + name); }
    public static void logError(String text) { App.log("would report an error of " + text.length() + " characters"); }
    public static void initTapjoy() { App.log("would start Tapjoy"); }
    public static void initAppflood() { App.log("would start AppFlood"); }
    public static void initAppLovin() { App.log("would start AppLovin"); }
    public static void initFyber() { App.log("would start Fyber"); }
    public static void showTapjoy() { App.log("would show Tapjoy's offers"); }
    public static void showFayber() { App.log("would show Fyber's offers"); }
    public static void showAppLovin() { App.log("would show an AppLovin ad"); }
    public static void clickPokerAds() { App.log("would show the poker ad"); }
}
