#include "server/base/Resends.h"

#include <algorithm>

namespace server {

Answer Resends::once(const Player& player, std::string_view kind, const Request& request,
                     const std::function<Answer()>& serve)
{
    if (!request.has(kField))
        return serve();
    const std::string& key = request.word(kField);
    std::deque<Kept>& kept = kept_[{player.id, std::string(kind)}];
    if (const auto first = std::ranges::find(kept, key, &Kept::key); first != kept.end())
        return first->answer;

    Answer answer = serve();
    kept.push_back({key, answer});
    if (kept.size() > kKeptPerKind)
        kept.pop_front();
    return answer;
}

} // namespace server
