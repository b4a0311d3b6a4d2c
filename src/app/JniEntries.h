#pragma once

#include <jni.h>

// The native methods of the Java class com.tollvane.util.C. Java calls them on the GL thread.
extern "C" {

/// The store's public key, in Base64.
JNIEXPORT jstring JNICALL Java_com_tollvane_util_C_k(JNIEnv*, jclass);
/// The signed URLs that verify a Google Play and an Amazon purchase.
JNIEXPORT jstring JNICALL Java_com_tollvane_util_C_u(JNIEnv*, jclass, jstring data, jstring signature);
JNIEXPORT jstring JNICALL Java_com_tollvane_util_C_u2(JNIEnv*, jclass, jstring data, jstring userId);
/// A verified purchase: as its new totals, or as the server's answer.
JNIEXPORT void JNICALL Java_com_tollvane_util_C_p(JNIEnv*, jclass, jlong credits, jlong gems, jlong tickets);
JNIEXPORT void JNICALL Java_com_tollvane_util_C_p2(JNIEnv*, jclass, jstring json);

/// Comes before a trip to another activity, which would otherwise end a running game.
JNIEXPORT void JNICALL Java_com_tollvane_util_C_backSceneNoExit(JNIEnv*, jclass);
/// The gallery picker's answer.
JNIEXPORT void JNICALL Java_com_tollvane_util_C_uploadAvatar(JNIEnv*, jclass, jint code, jstring path);

JNIEXPORT jstring JNICALL Java_com_tollvane_util_C_clickRate(JNIEnv*, jclass);
JNIEXPORT jstring JNICALL Java_com_tollvane_util_C_activeRate(JNIEnv*, jclass);
JNIEXPORT jboolean JNICALL Java_com_tollvane_util_C_tjEnable(JNIEnv*, jclass);
/// The player id; empty before the first sign-in.
JNIEXPORT jstring JNICALL Java_com_tollvane_util_C_uid(JNIEnv*, jclass);
JNIEXPORT jint JNICALL Java_com_tollvane_util_C_version(JNIEnv*, jclass);
}
