#pragma once

#include "bingo/BingoRecords.h"
#include "engine/Object.h"
#include "lobby/social/PlayerInfo.h"

#include <map>
#include <optional>

class JsonReader;

/// The server's keywords for power-ups. An unknown one is `None`, and only the pirates know of bags.
struct BingoEgyptUtil {
    static BingoPowerupType str2PowerupType(const std::string& keyword);
};

struct PirateBingoUtil {
    static BingoPowerupType str2PowerupType(const std::string& keyword);
};

/// The player's balances, as far as an answer carries them.
struct BingoTotals {
    std::optional<std::int64_t> coins, gems, experience;
    std::optional<int> level, powerupCount;

    /// Replaces the local ones, without saving, unless the player's record has taken newer ones; those that the answer
    /// left out stay as they are.
    void apply() const;
};

/// How many the player owns of each of `kOwnedPowerups`, as far as an answer says.
using PowerupCounts = std::array<std::optional<int>, kOwnedPowerups.size()>;

/// The base of the readers of bingo answers, each of which serves one answer within one handler. After a refusal, and
/// for whatever an answer leaves out, the outputs keep their defaults.
class EgyptBingoAPIBaseParser : public engine::Object {
public:
    /// A parser that has read the answer.
    template <class Parser>
    static Parser* create(const std::string& answerText)
    {
        Parser* parser = engine::make<Parser>();
        parser->parse(answerText);
        return parser;
    }

    void parse(const std::string& answerText);

    bool refused = false;
    int errorCode = 0;
    /// The balances that a refusal for a round that has gone carries, as far as it carries them.
    BingoTotals accountOfNow;

protected:
    virtual void parseData(const JsonReader& answer) = 0;
    virtual BingoPowerupType powerupOf(const std::string& keyword) const;
    std::vector<BingoCard> readCards(const JsonReader& cards) const;
};

template <class Parser>
const Parser* parsed(const std::string& answerText)
{
    return EgyptBingoAPIBaseParser::create<Parser>(answerText);
}

struct EgyptGetStatusParser : EgyptBingoAPIBaseParser {
    /// What the player won in the round.
    struct Result {
        int bingos = 0;
        int chips = 0;
        int gems = 0;
        int experience = 0;
    };

    int pollMilliseconds = 0;
    BingoGameStatus state = BingoGameStatus::Unrecognised;
    int countDown = 0;
    int bingosLeft = 0;
    int playerCount = 0;
    int cardCount = 0;
    std::vector<BingoCard> cards;
    std::vector<int> calledNumbers;
    int lastBallEventId = 0;
    std::vector<PlayerInfo> winners; ///< the newest first
    Result result;
    BingoTotals totals;

private:
    void parseData(const JsonReader& answer) override;
    void readEvent(const JsonReader& event);
};

struct EgyptGetRoomBaseInfoParser : EgyptBingoAPIBaseParser {
    std::vector<BingoCardOnSale> cardsOnSale;

private:
    void parseData(const JsonReader& answer) override;
};

struct EgyptSelectCardsParser : EgyptBingoAPIBaseParser {
    int roomId = 0;
    BingoGameStatus state = BingoGameStatus::Unrecognised;
    int countDown = 0;
    int bingosLeft = 0;
    std::vector<BingoCard> cards;
    std::vector<BingoItemOnSale> itemsOnSale;
    BingoTotals totals;

private:
    void parseData(const JsonReader& answer) override;
};

struct EgyptDaubParser : EgyptBingoAPIBaseParser {
    int cardId = 0;
    bool goodBingo = false;
    std::vector<BingoCardCell> confirmed; ///< known by their numbers, not by column and row
    int meterLevel = 0;
    int fullMeterLevel = 0;
    BingoPowerupType earnedPowerup = BingoPowerupType::None;
    BingoTotals totals;

private:
    void parseData(const JsonReader& answer) override;
    BingoCardCell readConfirmed(const JsonReader& number) const;
};

struct EgyptUsePowerupParser : EgyptBingoAPIBaseParser {
    /// The cells of that card on which the power-up falls.
    std::vector<BingoCardCell> getPowerupLocations(int cardId) const;

    BingoPowerupType usedPowerup = BingoPowerupType::None;
    int freezeSeconds = 0;
    BingoTotals totals;

private:
    void parseData(const JsonReader& answer) override;

    std::map<int, std::vector<BingoCardCell>> locations_;
};

struct EgyptStoreParser : EgyptBingoAPIBaseParser {
    std::vector<BingoItemOnSale> itemsOnSale;
    PowerupCounts owned;

private:
    void parseData(const JsonReader& answer) override;
};

struct EgyptBuyItemParser : EgyptBingoAPIBaseParser {
    PowerupCounts owned;
    BingoTotals totals;

private:
    void parseData(const JsonReader& answer) override;
};

struct EgyptBuyItemInGameParser : EgyptBingoAPIBaseParser {
    BingoTotals totals;
    BingoPowerupType loadedPowerup = BingoPowerupType::None;

private:
    void parseData(const JsonReader& answer) override;
};

/// The same parser with the pirates' keywords, which the Magic room uses too.
template <class EgyptParser>
struct WithPirateKeywords : EgyptParser {
private:
    BingoPowerupType powerupOf(const std::string& keyword) const override
    {
        return PirateBingoUtil::str2PowerupType(keyword);
    }
};

using PirateSelectCardsParser = WithPirateKeywords<EgyptSelectCardsParser>;
using PirateDaubParser = WithPirateKeywords<EgyptDaubParser>;
using PirateUsePowerupParser = WithPirateKeywords<EgyptUsePowerupParser>;
