/*
 * Loads each secret from its file in the keys' folder, and makes those that do not exist yet.
 * Later starts thus find the same keys.
 */
#include "server/base/Keys.h"

#include "server/base/Crypto.h"
#include "server/base/Files.h"

#include <functional>

namespace server {
namespace {

/// Read back after writing, so that servers that start together on one folder agree.
std::string keptOrMade(const std::filesystem::path& file, const std::function<std::string()>& make)
{
    if (!exists(file))
        writePrivateFile(file, make(), Existing::Keep);
    // An empty file counts as unreadable, so the server stops rather than work with an empty key.
    if (auto content = readFile(file); content && !content->empty())
        return *content;
    throw std::runtime_error("cannot read " + file.string());
}

} // namespace

Keys::Keys(const std::filesystem::path& folder)
    : tlsIdentityFile(folder / "tls-key.pem"), certificateFile(folder / "certificate.pem"),
      gameKey(keptOrMade(folder / "game-key", makeSecret)),
      storeKey(keptOrMade(folder / "store-key.pem", makeSigningKey))
{
    const std::string identity = keptOrMade(tlsIdentityFile, makeTlsIdentity);
    const std::size_t certificate = identity.find("-----BEGIN CERTIFICATE-----");
    if (certificate == std::string::npos)
        throw std::runtime_error(tlsIdentityFile.string() + " holds no certificate");
    // The identity holds the key first and the certificate after it, so everything from the marker
    // on is public. An existing certificate file is kept as it is: whoever deletes the identity to
    // renew it must delete this file too.
    keptOrMade(certificateFile, [&] { return identity.substr(certificate); });
}

} // namespace server
