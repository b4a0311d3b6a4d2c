/*
 * Turns the text of a bingo answer into plain fields. parse reads the JSON and hands a good answer
 * to the parser's own parseData, while a refusal fills in only the error code and the balances.
 * The parsers share the helpers for cards, items and balances, and look up power-up keywords
 * through the virtual powerupOf, so a subclass can know more of them. Balances stay optional all
 * the way to BingoTotals::apply, which writes the ones present into the player's record and the
 * bingo data.
 */
#include "bingo/BingoParsers.h"

#include "core/DataCenter.h"
#include "core/PlayerId.h"
#include "net/JsonReader.h"

#include <algorithm>

namespace {

constexpr int kBallEvent = 0;
constexpr int kWinnerEvent = 2;

// Empty when the answer lacks the value or has it in another type, so that a missing balance is
// not taken for zero.
std::optional<int> carriedInt(const JsonReader& value)
{
    return value.isInt() ? std::optional(value.asInt()) : std::nullopt;
}

std::optional<std::int64_t> carriedInt64(const JsonReader& value)
{
    return value.isInt64() ? std::optional(value.asInt64()) : std::nullopt;
}

BingoTotals readAccount(const JsonReader& user)
{
    return {.coins = carriedInt64(user["actchip"]),
            .gems = carriedInt64(user["actgems"]),
            .experience = carriedInt64(user["exp"]),
            .level = carriedInt(user["lvl"])};
}

/// The coins and power-ups after a purchase of power-ups.
BingoTotals readWallet(const JsonReader& user)
{
    // Gems, experience and level stay empty, so apply() does not touch them.
    return {.coins = carriedInt64(user["actchip"]), .powerupCount = carriedInt(user["gamestat"]["powups"]["totalcnt"])};
}

PowerupCounts readOwned(const JsonReader& user)
{
    PowerupCounts counts;
    // The counts land in the order of kOwnedPowerups, so index 0 is the double payouts.
    std::ranges::transform(kOwnedPowerups, counts.begin(), [&](const OwnedPowerup& kind) {
        return carriedInt(user["gamestat"]["powups"][kind.keyword]);
    });
    return counts;
}

/// "btype" counts the same states from 0.
BingoGameStatus readState(const JsonReader& game)
{
    const int type = game["btype"];
    // A "btype" of 0 becomes WaitingForPlayers and 4 becomes Closed; 5 and up, or below 0, is
    // Unrecognised.
    const bool isKnown = type >= 0 && type < static_cast<int>(BingoGameStatus::Closed);
    return isKnown ? static_cast<BingoGameStatus>(type + 1) : BingoGameStatus::Unrecognised;
}

BingoItemOnSale readItem(const JsonReader& item)
{
    return {.id = item["id"], .currencyType = item["price"]["ctype"], .price = item["price"]["amount"]};
}

BingoCardOnSale readOffer(const JsonReader& offer)
{
    BingoCardOnSale sale{.currencyType = offer["price"]["ctype"], .price = offer["price"]["amount"]};
    // The id "3card" makes cardCount 3; an id other than "1card" to "4card" leaves it 0.
    for (const int count : {1, 2, 3, 4}) {
        if (offer["id"] == std::to_string(count) + "card")
            sale.cardCount = count;
    }
    return sale;
}

// Guards the fixed 5 by 5 array of cells: a column or row outside 0 to 4 must not become an index.
bool isOnCard(int col, int row)
{
    return col >= 0 && col < BingoCard::kSide && row >= 0 && row < BingoCard::kSide;
}

// The other kinds have no amount field in a cell, so their value is dropped.
void credit(BingoCardCell& cell, BingoPowerupType type, int value)
{
    if (type == BingoPowerupType::Experience)
        cell.xp = value;
    else if (type == BingoPowerupType::Chips)
        cell.chips = value;
    else if (type == BingoPowerupType::Gem)
        cell.gems = value;
}

} // namespace

BingoPowerupType BingoEgyptUtil::str2PowerupType(const std::string& keyword)
{
    // Experience is missing from kOwnedPowerups, so the search below would give None for it.
    if (keyword == "addexp")
        return BingoPowerupType::Experience;
    const auto kind = std::ranges::find(kOwnedPowerups, keyword, &OwnedPowerup::keyword);
    return kind == kOwnedPowerups.end() ? BingoPowerupType::None : kind->type;
}

BingoPowerupType PirateBingoUtil::str2PowerupType(const std::string& keyword)
{
    return keyword == "get1bingopart" ? BingoPowerupType::Bag : BingoEgyptUtil::str2PowerupType(keyword);
}

void BingoTotals::apply() const
{
    using Total = DataCenter::Total;
    DataCenter& player = dataCenter();
    if (coins && player.takes(Total::Coins))
        player.setCoin(*coins);
    if (gems && player.takes(Total::Gems))
        player.setGem(*gems);
    // Experience and level are taken or left together. An answer with level 12 and no experience
    // sets the level and keeps the experience.
    if ((experience || level) && player.takes(Total::Progress)) {
        player.experience = experience.value_or(player.experience);
        player.level = level.value_or(player.level);
    }
    if (powerupCount && player.takes(Total::Powerups))
        bingoData().powerupCount = *powerupCount;
}

void EgyptBingoAPIBaseParser::parse(const std::string& answerText)
{
    const auto answer = JsonReader::parse(answerText);
    if (answer.ok()) {
        parseData(answer);
    } else if (answer.exists()) {
        // Text that holds no answer at all reaches neither branch: the defaults stay, and so does
        // refused = false.
        refused = true;
        errorCode = answer["msg"]["code"];
        accountOfNow = readAccount(answer["user"]);
        // readAccount does not read the power-up count, so it is added here.
        accountOfNow.powerupCount = carriedInt(answer["user"]["gamestat"]["powups"]["totalcnt"]);
    }
}

BingoPowerupType EgyptBingoAPIBaseParser::powerupOf(const std::string& keyword) const
{
    return BingoEgyptUtil::str2PowerupType(keyword);
}

std::vector<BingoCard> EgyptBingoAPIBaseParser::readCards(const JsonReader& cards) const
{
    return cards.map([this](const JsonReader& dealt) {
        BingoCard card{.id = dealt["id"]};
        // All squares are filled before the power-ups are placed, because each is assigned whole
        // and would wipe a power-up set earlier. Both "data" and "cp" give the column before the
        // row: a "cp" of [1, 3] is the second column, fourth square from the top. A power-up off
        // the card is skipped.
        for (int col = 0; col < BingoCard::kSide; ++col) {
            for (int row = 0; row < BingoCard::kSide; ++row)
                card.cells[col][row] = {.cardId = card.id, .number = dealt["data"][col][row], .col = col, .row = row};
        }
        for (const JsonReader prop : dealt["initprops"]) {
            if (const int col = prop["cp"][0], row = prop["cp"][1]; isOnCard(col, row))
                card.cells[col][row].powerupType = powerupOf(prop["pe"]);
        }
        return card;
    });
}

void EgyptGetStatusParser::parseData(const JsonReader& answer)
{
    const JsonReader game = answer["room"]["gamestat"];
    pollMilliseconds = answer["room"]["statffreq"];
    state = readState(game);
    countDown = game["bingoready"]["bingocntdowntime"];

    const JsonReader round = game["lastbingo"];
    bingosLeft = round["totalbingocnt"];
    playerCount = round["totalusercnt"];
    cardCount = round["totalcardcnt"];
    cards = readCards(round["open"]["cards"]);
    for (const JsonReader event : round["events"])
        readEvent(event);
    // Winners were added in the order of the events; turning them round puts the newest first,
    // while calledNumbers keeps the order of the events.
    std::ranges::reverse(winners);

    const JsonReader user = round["end"]["user"];
    const JsonReader won = user["gamestat"];
    result = {.bingos = won["getbingocnt"],
              .chips = won["addactchip"],
              .gems = won["addactgems"],
              .experience = won["addexp"]};
    totals = readAccount(user);
}

void EgyptGetStatusParser::readEvent(const JsonReader& event)
{
    const JsonReader body = event["body"];
    // Other event types are passed over. Only a ball moves lastBallEventId, so it ends as the id
    // of the last ball listed, or stays 0 if there was none.
    if (event["type"] == kBallEvent) {
        calledNumbers.push_back(body["num"].asInt());
        lastBallEventId = event["id"];
    } else if (event["type"] == kWinnerEvent) {
        winners.push_back({.playerId = PlayerId::read(body["uid"]).text(),
                           .avatar = body["avatid"],
                           .name = body["nick"],
                           .place = body["bingoplace"]});
    }
}

void EgyptGetRoomBaseInfoParser::parseData(const JsonReader& answer)
{
    cardsOnSale = answer["room"]["type"]["cardsonsale"].map(readOffer);
}

void EgyptSelectCardsParser::parseData(const JsonReader& answer)
{
    const JsonReader game = answer["room"]["gamestat"];
    roomId = answer["room"]["rid"];
    state = readState(game);
    countDown = game["bingoready"]["bingocntdowntime"];
    bingosLeft = game["lastbingo"]["totalbingocnt"];
    cards = readCards(game["bingopreopen"]["cards"]);
    itemsOnSale = game["itemsonsale"].map(readItem);

    // Only the player's own entry counts. If the list lacks it, totals stay empty and apply()
    // changes nothing.
    for (const JsonReader user : answer["room"]["users"]) {
        if (PlayerId::read(user["uid"]).isOwn()) {
            totals = {.coins = carriedInt64(user["actchip"]),
                      .gems = carriedInt64(user["actgems"]),
                      .powerupCount = carriedInt(user["gamestat"]["powuptotalcnt"])};
        }
    }
}

void EgyptDaubParser::parseData(const JsonReader& answer)
{
    cardId = answer["bingo"]["cardid"];
    goodBingo = answer["bingo"]["getcnt"].asInt() >= 1;
    confirmed = answer["oknums"].map([this](const JsonReader& number) { return readConfirmed(number); });
    meterLevel = answer["powup"]["cstat"];
    fullMeterLevel = answer["powup"]["fcstat"];
    earnedPowerup = powerupOf(answer["powup"]["effect"]);
    totals = readAccount(answer["user"]);
}

BingoCardCell EgyptDaubParser::readConfirmed(const JsonReader& number) const
{
    // The plain keywords never give Bag, so bagFlag can be true only in a parser that uses the
    // pirates' keywords.
    const JsonReader pickup = number["getpupeffect"];
    const JsonReader extra = number["getexteffect"];
    BingoCardCell cell{.number = number["num"],
                       .powerupType = powerupOf(pickup["pe"]),
                       .bagFlag = powerupOf(number["getspeffect"]["pe"]) == BingoPowerupType::Bag};
    // The pickup alone names the square's power-up; the extra only adds its amount. A square can
    // so end with gems from one and experience from the other, but for the same kind the extra's
    // amount replaces the pickup's.
    credit(cell, cell.powerupType, pickup["val"]);
    credit(cell, powerupOf(extra["pe"]), extra["val"]);
    return cell;
}

void EgyptUsePowerupParser::parseData(const JsonReader& answer)
{
    for (const JsonReader card : answer["effects"]["cards"]) {
        for (const JsonReader prop : card["props"]) {
            // A power-up without a square still counts as used, but adds no location. With several
            // entries, the last one read decides usedPowerup.
            usedPowerup = powerupOf(prop["pe"]);
            if (prop.has("cp")) {
                locations_[card["id"].asInt()].push_back(
                    {.col = prop["cp"][0], .row = prop["cp"][1], .powerupType = usedPowerup});
            }
        }
    }
    freezeSeconds = answer["frztime"];
    totals.powerupCount = carriedInt(answer["powup"]["totalcnt"]);
}

std::vector<BingoCardCell> EgyptUsePowerupParser::getPowerupLocations(int cardId) const
{
    // The check comes first because at() throws for a card that has no locations.
    return locations_.contains(cardId) ? locations_.at(cardId) : std::vector<BingoCardCell>();
}

void EgyptStoreParser::parseData(const JsonReader& answer)
{
    itemsOnSale = answer["itemsonsale"].map(readItem);
    owned = readOwned(answer["user"]);
}

void EgyptBuyItemParser::parseData(const JsonReader& answer)
{
    totals = readWallet(answer["user"]);
    owned = readOwned(answer["user"]);
}

void EgyptBuyItemInGameParser::parseData(const JsonReader& answer)
{
    totals = readWallet(answer["user"]);
    loadedPowerup = powerupOf(answer["powup"]["effect"]);
}
