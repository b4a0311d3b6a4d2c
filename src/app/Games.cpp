// The table of games, and the ways into them.

#include "core/Games.h"

#include "battle/SocialWowLoading.h"
#include "bingo/BingoRooms.h"
#include "circus/CircusLoading.h"
#include "core/DataCenter.h"
#include "core/PlatformAPI.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "horse/SocialHorseLoading.h"
#include "lobby/FirstPaymentDlg.h"
#include "rooms/SelectRoomDlg.h"
#include "rooms/wheel/SocialWheelDealLoading.h"
#include "slots/Arthur/ArthurMachine.h"
#include "slots/BlackKnight/HotSlotMachine.h"
#include "slots/Candy/CandyMachine.h"
#include "slots/Egypt/EgyptMachine.h"
#include "slots/Eismeer/EismeerMachine.h"
#include "slots/Elf/ElfMachine.h"
#include "slots/FRUIT/FruitMachine.h"
#include "slots/Miner/MinerMachine.h"
#include "slots/RedHat/RedHatMachine.h"
#include "slots/TheJurassic/TheJurassicMachine.h"
#include "slots/UFO/UFOMachine.h"
#include "slots/Viking/VikingMachine.h"
#include "slots/Zombie/ZombieMachine.h"
#include "slots/aladdin/HotSlotMachine.h"
#include "slots/cowboy/HotSlotMachine.h"

using engine::Scene;
using namespace tollvane::slots;

namespace {

// One slot machine with the events it reports and the factory of its loading scene. Lookups go by
// id and take the first match, so rows may change places but ids must stay unique.
struct Machine {
    int id;
    const char* playEvent;
    // Null for a machine that has no preview event; machinePreviewEvent passes that null on.
    const char* previewEvent;
    // A plain function pointer keeps the table constexpr, and no scene is built until its machine
    // is started.
    Scene* (*loadingScene)();
};

// clang-format off
constexpr Machine kMachines[] = {
    { 1, "SLOTS_ALADIN_PLAY",   "SLOTS_ALADIN_PREVIEW", HotLoading::scene},
    { 2, "SLOTS_COW_PLAY",      "SLOTS_COW_PREVIEW",    cowboy::CowboyLoading::scene},
    { 3, "SLOTS_KNIGHT_PLAY",   "SLOTS_KNIGHT_PREVIEW", BlackKnight::BlackKnightLoading::scene},
    { 4, "SLOTS_MINER_PLAY",    "SLOTS_MINER_PREVIEW",  Miner::MinerLoading::scene},
    { 5, "SLOTS_ICEAGE_PLAY",   "SLOTS_ICEAGE_PREVIEW", Eismeer::EismeerLoading::scene},
    { 6, "SLOTS_SPRITE_PLAY",   nullptr,                Elf::ElfLoading::scene},
    { 7, "SLOTS_ARTHUR_PLAY",   nullptr,                Arthur::ArthurLoading::scene},
    { 8, "SLOTS_VIKING_PLAY",   nullptr,                Viking::VikingLoading::scene},
    { 9, "SLOTS_UFO_PLAY",      nullptr,                UFO::UFOLoading::scene},
    {10, "SLOTS_ZOMBIE_PLAY",   nullptr,                Zombie::ZombieLoading::scene},
    {11, "SLOTS_REDHAT_PLAY",   nullptr,                RedHat::RedHatLoading::scene},
    {12, "SLOTS_CANDY_PLAY",    nullptr,                Candy::CandyLoading::scene},
    {13, "SLOTS_JURASSIC_PLAY", nullptr,                TheJurassic::TheJurassicLoading::scene},
    {14, "SLOTS_CIRCUS_PLAY",   nullptr,                CircusLoading::scene},
    {15, "SLOTS_FRUIT_PLAY",    nullptr,                FRUIT::FruitLoading::scene},
    {16, "SLOTS_EGYPT_PLAY",    nullptr,                Egypt::EgyptLoading::scene},
};
// clang-format on

/// An event's link can open the machines up to this one.
constexpr int kLastLinkedMachine = 10;

struct Room {
    // Kept in lower case, because findRoom lowers only the name it is given.
    std::string_view name;
    const char* path;      ///< below the room server's root
    const char* chooserId; ///< null for a game that is entered without choosing a room type
    // Receives the chosen room type, or 0 when the room is entered without a choice.
    Scene* (*loadingScene)(int roomType);
};

// clang-format off
constexpr Room kRooms[] = {
    {"wheel",        "slotswheel/", "vlm-wheel", SocialWheelDealLoading::scene},
    {"wow",          "slotswow/",   "vlm-wow",   SocialWowLoading::scene},
    {"horse",        "slotshorse/", "horse",     SocialHorseLoading::scene},
    {"bingo egypt",  "bingoegypt/", nullptr,     BingoEgyptLoadingScene::scene<int>},
    {"bingo pirate", "bingopira/",  nullptr,     PirateBingoLoadingScene::scene<int>},
    {"bingo magic",  "bingomagic/", nullptr,     MagicBingoLoadingScene::scene<int>},
};
// clang-format on

const Machine* findMachine(int gameId)
{
    // A failed search gives the address just past the table, which must not be read, so it becomes
    // null here.
    const auto* machine = std::ranges::find(kMachines, gameId, &Machine::id);
    return machine == std::end(kMachines) ? nullptr : machine;
}

const Room* findRoom(const std::string& name)
{
    // "Bingo Egypt" is lowered to "bingo egypt" and meets the fourth row. Apart from case the
    // match is exact, spaces included.
    const auto* room = std::ranges::find(kRooms, Util::toLower(name), &Room::name);
    return room == std::end(kRooms) ? nullptr : room;
}

void enterRoom(const Room& room, const std::string& base, int roomType)
{
    // The parts are joined as they stand, so the base has to bring its own final slash: "root/"
    // and the wow room give "root/slotswow/". This comes before the loading scene is made, so that
    // the scene already finds the room's address.
    dataCenter().social_api = base + room.path;
    if (room.loadingScene)
        Util::replaceScene(room.loadingScene(roomType));
}

void showRoomChooser(const Room& room, const std::string& base)
{
    dataCenter().social_api = base + room.path;
    constexpr int kChooserZ = 1000;
    // The chooser gets the bare base. enterRoom appends the room's path itself, and would append
    // it twice to an address already joined.
    auto* chooser = SelectRoomDlg::create(room.chooserId, std::string(room.name), base);
    engine::Director::get().runningScene()->add(chooser, kChooserZ);
}

} // namespace

bool isMachine(int gameId)
{
    return findMachine(gameId) != nullptr;
}

// Null means either an unknown id or a machine without a preview event, as with 6 to 16; the
// caller has to expect it and cannot tell the two apart.
const char* machinePreviewEvent(int gameId)
{
    const Machine* machine = findMachine(gameId);
    return machine ? machine->previewEvent : nullptr;
}

// An unknown id leaves the running scene alone and logs nothing. Ids above the limit in gotoGame
// work here too.
void startMachine(int gameId)
{
    const Machine* machine = findMachine(gameId);
    if (!machine)
        return;
    Util::replaceScene(machine->loadingScene());
    PlatformAPI::eventLog(machine->playEvent);
}

void Util::showFirstPaymentDialog()
{
    constexpr unsigned kOneIn = 3;
    // A reference, so that clearing it below changes the shared flag and not a copy.
    bool& isFirstTime = getInstance()->isFirstLogin;
    Scene* scene = engine::Director::get().runningScene();
    // The first offer skips the draw; later ones open in one case of three, so a draw of 6 opens
    // the dialog and 7 does not. Without a scene, or with the offer closed, the flag stays set and
    // the sure first showing is kept for a later call.
    if (!scene || !dataCenter().firstPaymentOpen || (!isFirstTime && randNum() % kOneIn != 0))
        return;
    isFirstTime = false;
    CCLayerDialog::open(scene, FirstPaymentDlg::create());
}

// Number 10 starts and 11 is ignored, although the table has it. Numbers without a row, such as 0,
// pass this test but are dropped by startMachine.
void Util::gotoGame(int gameId)
{
    if (gameId <= kLastLinkedMachine)
        startMachine(gameId);
}

// A room with a chooser only gets its dialog here, and the scene stays. The others are entered at
// once with room type 0. An unknown name does nothing.
void Util::goToSocailGame(const std::string& name, const std::string& base, engine::Layer*)
{
    const Room* room = findRoom(name);
    if (room && room->chooserId)
        showRoomChooser(*room, base);
    else if (room)
        enterRoom(*room, base, 0);
}

// Enters with a room type already chosen, so it accepts only rooms that have a chooser; a bingo
// name is ignored.
void Util::goToSocailGame1(const std::string& name, const std::string& base, int roomType)
{
    if (const Room* room = findRoom(name); room && room->chooserId)
        enterRoom(*room, base, roomType);
}
