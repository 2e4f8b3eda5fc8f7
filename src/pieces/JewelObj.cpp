#include "pieces/JewelObj.h"

#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "pieces/JewelMoveCtrl.h"

COMPONENT(JewelObj) {
    FIELD(render);
    OPTIONAL_FIELD(show);
    OPTIONAL_FIELD(jewelMove);  // It points back: only as a field is it let go of when the scene is left.
}

void JewelObj::onCreate() {
    collider = get<Collider>();
    jewelMove = get<JewelMoveCtrl>();
}

void JewelObj::setLook(const Material& material) {
    render->material = material;
}

void JewelObj::setInnerLook(const Material& material) {
    show->material = material;
    show->object().parent()->setActive(true);
}

void JewelObj::hideInnerLook() {
    if (show) show->object().parent()->setActive(false);
}

void JewelObj::setTouchable(bool touchable) {
    if (collider) collider->setEnabled(touchable);
}

bool JewelObj::isTouchable() const {
    return collider && collider->enabled();
}
