#include "server/base/Resends.h"

#include <algorithm>

namespace server {

Answer Resends::once(const Player& player, const Request& request, const std::function<Answer()>& serve)
{
    if (!request.has(kField))
        return serve();
    const std::string& key = request.word(kField);
    std::deque<Kept>& kept = kept_[player.id];
    if (const auto first = std::ranges::find(kept, key, &Kept::key); first != kept.end())
        return first->answer;

    Answer answer = serve();
    kept.push_back({key, answer});
    if (kept.size() > kKeptPerPlayer)
        kept.pop_front();
    return answer;
}

} // namespace server
