// The expected values here were made with the md5sum, base64 and openssl programs.

#include "core/Crypto.h"

#include <gtest/gtest.h>

TEST(Crypto, Base64EncodesWithFillAndDecodesUpToTheFirstStranger)
{
    // The length is given because the third byte is zero and would otherwise end the string.
    const std::string bytes("\xfb\xff\0a", 4);
    EXPECT_EQ(corvelSaveData(bytes), "+/8AYQ==");
    EXPECT_EQ(corvelParseData("+/8AYQ=="), bytes);

    // Two characters before the space carry 12 bits, which make one whole byte; the 4 left over
    // are dropped.
    EXPECT_EQ(corvelParseData("YW JjZA=="), "a");
    EXPECT_EQ(corvelParseData("YWI\nj"), "ab");
    // Five characters carry 30 bits, so three bytes come out and 6 bits are dropped.
    EXPECT_EQ(corvelParseData("YWJjZ"), "abc");
    EXPECT_EQ(corvelParseData("=YWJj"), "");
}

TEST(Crypto, SealingAlwaysAddsAtLeastOneZeroByte)
{
    // Texts of 0 and 15 bytes fill one block of 16, but one of exactly 16 needs a second block for
    // its zero byte.
    const std::pair<const char*, const char*> kSealed[] = {
        {"", "Gic7wBxkTzgtnMdTiQnlkw=="},
        {"fifteen letters", "h3hIDUxp9AA2588j4ni5YQ=="},
        {"sixteen  letters", "nKciN5lkZkkFnY6abOG3gxonO8AcZE84LZzHU4kJ5ZM="},
    };
    for (const auto& [text, sealed] : kSealed) {
        EXPECT_EQ(sealText(text, "device"), sealed);
        EXPECT_EQ(unsealText(sealed, "device"), text);
    }
    EXPECT_EQ(unsealText("", "device"), "");
    // This decodes to 5 bytes, less than a block, so there is nothing to unseal.
    EXPECT_EQ(unsealText("c2hvcnQ=", "device"), "");
}

TEST(Crypto, TheCipherChainsAndRefusesMisuse)
{
    CRijndael cipher;
    std::string text(32, 'x');
    // No key has been made yet.
    EXPECT_THROW(cipher.Encrypt(text.data(), text.data(), 32, CRijndael::Mode::Ecb), std::invalid_argument);
    EXPECT_THROW(cipher.MakeKey("short", "0123456789abcdef", 5, 16), std::invalid_argument);

    cipher.MakeKey("kkkkkkkkkkkkkkkkkkkkkkkk", "cccccccccccccccc", 24, 16);
    EXPECT_THROW(cipher.Encrypt(text.data(), text.data(), 17, CRijndael::Mode::Ecb), std::invalid_argument);
    // Works in place and returns the number of blocks, 32 / 16 = 2.
    EXPECT_EQ(cipher.Encrypt(text.data(), text.data(), 32, CRijndael::Mode::Cbc), 2);
    EXPECT_EQ(corvelSaveData(text), "qhK8kU0X1REw5SH9qian0JwIbC4aQoK4pir0BlMnoiA=");
}
