/*
 * Finds the handler for a request, gathers the request's values for it and turns a thrown refusal
 * into an answer. The query is cut off the target and the rest looked up; steps left over after
 * the matched path, then the query and the body, join the uploaded files as named values. Names
 * and values are split as views into the incoming request, and only values are percent-decoded.
 */
#include "server/base/Routes.h"

#include "server/base/Json.h"

#include <charconv>

namespace server {
namespace {

/// Takes the text up to the next separator off the front of `text`.
std::string_view takeUntil(char separator, std::string_view& text)
{
    const std::string_view piece = text.substr(0, text.find(separator));
    // Without a separator there is none to skip, so the cut is capped at the end: "a/b" leaves
    // "b", "a" leaves nothing.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

/// Undoes "%XX" only: the game never sends "+" for a space.
std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be read: "%41" becomes "A", while "%4G" and a "%4" at the end stay as
        // they are.
        const bool escaped = text.size() >= 3 && text[0] == '%' &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escaped ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

// Reads steps in pairs, a lone last one under `kLastStep`: "a/1/b" gives a = "1" and `kLastStep` =
// "b".
void readSteps(std::string_view steps, Request::Values& values)
{
    while (!steps.empty()) {
        const bool paired = steps.find('/') != std::string_view::npos;
        const std::string_view name = paired ? takeUntil('/', steps) : Request::kLastStep;
        values.emplace(name, percentDecoded(takeUntil('/', steps)));
    }
}

void readForm(std::string_view form, Request::Values& values)
{
    while (!form.empty()) {
        std::string_view field = takeUntil('&', form);
        // Only the first "=" splits: "a=b=c" gives a = "b=c", and a bare "a" gives an empty value.
        const std::string_view name = takeUntil('=', field);
        values.emplace(name, percentDecoded(field));
    }
}

} // namespace

Answer::Answer(Json::Value object)
{
    if (!object.isMember("status"))
        object["status"] = "ok";
    body = toText(object);
}

Answer::Answer(int httpStatus, std::string contentType, std::string body)
    : httpStatus(httpStatus), contentType(std::move(contentType)), body(std::move(body))
{}

void Routes::add(std::string path, Refusals refusals, Handler handler)
{
    routes_.insert_or_assign(std::move(path), Route{refusals, std::move(handler)});
}

Answer Routes::serve(const Incoming& incoming) const
{
    std::string_view query = incoming.target;
    // `takeUntil` also moves `query` past the "?", so this must come before `readForm`.
    const auto found = match(takeUntil('?', query));
    if (!found)
        return Answer::notFound();

    Request::Values values = incoming.files;
    readSteps(found->furtherSteps, values);
    readForm(query, values);
    readForm(incoming.body, values);
    try {
        return found->route.handler(Request(std::move(values)));
    } catch (const Refusal& refusal) {
        return refuse(incoming, refusal);
    }
}

Answer Routes::refuse(const Incoming& incoming, const Refusal& refusal) const
{
    // An unknown path gets the plain wording.
    const auto found = match(incoming.path());
    const bool coded = found && found->route.refusals == Refusals::Coded;
    Json::Value answer = object(
        {{"status", "fail"},
         {"msg", coded ? object({{"code", refusal.code}, {"text", refusal.what()}}) : Json::Value(refusal.what())}});
    if (!refusal.key.empty())
        answer["req"] = refusal.key;
    return answer;
}

std::optional<Routes::Match> Routes::match(std::string_view path) const
{
    while (path.starts_with('/'))
        path.remove_prefix(1);
    // Cuts at slashes only, longest first: "a/b/c" tries itself, "a/b", then "a", so a route "a/b"
    // does not take "a/bc".
    for (std::size_t end = path.size(); end != std::string_view::npos && end > 0; end = path.rfind('/', end - 1)) {
        if (const auto found = routes_.find(path.substr(0, end)); found != routes_.end())
            return Match{found->second, path.substr(std::min(end + 1, path.size()))};
    }
    return std::nullopt;
}

} // namespace server
