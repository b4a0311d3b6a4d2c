#pragma once

#include <jni.h>

// The native methods of the Java class engine.Surface: all that an app needs to drive a game. Each is called on the GL
// thread. Positions are surface pixels from the top-left corner.
extern "C" {

/// Comes first: the folder of the shipped files, the folder the game may write to, the deployment's settings file and,
/// unless empty, a game server to use in place of that file's. Answers null, or what is wrong with the settings.
JNIEXPORT jstring JNICALL Java_engine_Surface_configure(JNIEnv*, jclass, jstring assets, jstring writable,
                                                        jstring settingsFile, jstring gameServer);
/// The two settings that the Java part needs for its own transfers.
JNIEXPORT jstring JNICALL Java_engine_Surface_gameServer(JNIEnv*, jclass);
JNIEXPORT jstring JNICALL Java_engine_Surface_caFile(JNIEnv*, jclass);

/// The renderer's initialisation, for each new GL context. The game's library defines this one, as only it knows the
/// application to run.
JNIEXPORT void JNICALL Java_engine_Surface_created(JNIEnv*, jclass, jint width, jint height);

JNIEXPORT void JNICALL Java_engine_Surface_resized(JNIEnv*, jclass, jint width, jint height);

/// Runs and draws one frame. Answers false once the game has ended.
JNIEXPORT jboolean JNICALL Java_engine_Surface_drawFrame(JNIEnv*, jclass);

JNIEXPORT void JNICALL Java_engine_Surface_touchBegan(JNIEnv*, jclass, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_engine_Surface_touchMoved(JNIEnv*, jclass, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_engine_Surface_touchEnded(JNIEnv*, jclass, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_engine_Surface_touchCancelled(JNIEnv*, jclass);

JNIEXPORT void JNICALL Java_engine_Surface_backPressed(JNIEnv*, jclass);
/// Typed text; the return key is "\n".
JNIEXPORT void JNICALL Java_engine_Surface_insertText(JNIEnv*, jclass, jstring text);
JNIEXPORT void JNICALL Java_engine_Surface_deleteBackward(JNIEnv*, jclass);

JNIEXPORT void JNICALL Java_engine_Surface_paused(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_engine_Surface_resumed(JNIEnv*, jclass);

/// Ends the game if it still runs and frees all it holds, while the GL context is still there.
JNIEXPORT void JNICALL Java_engine_Surface_destroyed(JNIEnv*, jclass);
}
