/*
 * Wraps OpenSSL's MD5, AES and Base64 and builds from them the two calls that seal a short text
 * and open it again. Sealing fills the text up to whole blocks with zeros, encrypts them in place
 * under a key drawn from the MD5 text of the key source, and encodes the result as Base64.
 * Unsealing runs the same steps backwards, so block size, key derivation and filler must stay
 * matched on both sides. A cipher object needs its key before its first use.
 */
#include "core/Crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kSealKeyLength = 16;

const unsigned char* asBytes(const char* text)
{
    return reinterpret_cast<const unsigned char*>(text);
}

unsigned char* asBytes(char* text)
{
    return reinterpret_cast<unsigned char*>(text);
}

// Relies on the length check in `MakeKey`: 16, 24 and 32 give the rows 0, 1 and 2, as in (24 - 16)
// / 8 = 1. The columns follow the values of `Mode`, so a reordered enum needs a reordered table.
const EVP_CIPHER* aesCipher(std::size_t keyLength, CRijndael::Mode mode)
{
    // clang-format off
    constexpr const EVP_CIPHER* (*kCiphers[][3])() = {
        {EVP_aes_128_ecb, EVP_aes_128_cbc, EVP_aes_128_cfb128},
        {EVP_aes_192_ecb, EVP_aes_192_cbc, EVP_aes_192_cfb128},
        {EVP_aes_256_ecb, EVP_aes_256_cbc, EVP_aes_256_cfb128},
    };
    // clang-format on
    return kCiphers[(keyLength - 16) / 8][static_cast<int>(mode)]();
}

CRijndael sealCipher(std::string_view keySource)
{
    // ECB does not use a chaining block, but `MakeKey` refuses a null one.
    constexpr char kNoChain[CRijndael::kBlockLength] = {};
    CRijndael cipher;
    cipher.MakeKey(md5Hex(keySource).c_str(), kNoChain, kSealKeyLength, CRijndael::kBlockLength);
    return cipher;
}

} // namespace

void CMD5::GenerateMD5(const unsigned char* bytes, unsigned length)
{
    EVP_Digest(bytes, length, digest_.data(), nullptr, EVP_md5(), nullptr);
}

std::string CMD5::ToString() const
{
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : digest_)
        text += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
    return text;
}

void CRijndael::MakeKey(const char* key, const char* chain, int keyLength, int blockLength)
{
    // The check comes before both assignments, so a refused call leaves the earlier key and
    // chaining block in place.
    if (!key || !chain || (keyLength != 16 && keyLength != 24 && keyLength != 32) || blockLength != kBlockLength)
        throw std::invalid_argument("AES needs a key of 16, 24 or 32 bytes and a block of 16");
    key_.assign(key, keyLength);
    chain_.assign(chain, blockLength);
}

int CRijndael::Encrypt(const char* in, char* out, unsigned length, Mode mode) const
{
    return transform(in, out, length, mode, true);
}

int CRijndael::Decrypt(const char* in, char* out, unsigned length, Mode mode) const
{
    return transform(in, out, length, mode, false);
}

int CRijndael::transform(const char* in, char* out, unsigned length, Mode mode, bool encrypting) const
{
    if (key_.empty() || length == 0 || length % kBlockLength != 0)
        throw std::invalid_argument("AES needs a key and whole blocks");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    EVP_CipherInit_ex(context.get(), aesCipher(key_.size(), mode), nullptr, asBytes(key_.data()),
                      asBytes(chain_.data()), encrypting);
    // With OpenSSL's own padding on, encrypting would add a block and decrypting would hold the
    // last one back. With it off, whole blocks go in and the same number come out, so no final
    // call is needed.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    int written = 0;
    EVP_CipherUpdate(context.get(), asBytes(out), &written, asBytes(in), static_cast<int>(length));
    return written / kBlockLength;
}

std::string corvelSaveData(const unsigned char* bytes, unsigned length)
{
    // Four digits for every three bytes begun, and one place for the zero that `EVP_EncodeBlock`
    // writes at the end: 4 bytes need 8 + 1. The resize then drops that place.
    std::string text((length + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(asBytes(text.data()), bytes, static_cast<int>(length)));
    return text;
}

std::string corvelSaveData(std::string_view bytes)
{
    return corvelSaveData(asBytes(bytes.data()), bytes.size());
}

std::string corvelParseData(const std::string& text)
{
    // OpenSSL takes only whole groups of four, so the last is filled up with zero digits and their bytes are cut off.
    std::string digits = text.substr(0, text.find_first_not_of(kBase64Alphabet));
    // Counted before the filling: 6 digits carry 4 whole bytes, are filled up to 8, decode to 6
    // bytes and are cut back to 4.
    const std::size_t byteCount = digits.size() * 3 / 4;
    digits.resize((digits.size() + 3) / 4 * 4, kBase64Alphabet.front());

    std::string bytes(digits.size(), '\0');
    EVP_DecodeBlock(asBytes(bytes.data()), asBytes(digits.c_str()), static_cast<int>(digits.size()));
    bytes.resize(byteCount);
    return bytes;
}

std::string md5Hex(std::string_view text)
{
    CMD5 digest;
    digest.GenerateMD5(asBytes(text.data()), text.size());
    return digest.ToString();
}

std::string sealText(std::string_view text, std::string_view keySource)
{
    std::string blocks(text);
    // Adds at least one zero, even to a text that already fills its blocks: 5 characters become
    // 16, and 16 become 32. `unsealText` ends the text at the first zero, so a text with a zero
    // inside comes back shortened.
    blocks.resize((text.size() / CRijndael::kBlockLength + 1) * CRijndael::kBlockLength, '\0');
    sealCipher(keySource).Encrypt(blocks.data(), blocks.data(), blocks.size(), CRijndael::Mode::Ecb);
    return corvelSaveData(blocks);
}

std::string unsealText(const std::string& sealed, std::string_view keySource)
{
    std::string blocks = corvelParseData(sealed);
    // `transform` throws on a partial block and on no data at all, so a damaged tail is dropped
    // here and an empty result skips the cipher.
    blocks.resize(blocks.size() - blocks.size() % CRijndael::kBlockLength);
    if (!blocks.empty())
        sealCipher(keySource).Decrypt(blocks.data(), blocks.data(), blocks.size(), CRijndael::Mode::Ecb);
    return blocks.substr(0, blocks.find('\0'));
}
