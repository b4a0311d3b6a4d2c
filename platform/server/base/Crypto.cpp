/*
 * Wraps OpenSSL so that keys, certificates and signatures go in and out as plain strings. Private
 * keys travel as PEM: the makers write it through a memory stream, and signing or deriving the
 * public half parses it again on each call. OpenSSL objects are held by owners that free them on
 * every path, and a failed check throws one and the same error.
 */
#include "server/base/Crypto.h"

#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <memory>
#include <span>
#include <stdexcept>

namespace server {
namespace {

constexpr int kSigningKeyBits = 2048;
constexpr long kDay = 24 * 60 * 60;
constexpr long kCertificateLife = 20 * 365 * kDay;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("the server's keys cannot be made or read");
}

// Takes over a fresh OpenSSL object together with the function that frees it. A null pointer,
// OpenSSL's sign of failure, throws here, so callers can use the result unchecked.
template <class T>
Owned<T> own(T* made, void (*release)(T*))
{
    require(made);
    return {made, release};
}

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string toHex(std::span<const unsigned char> bytes)
{
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes)
        text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

/// What `write` puts into the stream that it is given.
template <class Write>
std::string written(Write write)
{
    const auto stream = own(BIO_new(BIO_s_mem()), BIO_vfree);
    require(write(stream.get()) == 1);
    // The stream keeps ownership of the bytes that `text` points to, so they are copied into the
    // result before it is freed.
    char* text = nullptr;
    const long length = BIO_get_mem_data(stream.get(), &text);
    return {text, static_cast<std::size_t>(length)};
}

std::string toPem(EVP_PKEY* key)
{
    return written([key](BIO* out) { return PEM_write_bio_PrivateKey(out, key, {}, {}, 0, {}, {}); });
}

Owned<EVP_PKEY> fromPem(const std::string& pem)
{
    const auto stream = own(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_vfree);
    return own(PEM_read_bio_PrivateKey(stream.get(), {}, {}, {}), EVP_PKEY_free);
}

Owned<X509> selfSignedCertificate(EVP_PKEY* key)
{
    auto certificate = own(X509_new(), X509_free);
    X509* const draft = certificate.get();
    X509_set_version(draft, X509_VERSION_3);
    // The extension below needs version 3 of the format.
    ASN1_INTEGER_set(X509_get_serialNumber(draft), 1);
    // Valid from a day ago, so that a client whose clock runs somewhat behind accepts it at once.
    X509_gmtime_adj(X509_getm_notBefore(draft), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(draft), kCertificateLife);
    X509_set_pubkey(draft, key);

    X509_NAME* const name = X509_get_subject_name(draft);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, bytesOf("Vellamora local server"), -1, -1, 0);
    // Issuer and subject are the same name, as the certificate is signed with its own key.
    X509_set_issuer_name(draft, name);

    // Clients compare the host that they connect to with this list, so an address missing here
    // fails their check.
    const auto hosts =
        own(X509V3_EXT_conf_nid({}, {}, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"), X509_EXTENSION_free);
    // Signing comes last because the signature covers all the fields set above. `X509_sign`
    // answers the signature's length, not 1, hence the different comparison.
    require(X509_add_ext(draft, hosts.get(), -1) == 1 && X509_sign(draft, key, EVP_sha256()) > 0);
    return certificate;
}

} // namespace

std::string md5Hex(std::string_view text)
{
    unsigned char digest[16];
    require(EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_md5(), nullptr) == 1);
    return toHex(digest);
}

std::string toBase64(std::string_view bytes)
{
    // Room for four characters per three bytes begun, and for the zero that `EVP_EncodeBlock`
    // adds. Four bytes give 4 / 3 * 4 + 5 = 9: eight characters and the zero, which the resize
    // cuts off.
    std::string text(bytes.size() / 3 * 4 + 5, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string fromBase64(std::string_view text)
{
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), static_cast<int>(text.size()));
    // `EVP_DecodeBlock` counts padding as decoded zero bytes: "TQ==" yields 3, less 2 for the
    // padding, which leaves the one byte "M". Malformed text yields -1, which the maximum below
    // turns into an empty result.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(std::max(length - padding, 0));
    return bytes;
}

std::string makeSecret()
{
    unsigned char bytes[16];
    require(RAND_bytes(bytes, sizeof bytes) == 1);
    return toHex(bytes);
}

bool sameSecret(std::string_view a, std::string_view b)
{
    // `CRYPTO_memcmp` reads the same number of bytes from both, so the lengths must match first.
    // Only a difference in length ends the comparison early.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string makeTlsIdentity()
{
    const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = selfSignedCertificate(key.get());
    return toPem(key.get()) + written([&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
}

std::string makeSigningKey()
{
    return toPem(own(EVP_RSA_gen(kSigningKeyBits), EVP_PKEY_free).get());
}

std::string publicKeyOf(const std::string& signingKey)
{
    return toBase64(written([&](BIO* out) { return i2d_PUBKEY_bio(out, fromPem(signingKey).get()); }));
}

std::string sign(const std::string& signingKey, std::string_view text)
{
    const auto key = fromPem(signingKey);
    const auto context = own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // An RSA signature is as long as its key's modulus, 2048 / 8 = 256 bytes for the keys made
    // here, so the string needs no trimming after signing.
    std::size_t length = EVP_PKEY_get_size(key.get());
    std::string signature(length, '\0');
    require(EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
            EVP_DigestSign(context.get(), bufferOf(signature), &length, bytesOf(text), text.size()) == 1);
    return toBase64(signature);
}

} // namespace server
