#pragma once

#include "journeys/Tour.h"

#include <map>
#include <mutex>
#include <string>

/// Talks to the server past the game, as anyone may who holds the game's key, which every player's settings file
/// holds: it signs requests for another player without that player's token, and it sends, as a client that was
/// tampered with, chat lines and names that are not UTF-8. It also reads every answer that the server makes, which
/// must be UTF-8 throughout, whatever players send.
class Impostor {
public:
    explicit Impostor(Tour& tour);
    ~Impostor();

    /// Signs requests that read or move a wallet for a player of its own making, with its own token or none: each
    /// must be refused, and that player's wallet and stock must be as they were.
    void actForAnother();
    /// In a room with chat, says lines that are not UTF-8 for the game's own player, and tries such names for it.
    void sayBadLines();
    /// Fails the test with the first answer of each route that was not UTF-8, if any was.
    void expectUtf8Answers();

private:
    struct Reply {
        long httpStatus = 0;
        std::string body;
    };
    Reply fetch(const std::string& url, const std::string& body = "");
    std::string keyFor(const std::string& list) const;
    /// A new player of another device, and its token.
    std::pair<std::string, std::string> signIn(const std::string& device);

    Tour& tour_;
    std::string victim_;
    std::string victimToken_;
    std::string forgerToken_;
    std::mutex mutex_;
    std::map<std::string, std::string> badAnswers_; ///< the first of each route that was not UTF-8
};
