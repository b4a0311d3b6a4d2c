package com.tollvane.util;

import java.io.IOException;
import java.nio.file.Path;

/** The app's start: it sets up the device's folders and loads the game library. The launcher calls it once. */
public final class App {
    private static Device device;

    private App() {}

    public static void start(String library, String dataFolder) throws IOException {
        device = new Device(Path.of(dataFolder));
        System.load(library);
        Store.start(device.keptReceipts());
    }

    static Device device() {
        return device;
    }

    static void log(String line) {
        System.err.println("java: " + line);
    }
}
