#pragma once

#include "net/SocialSlotsRequest.h"

#include <functional>
#include <map>
#include <vector>

/// A request that moves money or stock, as it is kept on disk until an answer settles it: the player's token is not
/// kept, and a resend carries that of the sign-in that makes it.
struct KeptBingoRequest {
    std::string name;
    APIType queue = APIType::Other;
    std::string url;
    std::map<std::string, std::string> fields; ///< without the player's id and token
    std::string playerId;
    int signIns = 0; ///< after which it was sent again

    std::string key() const;
};

/// A request to the bingo server at `DataCenter::social_api`. Any answer that is JSON finishes it, a refusal too: the
/// receiver's parser tells them apart.
class BingoBaseAPI : public SocialSlotsRequest {
public:
    /// A request starts only once, so this makes a new one that asks the very same, with the same key.
    BingoBaseAPI* copy() const { return copy_(nullptr); }
    /// The same, for another receiver of its answer.
    BingoBaseAPI* copyFor(ZLHTTPRequestDelegate* receiver) const { return copy_(receiver); }
    /// Whether it moves money or stock, and so carries a key (`requestKey`): its resends can do no harm.
    bool isKeyed() const { return keyed_; }
    /// Whether it carries the key of a copy sent before, which may still be served though this one is refused.
    bool followsAnEarlierCopy() const { return followsAnEarlierCopy_; }
    BingoBaseAPI* asResend()
    {
        followsAnEarlierCopy_ = true;
        return this;
    }
    /// What asks the very same again after a restart of the game.
    KeptBingoRequest kept() const;
    /// The kept request, sent by the player signed in now.
    static BingoBaseAPI* fromKept(ZLHTTPRequestDelegate* receiver, const KeptBingoRequest& kept);

    std::string answerText;

protected:
    using Delegate = ZLHTTPRequestDelegate;
    using Fields = std::map<std::string, std::string>;

    struct Call {
        std::string name;
        APIType queue;
        std::string url;
        Fields fields; ///< none for a GET
    };

    /// `Own` are the arguments of the subclass's constructor.
    template <class API, class... Own>
    static API* build(Delegate* delegate, const Call& call, Own... own)
    {
        API* request = engine::make<API>(own...);
        request->prepare(delegate, call);
        request->copy_ = [=](Delegate* receiver) {
            return build<API>(receiver ? receiver : delegate, call, own...)->asResend();
        };
        return request;
    }

    /// These add the player's id and token, and the room's id where they say so.
    static Call get(const std::string& name, APIType queue);
    static Call post(const std::string& name, APIType queue, Fields fields);
    static Call postInRoom(const std::string& name, APIType queue, Fields fields = {});
    /// Adds the key of a request that moves money or stock; a new one unless it is given.
    static Call keyed(Call call, const std::string& key = {});

    void decode(const JsonReader& answer) override;

private:
    void prepare(Delegate* delegate, const Call& call);

    std::function<BingoBaseAPI*(Delegate* receiver)> copy_;
    Call call_;
    bool keyed_ = false;
    bool followsAnEarlierCopy_ = false;
};

/// Asks for the state of the round and for the events after the one given.
struct BingoStatusAPI : BingoBaseAPI {
    static BingoStatusAPI* create(Delegate* delegate, int lastEventId);
};

/// Asks for the card offers.
struct BingoGetRoomBaseInfoAPI : BingoBaseAPI {
    static BingoGetRoomBaseInfoAPI* create(Delegate* delegate);
};

/// Asks for the packs on sale and the power-ups owned.
struct BingoStoreAPI : BingoBaseAPI {
    static BingoStoreAPI* create(Delegate* delegate);
};

/// Buys cards, and with them a seat. The key is the purchase's, which may outlive the screen that made it.
struct SelectCardAPI : BingoBaseAPI {
    static SelectCardAPI* create(Delegate* delegate, int count, const std::string& key);
};

struct DaubAPI : BingoBaseAPI {
    /// `duringCountDown` says that the meter was still recovering from the last power-up.
    static DaubAPI* create(Delegate* delegate, int cardId, const std::vector<int>& numbers, bool duringCountDown);

    std::string confirmedNumbers; ///< joined by ","
    int cardId = 0;               ///< 0 unless the answer confirms a number

private:
    void decode(const JsonReader& answer) override;
};

/// Claims a bingo. `numbers` are the card's daubs that the server has not confirmed yet.
struct BingoAPI : BingoBaseAPI {
    static BingoAPI* create(Delegate* delegate, int cardId, const std::string& numbers);
    explicit BingoAPI(int claimedCardId) : claimedCardId(claimedCardId) {}

    const int claimedCardId;
    int cardId = 0; ///< the card that the answer judges
    bool good = false;

private:
    void decode(const JsonReader& answer) override;
};

/// Names a card of the round that it belongs to, so that a use that lingers on its way past that round uses nothing
/// in the next. A server that does not know the field passes over it.
struct UsePowerUpAPI : BingoBaseAPI {
    static UsePowerUpAPI* create(Delegate* delegate, int cardId);
};

struct BingoBuyItemAPI : BingoBaseAPI {
    static BingoBuyItemAPI* create(Delegate* delegate, const std::string& itemId);
};

/// Buys a pack during a round and loads the full meter from it. Names a card of that round, as a use does.
struct BingoBuyItemInGameAPI : BingoBaseAPI {
    static BingoBuyItemInGameAPI* create(Delegate* delegate, const std::string& itemId, int cardId);
};

struct BingoSyncAccountAPI : BingoBaseAPI {
    static BingoSyncAccountAPI* create(Delegate* delegate);
};

/// "4,18,33": how lists of numbers travel.
std::string joinBingoNumbers(const std::vector<int>& numbers);
