/*
 * Takes a trip through the scene "Load": travel notes the destination, and the loader there shows
 * a random picture and requests the destination at once. Type and Index are static because they
 * must survive the scene changes: the loader reads Type, and LoadingCtrl reads Index to show the
 * same picture again.
 */
#include "platform/loading/Load_MtoP.h"

#include "core/SpritePool.h"
#include "engine/base/Random.h"
#include "engine/base/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"

COMPONENT(Load_MtoP) {
    REQUIRED_FIELD(Play_NormalBack);
}

COMPONENT(LoadingCtrl) {
    REQUIRED_FIELD(NormalBack);
}

namespace {

constexpr int pictureCount = 4;

void showPicture(Object& screen, Sprite background, int index) {
    screen.require<Image>()->sprite = background;
    Image& picture = *screen.child(0)->require<Image>();
    picture.sprite = Sprite::findResource(fmt::format("LoadingPic/{}", index));
    // A picture that is not found leaves the size as it was.
    if (picture.sprite) picture.setNativeSize();
}

}  // namespace

void Load_MtoP::travel(int type) {
    Type = type;
    scenes::load("Load");
}

// The controllers of the scene that was left need no clearing: their handles test as absent by now.
void Load_MtoP::onStart() {
    SetSprite();
}

void Load_MtoP::SetSprite() {
    if (Type != toPlay && Type != toMap) return;
    LoadingCtrl::Index = rng::cosmetic().range(0, pictureCount);
    showPicture(object(), Play_NormalBack, LoadingCtrl::Index);
    // Only a trip to the map fills the pool, and only while it is empty, so later trips skip the
    // work.
    if (Type == toMap && SpritePool::AltasPrefabs.empty()) SpritePool::OnAwake();
    // The check at the top leaves two possible values, so whatever is not toPlay is toMap.
    scenes::load(Type == toPlay ? "PlayScene" : "MapScene");
}

void LoadingCtrl::SetSprite(int index) {
    showPicture(object(), NormalBack, index);
}

namespace {

const statics::Reset resetLoad_MtoP(statics::Order::Features, statics::restore(Load_MtoP::Type));
const statics::Reset resetLoadingCtrl(statics::Order::Features, statics::restore(LoadingCtrl::Index));

}  // namespace
