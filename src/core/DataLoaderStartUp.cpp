#include "core/DataLoader.h"
#include "core/player/DataController.h"
#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"

COMPONENT(DataLoader) {}

Ref<DataLoader> DataLoader::Data;

void DataLoader::onCreate() {
    Data = this;
    loadHomeTables();
    LoadingDone = true;
    PENDING("DataLoader.SetTuji");  // "Map"
    PENDING("CameraMovement.SetSprite");
}

void DataLoader::onStart() {
    reloadPlayer();
    PENDING("DataBaseLoad.TG");     // report player.Unlocklevel
    PENDING("Protocal.LoginToGS");  // with a network; LoginGetURL while Protocal.URL is empty
    DataController::IGetData(1);
    frame::setTimeScale(1);
    PENDING("GestureScrollRect.SetState");   // back to the remembered zoom
    PENDING("Protocal.LoadServerdatetime");  // with a network and a login
    CheckRoomskinLost();
    PENDING("DataLoader.MapButtonDrawer");
    PENDING("DataBaseLoad.LoadNativeAdAndRewardAd");
}
