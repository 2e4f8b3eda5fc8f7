/*
 * Bends a sprite through its material: each frame the offsets of four rig handles from their rest
 * corners, scaled to the sprite, go into two vectors of two corners each. The rest square is
 * measured once, from handle "0" at the start, so the rig must be at rest then. If the rig goes
 * away later, the corners keep their last offsets.
 */
#include "core/motion/SpriteVertexAni.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace {

void setCorners(const Object& object, Vec4 upper, Vec4 lower) {
    Material& material = object.require<SpriteRenderer>()->material;
    material.setVector("_VertBias01", upper);
    material.setVector("_VertBias23", lower);
}

}  // namespace

void SpriteVertexAni::onStart() {
    const Ref<SpriteRenderer> renderer = object().require<SpriteRenderer>();
    TempleteTrans.clear();
    for (const char* name : {"0", "1", "2", "3"}) TempleteTrans.add(TargetTemplete->at(name));
    IniOffset = std::abs(TempleteTrans[0]->localPosition().x);
    // A sprite 5 units wide gives 0.5.
    Factor = renderer->bounds().size().x * 0.1f;
    renderer->material.setFloat("_DeformAmplify", DeformAmplify);
    setCorners(object(), Vec4(0), Vec4(0));
}

Vec2 SpriteVertexAni::offsetOf(int handle, Vec2 corner) const {
    // With a half side of 2, handle 0 at (-1.5, 2.5) has moved (0.5, 0.5) from its corner (-2, 2).
    return Vec2(TempleteTrans[handle]->localPosition()) - corner * IniOffset;
}

void SpriteVertexAni::onUpdate() {
    if (!TargetTemplete) return;
    Param01 = Vec4(offsetOf(0, {-1, 1}), offsetOf(1, {1, 1}));
    Param23 = Vec4(offsetOf(2, {-1, -1}), offsetOf(3, {1, -1}));
    setCorners(object(), Param01 * Factor, Param23 * Factor);
}

void SpriteVertexAniInitial::onCreate() {
    setCorners(object(), Vec4(0), Vec4(0));
}

COMPONENT(SpriteVertexAni) {
    FIELD(TargetTemplete);
    FIELD(DeformAmplify);
}

COMPONENT(SpriteVertexAniInitial) {}
