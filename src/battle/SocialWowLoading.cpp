/*
 * Joins a battle room while its pictures load, then opens the scene that fits the answer.
 */
#include "battle/SocialWowLoading.h"

#include "battle/WowFightScene.h"
#include "battle/WowRequests.h"
#include "battle/WowSlotsScene.h"
#include "core/Util.h"

void SocialWowLoading::loadResource()
{
    join(WowQuickJoinAPI::create(this, false, roomType),
         {"ui/images/img_bubble1.png", "ui/images/img_bubble3.png", "ui/images/img_prg.png", "wow/bg.png"});
}

void SocialWowLoading::openRoom()
{
    // A running battle opens without its introduction; the slots open with no coins won.
    Util::replaceScene(roundRunning ? WowFightScene::scene(WowBattleDataCenter::shardCenter()->fightInfo, true)
                                    : WowSlotsScene::scene(0));
}
