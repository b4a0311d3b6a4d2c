#pragma once

#include <string>
#include <string_view>

namespace server {

std::string md5Hex(std::string_view text);
std::string toBase64(std::string_view bytes);
/// Empty when the text is not Base64.
std::string fromBase64(std::string_view text);

/// 32 hexadecimal digits that nobody can foresee.
std::string makeSecret();
/// Compares in a time that does not tell where the two differ.
bool sameSecret(std::string_view a, std::string_view b);

/// A private key followed by its self-signed certificate for 127.0.0.1 and localhost, as PEM.
std::string makeTlsIdentity();

/// An RSA private key, as PEM.
std::string makeSigningKey();
/// The public half, as Base64 of DER.
std::string publicKeyOf(const std::string& signingKey);
/// The RSA signature over SHA-256, as Base64. The same text always gets the same signature.
std::string sign(const std::string& signingKey, std::string_view text);

} // namespace server
