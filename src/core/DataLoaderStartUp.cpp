#include "core/DataLoader.h"
#include "core/player/DataController.h"
#include "engine/base/Pending.h"
#include "engine/http/Http.h"
#include "engine/scene/Fields.h"
#include "engine/time/Frame.h"
#include "net/protocal/Session.h"
#include "platform/DataBaseLoad.h"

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
    PENDING("DataBaseLoad.TG");  // report player.Unlocklevel
    Protocal::connect();
    DataController::IGetData(1);
    frame::setTimeScale(1);
    PENDING("GestureScrollRect.SetState");  // back to the remembered zoom
    if (http::isReachable() && DataBaseLoad::Islogin) Protocal::LoadServerdatetime();
    CheckRoomskinLost();
    PENDING("DataLoader.MapButtonDrawer");
    PENDING("DataBaseLoad.LoadNativeAdAndRewardAd");
}
