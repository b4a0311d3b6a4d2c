// Where a link of the big event leads: each machine that a link may name opens behind its own loading screen.

#include "core/Util.h"
#include "engine/Director.h"
#include "journeys/GameList.h"
#include "journeys/Journey.h"
#include "server/services/Alerts.h"
#include "slots/Arthur/ArthurMachine.h"
#include "slots/BlackKnight/HotSlotMachine.h"
#include "slots/Eismeer/EismeerMachine.h"
#include "slots/Elf/ElfMachine.h"
#include "slots/Miner/MinerMachine.h"
#include "slots/UFO/UFOMachine.h"
#include "slots/Viking/VikingMachine.h"
#include "slots/Zombie/ZombieMachine.h"
#include "slots/cowboy/HotSlotMachine.h"

using namespace tollvane::slots;

namespace {

// Each instantiation is a plain function, so the table can hold it as a pointer. A null node gives
// false.
template <class Loading>
bool isA(const engine::Node* node)
{
    return dynamic_cast<const Loading*>(node) != nullptr;
}

// The id serves twice, to build the link and to find the name of the pack that must be installed
// for it.
struct Link {
    int gameId;
    const char* event;
    bool (*isItsLoading)(const engine::Node*);
};

// clang-format off
const Link kLinks[] = {
    {kCowboy,      "SLOTS_COW_PLAY",     isA<cowboy::CowboyLoading>},
    {kBlackKnight, "SLOTS_KNIGHT_PLAY",  isA<BlackKnight::BlackKnightLoading>},
    {kMiner,       "SLOTS_MINER_PLAY",   isA<Miner::MinerLoading>},
    {kEismeer,     "SLOTS_ICEAGE_PLAY",  isA<Eismeer::EismeerLoading>},
    {kElf,         "SLOTS_SPRITE_PLAY",  isA<Elf::ElfLoading>},
    {kArthur,      "SLOTS_ARTHUR_PLAY",  isA<Arthur::ArthurLoading>},
    {kViking,      "SLOTS_VIKING_PLAY",  isA<Viking::VikingLoading>},
    {kUfo,         "SLOTS_UFO_PLAY",     isA<UFO::UFOLoading>},
    {kZombie,      "SLOTS_ZOMBIE_PLAY",  isA<Zombie::ZombieLoading>},
};
// clang-format on

} // namespace

TEST_F(Journey, EachMachineThatALinkNamesOpensBehindItsOwnLoadingScreen)
{
    for (const Link& link : kLinks) {
        // Pack and event have to be in place before the restart, as the new lobby is what shows
        // the event.
        installPack(machineWithId(link.gameId).name);
        server.service<server::Alerts>()->announceEvent("slots://classic/" + std::to_string(link.gameId));
        restart();
        waitForLobby();
        // Recorded calls pile up over the loop, so only those after this mark belong to the
        // current machine. In the third round, for instance, two are already there and the
        // comparison starts at index 2.
        const std::size_t eventsBefore = java.calls("umenOnEvent").size();
        tap("big_event.png");

        const engine::Director& director = engine::Director::get();
        // The running scene is asked for anew each time, since it is replaced during the wait and
        // may be null.
        waitUntil("a scene that ends in the background", [&] {
            const engine::Scene* scene = director.runningScene();
            return scene && scene->tag() == kSceneEndsInBackground;
        });
        const std::vector<engine::Node*> layers = director.runningScene()->children();
        // The loading layer must be the only child of its scene, and of this machine's own type.
        EXPECT_TRUE(layers.size() == 1 && link.isItsLoading(layers.front())) << link.event;
        const std::vector<std::string> events = java.calls("umenOnEvent");
        EXPECT_EQ(std::vector(events.begin() + static_cast<long>(eventsBefore), events.end()),
                  std::vector<std::string>{link.event});
    }
}
