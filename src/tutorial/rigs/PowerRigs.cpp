// Two rigs that dress a random share of their pieces as specials.

#include "core/timers/Func.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace {

Ref<Object> copyAt(const Ref<Object>& original, const Ref<Object>& piece) {
    return Func::CreateObj(0, original, piece, Placement::InWorld, false);
}

void removeAll(List<Ref<Object>>& effects) {
    for (const Ref<Object>& effect : std::exchange(effects, {})) Func::Destroy(0, effect);
}

}  // namespace

/// Replaces pieces with their charged looks, under one of two effects.
class NoteActive_Lvs : public Component {
public:
    enum class MyBuffType { Plan_A, Plan_B };

    Ref<Object> Buff_A, Buff_B;
    /// Plan B also animates the piece.
    ClipSet Buff_B_Ani;
    /// The charged look of each group.
    List<Sprite> BoomBoom;
    /// From 0 to 1.
    float SpawnPercentage = 0;

    /// The pieces by group. Their sprites are named 0 to 99, five to a group.
    List<List<Ref<Object>>> NoteTypes;
    List<Ref<Object>> SpawnedFx;

    void Plan_A() { Spawn(MyBuffType::Plan_A); }
    void Plan_B() { Spawn(MyBuffType::Plan_B); }

    void onCreate() override {
        constexpr int groups = 20, spritesPerGroup = 5;
        for (int group = 0; group < groups; ++group) NoteTypes.add({});
        for (const Ref<Object>& piece : object().children())
            NoteTypes[parseInt(piece->at<SpriteRenderer>("render")->sprite.name()) / spritesPerGroup].add(piece);
    }

private:
    void Spawn(MyBuffType type) {
        removeAll(SpawnedFx);
        for (int group = 0; group < NoteTypes.size(); ++group)
            for (const Ref<Object>& piece : NoteTypes[group]) {
                const bool charged = rng::range(0.f, 1.f) < SpawnPercentage;
                if (charged) charge(piece, BoomBoom[group], type);
                piece->setActive(!charged);
            }
    }

    void charge(const Ref<Object>& piece, Sprite look, MyBuffType type) {
        const Ref<Object> copy = copyAt(piece, piece);
        const Ref<SpriteRenderer> renderer = copy->at<SpriteRenderer>("render");
        renderer->sprite = look;
        renderer->material.setFloat("_Cutoff", 0.3f);
        if (type == MyBuffType::Plan_B) copy->add<Animator>()->setClips(Buff_B_Ani);

        const Ref<Object> buff = copyAt(type == MyBuffType::Plan_A ? Buff_A : Buff_B, piece);
        if (const Ref<Object> sample = buff->find("Refer")) sample->setActive(false);
        SpawnedFx.addAll({copy, buff});
    }
};

COMPONENT(NoteActive_Lvs) {
    FIELD(Buff_A);
    FIELD(Buff_B);
    FIELD(Buff_B_Ani);
    FIELD(BoomBoom);
    FIELD(SpawnPercentage);
    HANDLER(Plan_A);
    HANDLER(Plan_B);
}

/// Lays a ribbon across pieces, along the row or the column.
class RibbonRing : public Component {
public:
    /// The parent of the pieces.
    Ref<Object> JewelGrp;
    /// From 0 to 1.
    float Percentage = 0;
    Material CutOffMat;
    Ref<Object> ParticleVer;

    List<Ref<Object>> Fxs;

    void Spawn() {
        removeAll(Fxs);
        for (const Ref<Object>& piece : JewelGrp->children()) {
            if (rng::range(0.f, 1.f) > Percentage) continue;
            Fxs.add(copyAt(ParticleVer, piece));
            Fxs.last()->setLocalRotation({0, 0, -90 * rng::range(0, 2)});
        }
    }

    void onCreate() override {
        for (const Ref<Object>& piece : JewelGrp->children()) piece->at<SpriteRenderer>("render")->material = CutOffMat;
    }
};

COMPONENT(RibbonRing) {
    FIELD(JewelGrp);
    FIELD(Percentage);
    FIELD(CutOffMat);
    FIELD(ParticleVer);
    HANDLER(Spawn);
}
