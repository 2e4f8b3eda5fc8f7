#include "core/motion/SpriteVertexAni.h"
#include "core/timers/Func.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "tutorial/rigs/RigBoard.h"

/// Takes a block out of a random column and lets it come back from above, to tune how pieces fall.
class DropRig : public Component {
public:
    /// Hidden while a drop runs.
    Ref<Object> ButtonYo;
    /// Plays "DropVert_Start" and "DropVert_End".
    Ref<Object> Anier;
    /// In units a second, for a fall of one square. A longer one takes its height to `AccrRelaxByMultiDel` as long.
    float FallSpeed = 0.8f, AccrRelaxByMultiDel = 0.5f;
    /// The fall's easing exponent.
    float Accr = 1;
    /// Seconds from one piece to the next, and by which the landing animation comes before the landing.
    float DropIntv = 0.05f, AniBeforePosed = 0.5f;

    RigBoard Notes;

    void DropVert() {
        List<Ref<Object>>& column = Notes.column(rng::range(0, Notes.columns()));
        const int count = rng::range(1, column.size());
        const int lowest = rng::range(0, column.size() - count);

        const Vec3 top = column.last()->position();
        for (int k = 1; k <= count; ++k) {
            const Ref<Object> piece = column[lowest];
            piece->setPosition(top + Vec3(0, static_cast<float>(k) * Notes.spacing(), 0));
            column.removeAt(lowest);
            column.add(piece);
        }

        List<Ref<Object>> falling;
        for (int row = lowest; row < column.size(); ++row) falling.add(column[row]);
        DropVertNotes(falling, count);
    }

    void onCreate() override {
        Notes = RigBoard(object());
        ButtonYo->require<Button>()->onClick.addListener([this] { DropVert(); });
    }

protected:
    /// `lingers` is how long a piece stays busy once its landing animation has started.
    explicit DropRig(float lingers = 0) : lingers_(lingers) {}
    /// The object that animates the piece, which falls as number `order` from the bottom.
    virtual Ref<Object> animatorOf(const Ref<Object>& piece, int order, float doneAt) = 0;

private:
    void DropVertNotes(const List<Ref<Object>>& Drops, int DelNum) {
        const auto squares = static_cast<float>(DelNum);
        const float seconds = std::pow(squares, AccrRelaxByMultiDel) * Notes.spacing() / FallSpeed;
        const bool stretches = Drops.size() >= 3;
        float done = 0;
        for (int i = 0; i < Drops.size(); ++i) {
            const float start = static_cast<float>(i) * DropIntv, landing = start + seconds - AniBeforePosed;
            done = landing + lingers_;
            const Ref<Object> animator = animatorOf(Drops[i], i, done);
            Func::LinearMove(start, Drops[i], Drops[i], {0, -squares * Notes.spacing(), 0}, seconds, Accr, true, false);
            if (stretches) Func::CallAnim(start, animator, "DropVert_Start");
            Func::CallAnim(landing, animator, "DropVert_End", stretches ? 0.1f : 0);
        }
        ButtonYo->setActive(false);
        Func::DelayedSetable(done, ButtonYo, true);
    }

    float lingers_;
};

static void declareDropFields(ComponentType& type, DropRig& self) {
    FIELD(ButtonYo);
    FIELD(Anier);
    FIELD(FallSpeed);
    FIELD(AccrRelaxByMultiDel);
    FIELD(Accr);
    FIELD(DropIntv);
    FIELD(AniBeforePosed);
}

/// The pieces' own sprites are bent, by the four handles of a hidden `Anier`.
class NoteAni_SpriteMode : public DropRig {
public:
    /// How much more each piece bends than the one below it.
    float DeformAmplify = 0.5f;

    NoteAni_SpriteMode() : DropRig(1) {}

private:
    Ref<Object> animatorOf(const Ref<Object>& piece, int order, float doneAt) override {
        const Ref<Object> handles = Func::CreateObj(0, Anier, piece, Placement::InWorld, false);
        for (const Ref<Object>& handle : handles->children()) handle->setActive(false);

        const Ref<SpriteVertexAni> bend = piece->at("render")->add<SpriteVertexAni>();
        bend->TargetTemplete = handles;
        bend->DeformAmplify = static_cast<float>(order) * DeformAmplify + 1;
        Func::Destroy(doneAt, bend);
        Func::Destroy(doneAt, handles);
        return handles;
    }
};

COMPONENT(NoteAni_SpriteMode) {
    declareDropFields(type, self);
    FIELD(DeformAmplify);
}

/// Each piece is only a place, for an animated copy of `Anier` with a random picture.
class NoteAni_MeshMode : public DropRig {
public:
    float SizeFix = 0.06f;
    List<Sprite> JewelTypes;

    void onCreate() override {
        DropRig::onCreate();
        for (int x = 0; x < Notes.columns(); ++x)
            for (Ref<Object>& piece : Notes.column(x)) piece = copyOn(piece);
    }

private:
    Ref<Object> copyOn(const Ref<Object>& place) const {
        constexpr float pixelsPerUnit = 100;
        place->setLocalScale(SizeFix);
        const Ref<Object> copy = instantiate(Anier, place);
        const Sprite picture = JewelTypes[rng::range(0, JewelTypes.size())];
        copy->at<SpriteRenderer>("Mesh")->material.sprite = picture;
        copy->setLocalScale(Vec3(picture.size() / pixelsPerUnit, 1));
        return copy;
    }

    Ref<Object> animatorOf(const Ref<Object>& piece, int, float) override { return piece; }
};

COMPONENT(NoteAni_MeshMode) {
    declareDropFields(type, self);
    FIELD(SizeFix);
    FIELD(JewelTypes);
}
