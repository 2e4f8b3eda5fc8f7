#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"

/// The sprites of one atlas, by their exact names.
class AtlasMap {
public:
    explicit AtlasMap(std::string name) : name(std::move(name)) {}

    /// None, silently, for an unknown name.
    Sprite GetSpriteByName(std::string_view sprite) const { return Sprite::find(name, sprite); }

    std::string name;
};

/// The atlases from which the screens take their pictures.
namespace SpritePool {

/// Filled by the first trip to the home scene, and kept from then on.
inline List<AtlasMap> AltasPrefabs;

void OnAwake();
/// Null for an unknown name, and before the pool is filled. Code that cannot do without its picture calls
/// `Sprite::load("Atlas/name")`, which reports a missing one.
const AtlasMap* LoadGameObjct(std::string_view name);

}  // namespace SpritePool
