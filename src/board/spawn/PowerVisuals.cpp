/*
 * Chooses the materials of a piece from its record and hangs the mark of its power, a line or a
 * bomb, on the piece's `render` object. `dress` is the full pass: the outer look, then what shows
 * inside a cover, then the mark. Marks share one name, by which the old one is found and removed
 * before another is attached, so that they do not pile up. No new mark is hung on a thick cover by
 * `dress`.
 */
#include "board/spawn/PowerVisuals.h"

#include "board/BoardTemplates.h"
#include "board/spawn/MaterialsPool.h"
#include "pieces/JewelObj.h"
#include "play/effects/SpecialEffects.h"

namespace {

using Variant = MaterialsPool::Variant;

constexpr std::string_view markName = "PowerMark";

/// A cover this thick gives away only that it holds some special piece.
bool hidesPower(const Jewel& jewel) {
    return jewel.Type == PieceKind::JewelIce && jewel.JewelLife >= 3;
}

Material colouredLook(const Jewel& jewel, const MaterialsPool& pool) {
    if (jewel.JewelType == Colour::Magic) return pool.Magic;
    if (jewel.JewelType == Colour::Six) return pool.Six;
    if (!Colour::canMatch(jewel.JewelType)) return {};
    // Under a thick cover each power of an ordinary colour gets the bomb look: codes 188 and 189,
    // a bomb and a row under 3 lives of honey, look alike once they have drawn the same colour.
    const bool glows = isBomb(jewel.JewelPower) || (hidesPower(jewel) && jewel.JewelPower != Power::None);
    if (glows) return pool.jewel(jewel.JewelType, Variant::Bomb);
    return pool.jewel(jewel.JewelType, jewel.Type == PieceKind::SoapBubble ? Variant::SoapBubble : Variant::Plain);
}

}  // namespace

Material PowerVisuals::lookOf(const Jewel& jewel, const MaterialsPool& pool) {
    // Lives count from 1 and the material lists from 0, so kinds drawn by layer need at least 1
    // life: ice with 3 lives takes `IceMaterial[2]`.
    const int layer = jewel.JewelLife - 1;
    // clang-format off
    switch (jewel.Type) {
        case PieceKind::Jewel:
        case PieceKind::Randomjewel:
        case PieceKind::SoapBubble: return colouredLook(jewel, pool);
        // Honey covers start at 2 lives, so 2, 3 and 4 lives take entries 0, 1 and 2.
        case PieceKind::JewelIce: return pool.HoneyMaterial[layer - 1];
        case PieceKind::JewelLock: return pool.Lock;
        case PieceKind::Ice:
        case PieceKind::MoveIce: return pool.IceMaterial[layer];
        case PieceKind::Iron: return pool.Iron;
        case PieceKind::Fall: return pool.Gold;
        case PieceKind::Fall_B: return pool.Gold_B;
        case PieceKind::Monster: return pool.Monster;
        case PieceKind::Mouse: return Material::load("Materials/Jewels/mouse");
        case PieceKind::Bubble: return pool.Dark;
        case PieceKind::Honey_egg: return pool.HoneyEggMaterial[layer];
        case PieceKind::Soda: return pool.Soda[layer];
        case PieceKind::Pot: return pool.Guo;
        case PieceKind::Qiqiu: return pool.QiqiuMaterial[jewel.JewelType];
        // The index comes from the cap's steps, 1 to 3, which are kept in the colour field.
        case PieceKind::Pinggai: return pool.PinggaiMaterial[jewel.JewelType - 1];
        case PieceKind::Foam: return pool.Foam;
        case PieceKind::Yaoshi: return pool.Yaosi;
        case PieceKind::Guanzi: return pool.Guanzi[layer];
        case PieceKind::ChainBox: return pool.ChainMaterial[jewel.JewelType * MaterialsPool::variantsPerColour + layer];
        case PieceKind::ChainBox_B: return pool.Chain_BMaterial[layer];
        case PieceKind::JamBottle: return pool.JamBottle[layer];
        case PieceKind::A_To_B_Satrt: return pool.A_To_B_Satrt;
        case PieceKind::A_To_B_End: return pool.A_To_B_End;
        default: return {};
    }
    // clang-format on
}

namespace {

// For an obstacle inside, a record made up on the spot goes through `lookOf`: code 182, a soda
// with 2 inner lives, gives `Soda[1]`. Kinds with 0 inner lives, such as the pot of 180, work
// because their look uses no index.
Material innerLookOf(const Jewel& cover) {
    const MaterialsPool& pool = pieceMaterials();
    // `JewelType` holds either a colour or a kind, told apart by value alone, so a kind that can
    // lie inside needs a code above `Colour::Six` and different from `Colour::None`.
    if (cover.JewelType <= Colour::Six || cover.JewelType == Colour::None) return colouredLook(cover, pool);
    // The inner lives of a bottle cap are its steps.
    return PowerVisuals::lookOf({.Type = static_cast<PieceKind>(cover.JewelType),
                                 .JewelType = cover.JewelShowLife,
                                 .JewelLife = cover.JewelShowLife},
                                pool);
}

void removeMark(Object& body) {
    destroyNow(body.find(markName));
}

Ref<Object> attachMark(JewelObj& piece, std::string_view templateName) {
    const Ref<Object> body = piece.at("render");
    removeMark(*body);
    const Ref<Object> mark = instantiateOnBoard(templateName, body);
    mark->name = markName;
    return mark;
}

void attachBomb(JewelObj& piece, bool large) {
    const Ref<Object> mark = attachMark(piece, "BoomEffect");
    mark->at(large ? "Small" : "Large")->setActive(false);
    // The animation sits on `render`, not on the mark, and so outlives it; the test keeps a second
    // marking from adding another.
    if (!mark->parent()->get<JewelBoomAni>()) mark->parent()->add<JewelBoomAni>();
}

}  // namespace

void PowerVisuals::InstantiateBoomEffect(Ref<JewelObj> item) {
    attachBomb(*item, true);
}

void PowerVisuals::InstantiateSmallBoomEffect(Ref<JewelObj> item) {
    attachBomb(*item, false);
}

void PowerVisuals::InstantiateHVEffect(Ref<JewelObj> item) {
    if (hidesPower(item->jewel)) return;
    const Ref<Object> mark = attachMark(*item, "JewelHVEffect");
    if (item->jewel.JewelPower == Power::ROW_LIGHTING) mark->setLocalRotation({0, 0, 90});
}

void PowerVisuals::dress(Ref<JewelObj> item) {
    const Jewel& jewel = item->jewel;
    item->setLook(lookOf(jewel, pieceMaterials()));
    if (isCover(jewel.Type))
        if (const Material inner = innerLookOf(jewel)) item->setInnerLook(inner);

    if (isLine(jewel.JewelPower))
        InstantiateHVEffect(item);
    else if (isBomb(jewel.JewelPower) && !hidesPower(jewel))
        attachBomb(*item, jewel.JewelPower == Power::BOOM);
    else
        removeMark(*item->at("render"));
}
