package com.tollvane.util;

import static java.nio.charset.StandardCharsets.ISO_8859_1;
import static java.nio.charset.StandardCharsets.UTF_8;

import engine.Surface;
import java.io.IOException;
import java.net.URLEncoder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.security.GeneralSecurityException;
import java.security.KeyFactory;
import java.security.PublicKey;
import java.security.Signature;
import java.util.ArrayList;
import java.util.Base64;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.function.Consumer;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * A pretend store. It charges nothing, but a purchase goes the whole way: the local server's till signs a receipt, the
 * store's public key checks it, the game server verifies it, and only its "ok" reaches the game.
 *
 * <p>A receipt is kept on disk from the till's answer until the game server's answer settles it, paid or refused as
 * invalid; the server answers a receipt it has paid already with the player's totals and pays nothing twice. The kept
 * receipts are checked one at a time, oldest first, so that the answers reach the game in the order the server gave
 * them; one that brings no answer goes to the back and waits longer each time, up to a bound, until a new sale shows
 * that the server is there. A game that starts with receipts kept checks them once the player has signed in.
 */
final class Store {
    private record Receipt(String data, String signature) {}

    private record StoreKey(String base64) implements PublicKey {
        @Override public String getAlgorithm() { return "RSA"; }
        @Override public String getFormat() { return "X.509"; }
        @Override public byte[] getEncoded() { return Base64.getDecoder().decode(base64); }
    }

    /** After a check that settled nothing, the wait doubles from the first to the longest. */
    private static final long FIRST_WAIT_MILLISECONDS = 1_000;
    private static final long LONGEST_WAIT_MILLISECONDS = 32_000;
    /** How often a game that has not yet signed in is asked again for the check's address. */
    private static final long SIGN_IN_WAIT_MILLISECONDS = 1_000;

    // The GL thread's alone.
    private static Path keptFile;
    private static List<Receipt> kept = new ArrayList<>();
    private static int start;
    private static boolean busy;
    private static boolean waiting;
    private static int waits;
    private static int failures;

    private Store() {}

    /** Takes over the receipts that an earlier run left unsettled. */
    static void start(Path file) {
        ++start;
        keptFile = file;
        kept = readKept(file);
        busy = false;
        waiting = false;
        failures = 0;
        Surface.post(Store::checkNext);
    }

    static void buy(String productId, String playerId) {
        Https https = new Https(Surface.caFile());
        String till = Surface.gameServer() + "store/purchase/playerId/" + URLEncoder.encode(playerId, UTF_8)
                      + "/product/" + URLEncoder.encode(productId, UTF_8);
        String storeKey = C.k();
        inBackground(() -> readReceipt(https.get(till), storeKey), receipt -> {
            kept.add(receipt);
            saveKept();
            // The till has just answered: the server is back, so a wait for it ends now.
            failures = 0;
            if (waiting) {
                waiting = false;
                busy = false;
            }
            checkNext();
        });
    }

    /** Has the game server check the oldest kept receipt, unless a check is under way or waiting. */
    private static void checkNext() {
        if (busy || kept.isEmpty()) {
            return;
        }
        Receipt receipt = kept.get(0);
        String url = C.u(receipt.data(), receipt.signature());
        busy = true;
        if (url.isEmpty()) {
            after(SIGN_IN_WAIT_MILLISECONDS);
            return;
        }
        Https https = new Https(Surface.caFile());
        int run = start;
        inBackground(() -> {
            try {
                return https.get(url);
            } catch (IOException | GeneralSecurityException unanswered) {
                return "";
            }
        }, answer -> {
            if (run == start) {
                settle(receipt, answer);
            }
        });
    }

    private static void settle(Receipt receipt, String answer) {
        busy = false;
        String status = member(answer, "status");
        if (status.equals("ok") || member(answer, "msg").equals("invalid receipt")) {
            kept.remove(receipt);
            saveKept();
            failures = 0;
            if (status.equals("ok")) {
                C.p2(answer);
            } else {
                App.log("the game server refused the purchase");
            }
            checkNext();
            return;
        }
        kept.remove(receipt);
        kept.add(receipt);
        busy = true;
        after(Math.min(FIRST_WAIT_MILLISECONDS << Math.min(failures++, 16), LONGEST_WAIT_MILLISECONDS));
    }

    /** Ends the wait of `busy` after the time given, unless it was ended earlier, and goes on with the next check. */
    private static void after(long milliseconds) {
        int run = start;
        int wait = ++waits;
        waiting = true;
        inBackground(() -> {
            Thread.sleep(milliseconds);
            return wait;
        }, waited -> {
            if (run == start && waited == waits && waiting) {
                waiting = false;
                busy = false;
                checkNext();
            }
        });
    }

    private static List<Receipt> readKept(Path file) {
        List<Receipt> receipts = new ArrayList<>();
        try {
            if (Files.exists(file)) {
                // Receipts are ASCII; a line damaged on disk is passed over, and the lines after it still count.
                for (String line : Files.readAllLines(file, ISO_8859_1)) {
                    String[] parts = line.split(" ");
                    if (parts.length == 2) {
                        receipts.add(new Receipt(parts[0], parts[1]));
                    }
                }
            }
        } catch (IOException unreadable) {
            App.log("the kept receipts are unreadable: " + unreadable);
        }
        return receipts;
    }

    /** Only the device's owner may read the receipts; the token and the signed address are never kept. */
    private static void saveKept() {
        StringBuilder text = new StringBuilder();
        for (Receipt receipt : kept) {
            text.append(receipt.data()).append(' ').append(receipt.signature()).append('\n');
        }
        try {
            Path draft = Files.createTempFile(keptFile.getParent(), "receipts", null,
                                              PosixFilePermissions.asFileAttribute(
                                                  PosixFilePermissions.fromString("rw-------")));
            Files.writeString(draft, text, UTF_8);
            Files.move(draft, keptFile, StandardCopyOption.ATOMIC_MOVE, StandardCopyOption.REPLACE_EXISTING);
        } catch (IOException failure) {
            App.log("the receipts could not be kept: " + failure);
        }
    }

    private static Receipt readReceipt(String answer, String storeKey) throws IOException, GeneralSecurityException {
        if (!member(answer, "status").equals("ok")) {
            throw new IOException("the store does not sell this");
        }
        Receipt receipt = new Receipt(member(answer, "data"), member(answer, "signature"));
        Signature check = Signature.getInstance("SHA256withRSA");
        check.initVerify((PublicKey) KeyFactory.getInstance("RSA").translateKey(new StoreKey(storeKey)));
        check.update(receipt.data().getBytes(UTF_8));
        if (!check.verify(Base64.getDecoder().decode(receipt.signature()))) {
            throw new GeneralSecurityException("the receipt is not the store's");
        }
        return receipt;
    }

    /** A text member of a flat JSON object, or "". The ones that are read here never hold an escape. */
    private static String member(String json, String name) {
        Matcher match = Pattern.compile('"' + name + "\"\\s*:\\s*\"([^\"]*)\"").matcher(json);
        return match.find() ? match.group(1) : "";
    }

    /** Does the work on a thread of its own and hands its result to the GL thread. */
    private static <T> void inBackground(Callable<T> work, Consumer<T> then) {
        Thread worker = new Thread(() -> {
            try {
                T result = work.call();
                Surface.post(() -> then.accept(result));
            } catch (Exception failure) {
                App.log("the purchase failed: " + failure);
            }
        }, "store");
        worker.setDaemon(true);
        worker.start();
    }
}
