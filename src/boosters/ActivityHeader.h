#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;
struct Plat;

/// The top of the replay page on a level of the bar (jiuba) or jigsaw (pintu) activity.
class ActivityHeader : public Component {
public:
    Ref<Object> jiubahd, pintuhd;
    /// Jiu: the drink, one for each of the bar's five stages.
    Ref<Image> jiu;
    List<Sprite> jiu5;
    /// The jigsaw's page is tinted.
    Ref<Image> page;
    Color pink;

    /// On a main level it shows nothing.
    void showFor(const Plat& level);
    /// FenXiang: shares the bar, for some coins.
    void FenXiangIncChang();

private:
    void Is_bar();
    void Is_Pintu(int level);
};
