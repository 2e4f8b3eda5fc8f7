/*
 * Publishes the scene's instance at creation and takes the background and the effect level from
 * `MapPlayer`, which has to be set before then; without it the background keeps its earlier value
 * and no effect level is set.
 */
#include "core/player/PLayerInfo.h"

#include "core/tables/LevelTables.h"
#include "engine/base/Statics.h"
#include "engine/scene/Fields.h"
#include "play/effects/EffectSpawner.h"

COMPONENT(PLayerInfo) {}

void PLayerInfo::onCreate() {
    Info = this;
    if (MapPlayer) BACKGROUND = MapPlayer->Scene;
}

void PLayerInfo::onStart() {
    Score = 0;
    if (MapPlayer) EffectSpawner::effect->SetLevel(MapPlayer->Level);
}

namespace {

const statics::Reset resetPLayerInfo(statics::Order::Features,
                                     statics::restore(PLayerInfo::MapPlayer, PLayerInfo::MODE, PLayerInfo::BACKGROUND));

}  // namespace
