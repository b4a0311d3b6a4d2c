/*
 * Supplies the shared room loader with the quick-join request, the pictures to load and the scene
 * to open. The error font is set before the join is started.
 */
#include "rooms/wheel/SocialWheelDealLoading.h"

#include "core/PlatformAPI.h"
#include "core/Util.h"
#include "rooms/wheel/WheelAssets.h"
#include "rooms/wheel/WheelDealScene.h"
#include "rooms/wheel/WheelRequests.h"

void SocialWheelDealLoading::loadResource()
{
    errorFontFile = wheel_assets::machineFile("roll.fnt");
    join(QuickJoinAPI::create(this, false, roomType),
         {"wheel/ui/sm_wheel/img_bg1.png", "wheel/ui/sm_wheel/img_sm_bg.png", "ui/images/img_bubble1.png",
          "ui/images/img_bubble3.png", "wheel/ui/sm_wheel/slots.png", "ui/images/img_prg.png",
          "wheel/ui/sm_wheel/img_roll_bg.png", "wheel/ui/sm_wheel/img_o0.png", "wheel/ui/sm_wheel/img_o1.png"});
    PlatformAPI::eventLog("SLOTS_WHEELDEAL_PLAY");
}

void SocialWheelDealLoading::openRoom()
{
    // The argument is the win brought back from the jackpot wheel, and a player who has just
    // joined has none.
    Util::replaceScene(WheelDealScene::scene(0));
}
