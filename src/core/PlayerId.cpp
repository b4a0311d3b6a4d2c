/*
 * Turns text, answer values and the stored sign-in id into ids that compare digit by digit,
 * because `fromText` brings them all to one form.
 */
#include "core/PlayerId.h"

#include "core/DataCenter.h"
#include "net/JsonReader.h"

PlayerId PlayerId::fromText(std::string_view text)
{
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    const std::string_view value = text.substr(0, digits);
    PlayerId id;
    // "000" has no non-zero digit, so the clamp leaves nothing: nobody.
    id.digits_ = value.substr(std::min(value.find_first_not_of('0'), value.size()));
    return id;
}

PlayerId PlayerId::read(const JsonReader& value)
{
    return fromText(value.isString() ? value.asString() : value.asWholeText());
}

PlayerId PlayerId::own()
{
    return fromText(dataCenter().playerId);
}
