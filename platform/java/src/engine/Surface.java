package engine;

import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * The engine's side of the app: the native entries that drive a game (engine/Surface.h describes them), and the queue
 * through which other threads reach the GL thread.
 */
public final class Surface {
    private static final Queue<Runnable> pending = new ConcurrentLinkedQueue<>();

    private Surface() {}

    /** Runs the task on the GL thread before the next frame. Any thread may call this. */
    public static void post(Runnable task) {
        pending.add(task);
    }

    /** Runs what was posted, then one frame. Answers false once the game has ended. */
    public static boolean frame() {
        for (int due = pending.size(); due > 0; --due) {
            pending.remove().run();
        }
        return drawFrame();
    }

    public static native String configure(String assets, String writable, String settingsFile, String gameServer);
    public static native String gameServer();
    public static native String caFile();

    public static native void created(int width, int height);
    public static native void resized(int width, int height);
    private static native boolean drawFrame();
    public static native void paused();
    public static native void resumed();
    public static native void destroyed();

    public static native void touchBegan(float x, float y);
    public static native void touchMoved(float x, float y);
    public static native void touchEnded(float x, float y);
    public static native void touchCancelled();
    public static native void backPressed();
    public static native void insertText(String text);
    public static native void deleteBackward();
}
