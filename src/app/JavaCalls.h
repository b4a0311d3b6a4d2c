#pragma once

#include <jni.h>

// One wrapper for each static method of the Java class com.tollvane.util.U; `PlatformAPI` is their only caller. Each
// logs the method's name and whether it exists, and skips a missing one.

void javaSetMbuyProduct(int index);
void javaSetMbonusNotify(int seconds);
void javaSetMshowRateDlg(int kind);

void javaSetMumenOnEvent(jstring name);
void javaSetMopenURL(jstring url);
void javaSetMlogError(jstring text);
void javaSetMbuyItem(jstring productAndPlayer);
void javaSetMemptyDir(jstring path);
void javaSetMupdateUrl(jstring url);
void javaSetMinviteFriendsForCode(jstring json);

void javaVoidMinitTapjoy();
void javaVoidMinitAppflood();
void javaVoidMfeedback();
void javaVoidMinviteFriend();
void javaVoidMshowTapjoy();
void javaVoidMupdateMe();
void javaVoidMshowUploadAvatar();
void javaVoidMuploadAvatarFinish();
void javaVoidMremoveAvatars();
void javaVoidMinitAppLovin();
void javaVoidMshowAppLovin();
void javaVoidMinitFyber();
void javaVoidMshowFayber();
void javaVoidMclickPokerAds();

// These answer a local reference for the caller to release, or null.
jstring javaGetMgetImei();
jstring javaGetMgetUUID();
jstring javaGetMgetExtPath();
jstring javaGetMgetAvatarPath();
jstring javaGetMgetEmails();
