#include "server/base/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <sstream>

namespace server {

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    Json::Value result(Json::objectValue);
    for (const auto& [name, value] : members)
        result[name] = value;
    return result;
}

Json::Value merged(Json::Value base, const Json::Value& more)
{
    for (const std::string& name : more.getMemberNames())
        base[name] = more[name];
    return base;
}

std::string toText(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

Json::Value parseJson(const std::string& text)
{
    Json::Value value;
    std::istringstream stream(text);
    return Json::parseFromStream(Json::CharReaderBuilder(), stream, &value, nullptr) ? value : Json::Value();
}

} // namespace server
