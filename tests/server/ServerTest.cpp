/*
 * Runs a real server in a folder of its own for each test and talks to it with libcurl over TLS.
 * Requests pass through transfer, where fetch and upload add their own options to the handle
 * before it is performed. The signed calls append an MD5 key from keyFor, and signIn stores the
 * player's token so that getSigned can add it to later queries.
 */
#include "server/ServerTest.h"

#include <curl/curl.h>
#include <openssl/evp.h>

namespace server {
namespace {

// libcurl may deliver one answer in several pieces, so each is appended. Returning a number other
// than count would abort the transfer.
std::size_t appendTo(char* bytes, std::size_t, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

} // namespace

ServerTest::ServerTest()
{
    // mkdtemp writes the unique name over the six X's, so it needs a writable string.
    std::string name = std::filesystem::temp_directory_path() / "vellamora-server-XXXXXX";
    folder = mkdtemp(name.data());
    // The clock reads millis_ at each call, so advance() moves the time of a server that is
    // already running.
    options = {.dataFolder = folder / "data",
               .packsFolder = folder / "packs",
               .keysFolder = SHARED_KEYS_DIR,
               .clock = [this] { return Time(Duration(millis_)); },
               .seed = 1};
    restart();
}

ServerTest::~ServerTest()
{
    server.reset();
    remove_all(folder);
}

void ServerTest::restart()
{
    // The old server must go first: make_unique alone would build the new one while the old one
    // still holds the folder, and that throws.
    server.reset();
    server = std::make_unique<Server>(options);
}

ServerTest::Reply ServerTest::transfer(const std::string& target, const std::function<void(void*)>& prepare)
{
    Reply reply;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, (server->url() + target).c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, server->certificateFile().c_str());
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // Without this, libcurl would resolve "/../" itself and the server would never see such a
    // path.
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    prepare(curl);
    // After a failure the status stays 0, though the body may hold the part that had arrived.
    if (curl_easy_perform(curl) == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.httpStatus);
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &reply.announcedLength);
    }
    curl_easy_cleanup(curl);
    return reply;
}

ServerTest::Reply ServerTest::fetch(const std::string& target, const std::string& body, bool headOnly)
{
    return transfer(target, [&](CURL* curl) {
        curl_easy_setopt(curl, CURLOPT_NOBODY, long{headOnly});
        // libcurl does not copy these bytes, but body outlives the transfer. An empty body leaves
        // the request a GET.
        if (!body.empty())
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    });
}

ServerTest::Reply ServerTest::upload(const std::string& target, const std::string& part, const std::string& content)
{
    // Declared outside the lambda because the form must live until the transfer has ended.
    std::unique_ptr<curl_mime, void (*)(curl_mime*)> form(nullptr, curl_mime_free);
    return transfer(target, [&](CURL* curl) {
        form.reset(curl_mime_init(curl));
        curl_mimepart* file = curl_mime_addpart(form.get());
        curl_mime_name(file, part.c_str());
        curl_mime_filename(file, "picture");
        curl_mime_data(file, content.data(), content.size());
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, form.get());
    });
}

std::string ServerTest::keyFor(const std::string& list) const
{
    const std::string text = server->gameKey() + list;
    unsigned char digest[16];
    EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_md5(), nullptr);
    // Each step writes two digits and a null that the next step overwrites; the last null lands at
    // index 32.
    char key[33];
    for (int byte = 0; byte < 16; ++byte)
        std::snprintf(key + 2 * byte, 3, "%02x", digest[byte]);
    return key;
}

Json::Value ServerTest::getSigned(const std::string& path, const std::string& query)
{
    // "a=1&b=2" is signed as ",a=1,b=2".
    std::string list = ',' + query;
    std::ranges::replace(list, '&', ',');
    std::string token;
    if (const auto id = query.find("playerId="); id != std::string::npos) {
        // For "playerId=12&data=x" the length is 11 - 0 - 9 = 2, which gives "12"; with no '&' the
        // huge length is cut at the end of the query.
        const auto found = tokens_.find(query.substr(id + 9, query.find('&', id) - id - 9));
        token = found == tokens_.end() ? "" : "&token=" + found->second;
    }
    return get(path + '?' + query + "&key=" + keyFor(list) + token);
}

Json::Value ServerTest::getAs(const Session& session, const std::string& path, const std::string& more)
{
    return get(path + "/token/" + session.token + more);
}

ServerTest::Session ServerTest::signIn(const std::string& device)
{
    const Json::Value answer =
        post("player/create",
             "uid=" + device + "&appVer=62&device=1&key=" + keyFor(",uid=" + device + ",appVer=62,device=1"));
    tokens_[answer["playerId"].asString()] = answer["token"].asString();
    return {answer["playerId"].asString(), answer["token"].asString(), answer};
}

std::string ServerTest::spinReport(const Session& session, int game, Money stake, Money win, int collected)
{
    using std::to_string;
    const std::string values = "playerId=" + session.id + "&gameId=" + to_string(game) +
                               "&totalBet=" + to_string(stake) + "&creditWon=" + to_string(win);
    // The signed list holds the lifetime spin count, which is read from the server and not sent,
    // while "bet" is sent but not signed.
    std::string list = ',' + values +
                       ",total_lifetime_spins=" + to_string(server->player(session.number())->lifetimeSpins) +
                       ",freeSpin=" + to_string(collected);
    std::ranges::replace(list, '&', ',');
    return values + "&bet=100&freeSpin=" + to_string(collected) + "&key=" + keyFor(list) + "&token=" + session.token;
}

Json::Value ServerTest::spin(const Session& session, int game, Money stake, Money win, int collected)
{
    return post("player/spin", spinReport(session, game, stake, win, collected));
}

} // namespace server
