#include "server/services/Downloads.h"

#include "server/base/Files.h"

namespace server {
namespace {

Answer offer(const std::filesystem::path& file, const char* extension, const char* contentType)
{
    auto content = file.extension() == extension ? readFile(file) : std::nullopt;
    return content ? Answer(200, contentType, std::move(*content)) : Answer::notFound();
}

} // namespace

Downloads::Downloads(Casino& casino) : Service(casino, "downloads")
{
    route("packs", [&casino](const Request& request) {
        return offer(casino.options.packsFolder / request.word(Request::kLastStep), ".zip", "application/zip");
    });
    route("pictures", [this](const Request& request) { return picture(request.word(Request::kLastStep)); });
}

Answer Downloads::picture(const std::string& file) const
{
    return offer(casino.options.packsFolder / "pictures" / file, ".png", "image/png");
}

} // namespace server
