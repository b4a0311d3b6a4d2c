#pragma once

#include <array>
#include <string>
#include <string_view>

/// An MD5 digest. It signs the game server's requests and turns an id into the key of a sealed text.
class CMD5 {
public:
    void GenerateMD5(const unsigned char* bytes, unsigned length);
    /// The digest as 32 lowercase hexadecimal characters.
    std::string ToString() const;

private:
    std::array<unsigned char, 16> digest_{};
};

/// The AES block cipher. Misuse is a programming error and throws `std::invalid_argument`: a key that is null or not
/// 16, 24 or 32 bytes long, a block other than AES's 16 bytes, no key yet, or a length that is not whole blocks.
class CRijndael {
public:
    enum class Mode { Ecb = 0, Cbc = 1, Cfb = 2 };
    static constexpr int kBlockLength = 16;

    void MakeKey(const char* key, const char* chain, int keyLength, int blockLength);
    /// Both return the number of blocks. The chained modes start from the chaining block at every call.
    int Encrypt(const char* in, char* out, unsigned length, Mode mode) const;
    int Decrypt(const char* in, char* out, unsigned length, Mode mode) const;

private:
    int transform(const char* in, char* out, unsigned length, Mode mode, bool encrypting) const;

    std::string key_;
    std::string chain_;
};

/// Standard Base64 without line breaks.
std::string corvelSaveData(const unsigned char* bytes, unsigned length);
std::string corvelSaveData(std::string_view bytes);
/// Decodes up to the first character outside the Base64 alphabet, "=" included.
std::string corvelParseData(const std::string& text);

/// The MD5 of a text in the form of `CMD5::ToString`.
std::string md5Hex(std::string_view text);

/// Base64 of the zero-padded text under AES-128-ECB, keyed with the first 16 characters of the key source's MD5.
std::string sealText(std::string_view text, std::string_view keySource);
/// The reverse. With the wrong key source it gives meaningless bytes.
std::string unsealText(const std::string& sealed, std::string_view keySource);
