package com.tollvane.util;

/** What the Java part may ask of the game library. Only the GL thread calls these. */
public final class C {
    private C() {}

    /** The store's public key, Base64 of DER. */
    public static native String k();

    /** Lets the running scene survive the coming trip to another activity. */
    public static native void backSceneNoExit();

    /** The gallery's answer: code 1 with the picture's path, or any other code for none. */
    public static native void uploadAvatar(int code, String path);

    /** The signed URL at which the game server verifies a Google Play receipt. */
    public static native String u(String data, String signature);

    /** The signed URL at which the game server verifies an Amazon receipt. */
    public static native String u2(String data, String userId);

    public static native String clickRate();

    public static native String activeRate();

    public static native boolean tjEnable();

    /** A verified purchase, as the new totals. */
    public static native void p(long credits, long gems, long tickets);

    /** A verified purchase, as the server's answer. */
    public static native void p2(String json);

    /** The player id; empty before the first sign-in. */
    public static native String uid();

    public static native int version();
}
