/*
 * Fills a map of frame names from a pattern; `emplace` leaves existing ids alone, so names in
 * `others` win.
 */
#include "slots/MachineSetup.h"

#include "engine/Log.h"

namespace tollvane::slots {

std::map<int, std::string> numberedFrames(const char* pattern, int first, int last, std::map<int, std::string> others)
{
    for (int id = first; id <= last; ++id)
        others.emplace(id, engine::format(pattern, id));
    return others;
}

} // namespace tollvane::slots
