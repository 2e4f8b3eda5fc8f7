/*
 * Lets one instance alone run the log: `onCreate` claims `Instance`, the other callbacks ignore
 * duplicates, and a routine has pending lines written about once a second of real time.
 */
#include "net/app/App.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "net/app/DumpManager.h"
#include "net/app/PlatformSDKManager.h"

COMPONENT(App) {}

void App::onCreate() {
    if (Instance) return;
    Instance = this;
    scenes::keep(object());
}

void App::onStart() {
    if (Instance != this) return;
    DumpManager::Initialize();
    PlatformSDKManager::Initialize();
    start(flushEverySecond());
}

void App::onDestroy() {
    if (Instance == this) DumpManager::Terminate();
}

Routine App::flushEverySecond() {
    for (;;) {
        co_await waitRealSeconds(1);
        DumpManager::Tick();
    }
}
