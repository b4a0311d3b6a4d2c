package com.tollvane.util;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Comparator;
import java.util.List;
import java.util.UUID;
import java.util.stream.Stream;

/** The identity and the folders of this installation, all below the data folder. */
final class Device {
    private final Path root;
    private final Path packFolder;
    private final Path avatarFolder;
    private final String id;

    Device(Path dataFolder) throws IOException {
        root = Files.createDirectories(dataFolder).toRealPath();
        packFolder = Files.createDirectories(root.resolve("packs")).toRealPath();
        avatarFolder = Files.createDirectories(root.resolve("avatars"));
        id = readOrCreateId(root.resolve("device-id"));
    }

    /** URL-safe, and the same at every start: the saved game is sealed with it. */
    String id() {
        return id;
    }

    Path packFolder() {
        return packFolder;
    }

    Path avatarFolder() {
        return avatarFolder;
    }

    /** Where the gallery leaves a picture until it has been uploaded. */
    Path pickedPicture() {
        return root.resolve("picked.png");
    }

    /** Where the store keeps the receipts that the game server has not yet settled. */
    Path keptReceipts() {
        return root.resolve("receipts");
    }

    /** Deletes what a pack's folder holds. Refuses any folder that does not really lie below the pack folder. */
    void emptyPack(Path folder) throws IOException {
        if (!Files.isDirectory(folder)) {
            return;
        }
        Path pack = folder.toRealPath();
        if (!pack.startsWith(packFolder) || pack.equals(packFolder)) {
            throw new IOException(folder + " is not the folder of a pack");
        }
        List<Path> deepestFirst;
        try (Stream<Path> tree = Files.walk(pack)) {
            deepestFirst = tree.skip(1).sorted(Comparator.reverseOrder()).toList();
        }
        for (Path entry : deepestFirst) {
            Files.delete(entry);
        }
    }

    private static String readOrCreateId(Path file) throws IOException {
        String stored = Files.exists(file) ? Files.readString(file).strip() : "";
        if (stored.matches("[A-Za-z0-9_-]+")) {
            return stored;
        }
        String fresh = UUID.randomUUID().toString();
        Path draft = Files.writeString(Files.createTempFile(file.getParent(), "device-id", null), fresh);
        Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        return fresh;
    }
}
