#include "net/AnswerStamp.h"

#include "net/JsonReader.h"

#include <algorithm>

std::optional<std::int64_t> AnswerStamp::read(std::string_view body)
{
    // Only a JSON object can carry one; a download or a picture is never parsed.
    const auto start =
        std::ranges::find_if(body, [](char c) { return c != ' ' && c != '\n' && c != '\r' && c != '\t'; });
    if (start == body.end() || *start != '{')
        return std::nullopt;
    const JsonReader stamp = JsonReader::parse(body)[kField];
    if (!stamp.isInt64() || stamp.asInt64() <= 0)
        return std::nullopt;
    return stamp.asInt64();
}

AnswerStamp::Handling::Handling(std::string_view body) : outer_(current_)
{
    current_ = read(body);
}

AnswerStamp::Handling::~Handling()
{
    current_ = outer_;
}

engine::HttpHandler AnswerStamp::stamped(engine::HttpHandler handler)
{
    return {static_cast<engine::Object*>(nullptr),
            [handler = std::move(handler)](const engine::HttpResponse& response) {
                const Handling handling(response.body);
                handler(response);
            }};
}
