package com.tollvane.util;

import java.awt.Color;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Path;
import java.util.concurrent.ThreadLocalRandom;
import javax.imageio.ImageIO;

/** A pretend gallery, in which the player always picks a new picture: a smiling face on a ground of a random hue. */
final class Gallery {
    private static final int SIZE = 128;
    private static final Color SKIN = new Color(0xffd35c);
    private static final Color INK = new Color(0x4a2a10);

    private Gallery() {}

    static void pickInto(Path file) throws IOException {
        float hue = ThreadLocalRandom.current().nextFloat();
        BufferedImage picture = new BufferedImage(SIZE, SIZE, BufferedImage.TYPE_INT_RGB);
        for (int y = 0; y < SIZE; ++y) {
            Color ground = Color.getHSBColor(hue, 0.6f, 0.95f - 0.4f * y / SIZE);
            for (int x = 0; x < SIZE; ++x) {
                picture.setRGB(x, y, paint(x - SIZE / 2, y - SIZE / 2, ground).getRGB());
            }
        }
        ImageIO.write(picture, "png", file.toFile());
    }

    /** The colour of a pixel, counted from the middle of the picture. */
    private static Color paint(int x, int y, Color ground) {
        double head = 48 - Math.hypot(x, y);
        double eyes = 6 - Math.hypot(Math.abs(x) - 17, (y + 12) * 0.75);
        double smile = Math.min(28 - Math.hypot(x, y - 4), y - 12);
        return cover(cover(ground, SKIN, head), INK, Math.max(eyes, smile));
    }

    /** Lays a shape over a colour, with a soft edge; depth is how many pixels inside the shape the point lies. */
    private static Color cover(Color below, Color shape, double depth) {
        double share = Math.max(0, Math.min(1, depth + 0.5));
        return new Color(mix(below.getRed(), shape.getRed(), share), mix(below.getGreen(), shape.getGreen(), share),
                         mix(below.getBlue(), shape.getBlue(), share));
    }

    private static int mix(int from, int to, double share) {
        return (int) Math.round(from + (to - from) * share);
    }
}
