/*
 * Adds a name, a queue type and JSON decoding to the plain HTTP request. The public `decode`
 * parses the body and passes it to the subclass, which may turn success into a refusal through
 * `decodeStatus`.
 */
#include "net/SocialSlotsRequest.h"

#include "engine/Log.h"

SocialSlotsRequest::~SocialSlotsRequest()
{
    engine::logLine("<< api release:%s", apiName.c_str());
}

bool SocialSlotsRequest::init(ZLHTTPRequestDelegate* delegate, const std::string& url, APIType type, std::string name,
                              HttpMethod method, float timeout)
{
    initWithDelegate(delegate, url, method);
    // Must follow `initWithDelegate`, which sets the default timeout.
    setTimeout(timeout);
    apiType = type;
    apiName = std::move(name);
    return true;
}

void SocialSlotsRequest::decode()
{
    const auto answer = JsonReader::parse(getResponseString());
    success = answer.exists();
    if (!success)
        return;
    engine::logLine("<< api return:%s", apiName.c_str());
    decode(answer);
}

bool SocialSlotsRequest::decodeStatus(const JsonReader& answer)
{
    success = answer.ok();
    if (!success)
        errorCode = answer["msg"]["code"];
    return success;
}
