/*
 * Counts the entities in memory and hands those without handles to Lifecycle.
 */
#include "engine/scene/Ref.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/detail/Lifecycle.h"

namespace {
int entitiesInMemory = 0;
}

Entity::Entity() {
    ++entitiesInMemory;
}

Entity::~Entity() {
    --entitiesInMemory;
}

void Entity::freeAtEndOfFrame() {
    Lifecycle::freeLater(*this);
}

int scenes::entityCount() {
    return entitiesInMemory;
}

void failAbsent(const char* accessor) {
    std::string_view type = accessor;
    // For "[with T = Object]" this leaves "Object", skipping the marker and the closing bracket.
    if (const auto start = type.rfind("T = "); start != type.npos)
        type = type.substr(start + 4, type.size() - start - 5);
    fail("an absent {} was used", type);
}
