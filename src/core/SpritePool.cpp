/*
 * Builds one `AtlasMap` for each atlas name and finds it by a linear search. `OnAwake` empties the
 * list first, so a repeated call makes no duplicates, but pointers returned earlier by
 * `LoadGameObjct` do not survive it.
 */
#include "core/SpritePool.h"
#include "engine/base/Statics.h"

void SpritePool::OnAwake() {
    AltasPrefabs.clear();
    for (const std::string& name : Sprite::atlasNames()) AltasPrefabs.add(AtlasMap(name));
}

const AtlasMap* SpritePool::LoadGameObjct(std::string_view name) {
    const int index = AltasPrefabs.indexIf([&](const AtlasMap& atlas) { return atlas.name == name; });
    return index < 0 ? nullptr : &AltasPrefabs[index];
}

namespace {

const statics::Reset resetSpritePool(statics::Order::Features, statics::restore(SpritePool::AltasPrefabs));

}  // namespace
