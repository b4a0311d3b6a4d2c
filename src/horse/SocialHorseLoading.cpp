/*
 * Joins the horse room, then opens the race that the join has stored if a round is running, or
 * else the slots with no win to show.
 */
#include "horse/SocialHorseLoading.h"

#include "core/Util.h"
#include "horse/HorseRaceScene.h"
#include "horse/HorseRequests.h"
#include "horse/HorseSlotsScene.h"

void SocialHorseLoading::loadResource()
{
    join(HorseQuickJoinAPI::create(this, false, roomType), {"horse_racing/bg.png"});
}

void SocialHorseLoading::openRoom()
{
    Util::replaceScene(roundRunning ? HorseRaceScene::scene(HorseDataCenter::shardCenter()->raceInfo)
                                    : HorseSlotsScene::scene(0));
}
