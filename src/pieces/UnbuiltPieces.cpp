// Stand-ins that keep the game linking. Remove each as it is built, and this file with the last.

#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"
#include "pieces/AfterMoveSequence.h"
#include "pieces/JewelMoveCtrl.h"
#include "pieces/JewelObj.h"
#include "pieces/Shapes.h"
#include "pieces/obstacles/AToBObj.h"
#include "pieces/obstacles/FangxiangObj.h"
#include "pieces/obstacles/Lawn.h"
#include "pieces/obstacles/MagicBoxObj.h"

COMPONENT(AfterMoveSequence) {}

// `PENDING` is given the class and member name as text; keep that text in step when a member is
// renamed.
void AfterMoveSequence::AfterMove() {
    PENDING("AfterMoveSequence.AfterMove");
}

void AfterMoveSequence::CheckMagicbox() {
    PENDING("AfterMoveSequence.CheckMagicbox");
}

void AfterMoveSequence::restMagicBoxes() {
    PENDING("AfterMoveSequence.restMagicBoxes");
}

void AfterMoveSequence::ChainBoxCashListGoOn() {
    PENDING("AfterMoveSequence.ChainBoxCashListGoOn");
}

void AfterMoveSequence::ChainBox_BCashListGoOn() {
    PENDING("AfterMoveSequence.ChainBox_BCashListGoOn");
}

void AfterMoveSequence::StartLvDai() {
    PENDING("AfterMoveSequence.StartLvDai");
}

// The parameter has no name because the body does not use it; its type must stay, as it is part of
// the signature that callers link against.
void AfterMoveSequence::A_To_B_move(Ref<JewelObj>) {
    PENDING("AfterMoveSequence.A_To_B_move");
}

void AfterMoveSequence::ShowQiqiu() {
    PENDING("AfterMoveSequence.ShowQiqiu");
}

// The return gives callers a defined value if control gets past `PENDING`; running off the end of
// a function that returns a value is undefined behaviour.
int AfterMoveSequence::CheckFall() const {
    PENDING("AfterMoveSequence.CheckFall");
    return 0;
}

// Callers read this zero as a count of no bubbles.
int AfterMoveSequence::CheckSoapBubbleCount() const {
    PENDING("AfterMoveSequence.CheckSoapBubbleCount");
    return 0;
}

// The answer is the same for any argument: no.
bool AfterMoveSequence::checkJewelExit(int) const {
    PENDING("AfterMoveSequence.checkJewelExit");
    return false;
}

// `PowerProcess` calls this while a special fires, just before its line or blast is cleared, so it
// is reached in the middle of a hit.
void AfterMoveSequence::AddGold(int, Ref<JewelObj>) {
    PENDING("AfterMoveSequence.AddGold");
}

COMPONENT(JewelMoveCtrl) {}

void JewelObj::Destroy(int, bool, float, bool, bool) {
    PENDING("JewelObj.Destroy");
}

void JewelObj::hechengDestroy(int, bool, float) {
    PENDING("JewelObj.hechengDestroy");
}

void JewelObj::ReGroup(GridPos, Power, int) {
    PENDING("JewelObj.ReGroup");
}

void JewelObj::RuleChecker() {
    PENDING("JewelObj.RuleChecker");
}

void JewelObj::jewlStarCheck() {
    PENDING("JewelObj.jewlStarCheck");
}

void JewelObj::getNewPosition(bool, bool) {
    PENDING("JewelObj.getNewPosition");
}

void JewelObj::GoOnMove(float) {
    PENDING("JewelObj.GoOnMove");
}

void JewelObj::MoveByLink(Direction) {
    PENDING("JewelObj.MoveByLink");
}

void JewelObj::SetBackAnimation(Ref<JewelObj>) {
    PENDING("JewelObj.SetBackAnimation");
}

void JewelObj::JewelDisable() {
    PENDING("JewelObj.JewelDisable");
}

void JewelObj::JewelEnable() {
    PENDING("JewelObj.JewelEnable");
}

void JewelObj::SupportAnim(Direction) {
    PENDING("JewelObj.SupportAnim");
}

void JewelObj::JewelSupportAnimStop() {
    PENDING("JewelObj.JewelSupportAnimStop");
}

// An empty list is also the normal answer for "no row", so a caller cannot tell the two apart.
// With all three queries empty, `quietColour` would accept its first draw.
Pieces Shapes::GetRow(const JewelObj&, GridPos, int, Ref<JewelObj>, bool) {
    PENDING("Shapes.GetRow");
    return {};
}

Pieces Shapes::GetCollumn(const JewelObj&, GridPos, int, Ref<JewelObj>, bool) {
    PENDING("Shapes.GetCollumn");
    return {};
}

Pieces Shapes::GetFourfold(const JewelObj&, GridPos, int, Ref<JewelObj>, bool) {
    PENDING("Shapes.GetFourfold");
    return {};
}

// The three lists are dropped unread, so even four neighbours in a line give no shape here.
Pieces Shapes::ListPlus(Pieces, Pieces, Pieces, Ref<JewelObj>, GridPos) {
    PENDING("Shapes.ListPlus");
    return {};
}

Pieces Shapes::getList(Ref<JewelObj>) {
    PENDING("Shapes.getList");
    return {};
}

COMPONENT(AToBObj) {}

COMPONENT(FangxiangObj) {}

void FangxiangObj::setState(int) {
    PENDING("FangxiangObj.setState");
}

void FangxiangObj::Click() {
    PENDING("FangxiangObj.Click");
}

// False reads as a plain "no" for whatever squares are passed.
bool Lawn::CheckIsCaoPing(const List<GridPos>&) {
    PENDING("Lawn.CheckIsCaoPing");
    return false;
}

bool Lawn::CheckItCouldPuCP(GridPos) {
    PENDING("Lawn.CheckItCouldPuCP");
    return false;
}

void Lawn::PuCaoPing(const List<GridPos>&) {
    PENDING("Lawn.PuCaoPing");
}

// Both overloads pass the same text to `PENDING`, so the text does not tell whether one square or
// a list was given.
void Lawn::PuCaoPing(GridPos) {
    PENDING("Lawn.PuCaoPing");
}

COMPONENT(MagicBoxObj) {}

void MagicBoxObj::InstantiateMagicBoxEffect(const List<std::string>&) {
    PENDING("MagicBoxObj.InstantiateMagicBoxEffect");
}
