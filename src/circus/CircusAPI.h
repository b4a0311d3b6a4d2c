#pragma once

#include "net/SocialSlotsRequest.h"

/// Numbers by reel and then by row, from the top. Every one that a result holds is five by three.
using SlotsMatrix = std::vector<std::vector<int>>;

/// A winning line of a server-decided spin.
struct Combination {
    std::vector<int> winLine;    ///< its row on each reel
    std::vector<int> lineChoose; ///< 1 for each reel whose cell is part of the win
    std::int64_t win = 0;
    int element = 0;
};

/// One board as the server decided it. All matrices but the first are flags.
struct SlotsResult {
    std::int64_t win = 0;
    std::int64_t totalWin = 0; ///< of the free-spin series so far
    SlotsMatrix matrix;
    std::vector<Combination> combinations;
    SlotsMatrix choose;
    SlotsMatrix scatterMatrix;
    SlotsMatrix scatterChoose; ///< the scatters that count for an award
    bool isWinScatter = false;
    SlotsMatrix wildMatrix;
    SlotsMatrix special; ///< what the target turns wild
    int freeCount = 0;   ///< free spins left after this result
};

/// A request to a machine's own server, with what its answer carried. The network frame that sends it owns it.
class ClassicSlotsBasicAPI : public SocialSlotsRequest {
public:
    std::vector<SlotsResult> data;    ///< one result, or two when the target came out
    std::vector<SlotsResult> history; ///< when a series ends: the base-game board to return to
    bool winFree = false;
    bool winMoreFree = false;
    std::vector<std::int64_t> winType; ///< where each big-win tier that was reached ends

protected:
    static SlotsMatrix getNumberMatrix(const JsonReader& value) { return value; }
    static std::vector<Combination> getCombinations(const JsonReader& value);
    static std::vector<std::int64_t> decodeWinType(const JsonReader& value);
};

/// The two calls of the circus server. An answer that the machine could not show fails and changes nothing; any other
/// puts its account into the player record.
class CircusAPI : public ClassicSlotsBasicAPI {
public:
    /// `bet` is per line.
    static CircusAPI* createSpinAPI(ZLHTTPRequestDelegate* delegate, int bet);
    static CircusAPI* createGetHistoryAPI(ZLHTTPRequestDelegate* delegate);

private:
    static CircusAPI* create(ZLHTTPRequestDelegate* delegate, const std::string& call, const char* name);
    static SlotsResult readResult(const JsonReader& result);

    void decode(const JsonReader& answer) override;
};
