#pragma once

#include "engine/scene/Component.h"

/// Placed in the launch scene; the first one survives every scene change and keeps the log files written.
class App : public Component {
public:
    static inline Ref<App> Instance;

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    Routine flushEverySecond();
};
