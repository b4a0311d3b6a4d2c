package com.tollvane.util;

import static java.nio.charset.StandardCharsets.UTF_8;

import engine.Surface;
import java.io.IOException;
import java.net.URLEncoder;
import java.security.GeneralSecurityException;
import java.security.KeyFactory;
import java.security.PublicKey;
import java.security.Signature;
import java.util.Base64;
import java.util.concurrent.Callable;
import java.util.function.Consumer;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * A pretend store. It charges nothing, but a purchase goes the whole way: the local server's till signs a receipt, the
 * store's public key checks it, the game server verifies it, and only its "ok" reaches the game.
 */
final class Store {
    private record Receipt(String data, String signature) {}

    private record StoreKey(String base64) implements PublicKey {
        @Override public String getAlgorithm() { return "RSA"; }
        @Override public String getFormat() { return "X.509"; }
        @Override public byte[] getEncoded() { return Base64.getDecoder().decode(base64); }
    }

    private static final long CHECK_AGAIN_MILLISECONDS = 1_000;

    private Store() {}

    static void buy(String productId, String playerId) {
        Https https = new Https(Surface.caFile());
        String till = Surface.gameServer() + "store/purchase/playerId/" + URLEncoder.encode(playerId, UTF_8)
                      + "/product/" + URLEncoder.encode(productId, UTF_8);
        String storeKey = C.k();
        inBackground(() -> readReceipt(https.get(till), storeKey), receipt -> redeem(receipt, https));
    }

    /**
     * Has the game server check the receipt, and checks it again while no answer comes: the server may have paid
     * without its answer arriving, and it answers the same receipt again with the totals, paying nothing twice.
     */
    private static void redeem(Receipt receipt, Https https) {
        String url = C.u(receipt.data(), receipt.signature());
        inBackground(() -> {
            try {
                return https.get(url);
            } catch (IOException unanswered) {
                Thread.sleep(CHECK_AGAIN_MILLISECONDS);
                return null;
            }
        }, answer -> {
            if (answer == null) {
                redeem(receipt, https);
            } else if (member(answer, "status").equals("ok")) {
                C.p2(answer);
            } else {
                App.log("the game server refused the purchase");
            }
        });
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

    /** A text member of a flat JSON object, or "". The three that are read here never hold an escape. */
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
