// Stand-ins that keep the game linking. Remove each as it is built, and this file with the last.

#include "board/GraphInfo.h"
#include "board/GribManager.h"
#include "board/JewelSpawner.h"
#include "board/SpawnController.h"
#include "board/cells/CellBuilder.h"
#include "board/cells/CellObj.h"
#include "board/spawn/ColourDraw.h"
#include "board/spawn/MaterialsPool.h"
#include "board/spawn/PieceBuilder.h"
#include "board/spawn/PieceCreators.h"
#include "board/spawn/PowerVisuals.h"
#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"

const List<GraphInfo>& MatchTemplates::TemplateList() {
    PENDING("MatchTemplates.TemplateList");
    // The function returns a reference, so the empty list must outlive the call. The static is
    // built once, on the first call, and shared by later ones; an ordinary local would leave the
    // caller with a dangling reference.
    static const List<GraphInfo> none;
    return none;
}

COMPONENT(GribManager) {}

Routine GribManager::GribMapCreate(std::string) {
    PENDING("GribManager.GribMapCreate");
    // This keyword makes the body a coroutine, so the caller gets a `Routine` that ends without
    // waiting for anything. Without it the function would run off its end with no value to return,
    // which is undefined behaviour.
    co_return;
}

void GribManager::onCreate() {
    // Publishes the component through a static that `CellBuilder` and `CellObj` dereference
    // without a test, for `GribParent`, `CellSprite` and `longMap` among others. It must therefore
    // run before the first cell is built. A second instance would take the place of the first.
    cell = this;
}

COMPONENT(JewelSpawner) {}

void JewelSpawner::onCreate() {
    // `pieceMaterials` goes through this static, so this has to run before anyone asks for the
    // materials.
    spawn = this;
}

COMPONENT(SpawnController) {}

bool SpawnController::CheckIsEmpty() const {
    PENDING("SpawnController.CheckIsEmpty");
    // False means that no empty cell can be reached, so a caller that repeats while this is true
    // stops at once.
    return false;
}

void SpawnController::NomoremoveAnim(bool) {
    PENDING("SpawnController.NomoremoveAnim");
}

GridPos SpawnController::GetMiddlePos() const {
    PENDING("SpawnController.GetMiddlePos");
    return {};
}

void SpawnController::onCreate() {
    // The static holds one controller: if another is created, the last one wins.
    spawn = this;
}

void SpawnController::onUpdate() {
    PENDING("SpawnController.onUpdate");
}

COMPONENT(CellObj) {}

void CellObj::SetSprite(int) {
    PENDING("CellObj.SetSprite");
}

void CellObj::SetCellUpSprite(int) {
    PENDING("CellObj.SetCellUpSprite");
}

void CellObj::SetCellJamSprite() {
    PENDING("CellObj.SetCellJamSprite");
}

void CellObj::showBase(bool) {
    PENDING("CellObj.showBase");
}

void CellObj::showDropDestination(bool) {
    PENDING("CellObj.showDropDestination");
}

void CellObj::setTouchable(bool) {
    PENDING("CellObj.setTouchable");
}

// An overload apart from `SetSprite(int)`: that one picks a base picture, while the header gives
// this one to taking off a layer of soap water. Both hand the same text to `PENDING`, so the text
// alone doesn't tell which was called.
void CellObj::SetSprite() {
    PENDING("CellObj.SetSprite");
}

void CellObj::SetJamSprite() {
    PENDING("CellObj.SetJamSprite");
}

void CellObj::SoapAllCash(float) {
    PENDING("CellObj.SoapAllCash");
}

void CellObj::JamAllCash(float) {
    PENDING("CellObj.JamAllCash");
}

void CellObj::TargetCellCheck(const Cell&, int) {
    PENDING("CellObj.TargetCellCheck");
}

void CellObj::RemoveEffect() {
    PENDING("CellObj.RemoveEffect");
}

void CellObj::LinkHideAndShowAnim(Direction) {
    PENDING("CellObj.LinkHideAndShowAnim");
}

void CellBuilder::GribCreate(Board&, std::optional<Vec2>) {
    PENDING("CellBuilder.GribCreate");
}

Ref<CellObj> CellBuilder::CellInstantiate(const Cell&, const TxtCellObj&, Vec3) {
    PENDING("CellBuilder.CellInstantiate");
    // The caller gets an empty `Ref` and has to test it before use.
    return {};
}

void CellBuilder::InstantiateMask() {
    PENDING("CellBuilder.InstantiateMask");
}

void CellBuilder::SetMaskList() {
    PENDING("CellBuilder.SetMaskList");
}

void CellBuilder::ShowDropDestination(Board&) {
    PENDING("CellBuilder.ShowDropDestination");
}

int ColourDraw::RandomJewelType(const Board&) {
    PENDING("ColourDraw.RandomJewelType");
    // The board isn't read, so the answer is the same for each call.
    return 0;
}

int ColourDraw::RandomJewelType(const Board&, const List<int>&) {
    PENDING("ColourDraw.RandomJewelType");
    // The list isn't read either: given 2 and 3, the result is still 0, which is not one of them.
    // A caller can't rely on getting an entry of its own list.
    return 0;
}

int ColourDraw::randomjewel(const Board&, GridPos, bool) {
    PENDING("ColourDraw.randomjewel");
    return 0;
}

int ColourDraw::ordinaryColour(const Board&, GridPos, bool) {
    PENDING("ColourDraw.ordinaryColour");
    return 0;
}

void MaterialsPool::MaterialsInstantiate() {
    PENDING("MaterialsPool.MaterialsInstantiate");
}

void PieceBuilder::JewelMapCreate(Board&, std::optional<Vec2>) {
    PENDING("PieceBuilder.JewelMapCreate");
}

Ref<JewelObj> PieceBuilder::ObstacleInstantiate(Board&, GridPos, const TxtJewelObj&, bool, std::optional<Vec2>) {
    PENDING("PieceBuilder.ObstacleInstantiate");
    // An empty `Ref`, as from the other functions here that return a piece. Test it before
    // reaching for the object.
    return {};
}

Ref<JewelObj> PieceBuilder::RJewelInstantiate(Board&, GridPos, std::optional<Vec2>) {
    PENDING("PieceBuilder.RJewelInstantiate");
    return {};
}

Ref<JewelObj> PieceBuilder::instantiateFromState(const Jewel&, int) {
    PENDING("PieceBuilder.instantiateFromState");
    return {};
}

void PieceBuilder::CheckLineIns(Board&) {
    PENDING("PieceBuilder.CheckLineIns");
}

void PieceBuilder::LimitMove(GridPos, GridPos) {
    PENDING("PieceBuilder.LimitMove");
}

// Shares its `PENDING` text with the overload that takes two positions.
void PieceBuilder::LimitMove(GridPos) {
    PENDING("PieceBuilder.LimitMove");
}

COMPONENT(PieceCreators) {}

Ref<JewelObj> PieceCreators::SpawnJewelPower(int, Power, GridPos) {
    PENDING("PieceCreators.SpawnJewelPower");
    return {};
}

Ref<JewelObj> PieceCreators::FollowInstantiate(GridPos, PieceKind) {
    PENDING("PieceCreators.FollowInstantiate");
    return {};
}

Ref<JewelObj> PieceCreators::QiqiuInstantiate(GridPos) {
    PENDING("PieceCreators.QiqiuInstantiate");
    return {};
}

Ref<JewelObj> PieceCreators::MouseInstantiate(GridPos) {
    PENDING("PieceCreators.MouseInstantiate");
    return {};
}

Ref<JewelObj> PieceCreators::FoamInstantiate(Ref<JewelObj>) {
    PENDING("PieceCreators.FoamInstantiate");
    return {};
}

void PieceCreators::DarkInstantiate(GridPos, Ref<JewelObj>) {
    PENDING("PieceCreators.DarkInstantiate");
}

void PieceCreators::JewelInstantiateByShaoping(Ref<ShaopingObj>) {
    PENDING("PieceCreators.JewelInstantiateByShaoping");
}

void PieceCreators::MagicBoxInstantiate(List<int>, Ref<JewelObj>) {
    PENDING("PieceCreators.MagicBoxInstantiate");
}

void PowerVisuals::InstantiateBoomEffect(Ref<JewelObj>) {
    PENDING("PowerVisuals.InstantiateBoomEffect");
}

void PowerVisuals::InstantiateSmallBoomEffect(Ref<JewelObj>) {
    PENDING("PowerVisuals.InstantiateSmallBoomEffect");
}

void PowerVisuals::InstantiateHVEffect(Ref<JewelObj>) {
    PENDING("PowerVisuals.InstantiateHVEffect");
}

void PowerVisuals::dress(Ref<JewelObj>) {
    PENDING("PowerVisuals.dress");
}

// Follows two pointers without a test: `JewelSpawner::onCreate` must have filled `spawn`, and the
// spawner must hold a pool. The result is a plain reference, which doesn't keep the pool alive, so
// don't store it beyond the pool's life.
const MaterialsPool& pieceMaterials() {
    return *JewelSpawner::spawn->_materialsPool;
}
