#pragma once

#include "net/JsonReader.h"
#include "net/ZLHTTPRequest.h"

/// The queue of a `SocialSlotsNetworkFrame` in which a request waits.
enum class APIType { Status = 0, Spin = 1, Other = 2 };

/// A request to a room, bingo, leaderboard or circus server. Each call is a subclass that builds its URL and fields in
/// `init` and reads its answer in `decode`; a `SocialSlotsNetworkFrame` queues it and keeps it alive.
class SocialSlotsRequest : public ZLHTTPRequest {
public:
    static constexpr float kRoomTimeout = 15; ///< also of the leaderboards and the circus
    static constexpr float kBingoTimeout = 5;

    ~SocialSlotsRequest() override;

    bool init(ZLHTTPRequestDelegate* delegate, const std::string& url, APIType type, std::string apiName,
              HttpMethod method, float timeout);

    /// Parses the body of a completed transfer. A body that is JSON is a success unless the subclass finds otherwise.
    void decode();

    APIType getAPIType() const { return apiType; }
    const std::string& getAPIName() const { return apiName; }
    /// The server's code for a refusal; 0 for any other outcome.
    int getErrorCode() const { return errorCode; }
    bool succeeded() const { return success; }

protected:
    virtual void decode(const JsonReader& /*answer*/) {}

    /// How most decoders begin: sets `success` by "status" and, on a refusal, `errorCode` by "msg"."code".
    bool decodeStatus(const JsonReader& answer);

    int errorCode = 0;
    bool success = false;

private:
    APIType apiType = APIType::Other;
    std::string apiName;
};
