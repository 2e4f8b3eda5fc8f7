// Stand-ins that keep the game linking. Remove each as it is built, and this file with the last.

#include "engine/base/Pending.h"
#include "engine/scene/Fields.h"
#include "match/Matcher.h"
#include "match/Resolution.h"
#include "match/Supporter.h"
#include "match/SwapInput.h"

// An empty region, like the empty match list below, leaves `RuleChecker` to judge a swap by its
// specials alone.
List<GridPos> Matcher::GetSameTypeJewelPos(const Board&, int, GridPos, bool) {
    PENDING("Matcher.GetSameTypeJewelPos");
    return {};
}

List<MatchingGraphInfo> Matcher::MatchingGraph(const Board&, List<GridPos>, GridPos) {
    PENDING("Matcher.MatchingGraph");
    return {};
}

// `RuleChecker` calls this once and `refuse` calls it again to undo the exchange, so a body that
// moves nothing keeps the two in balance.
void Matcher::SwapJewelPosition(Board&, Ref<JewelObj>, Ref<JewelObj>) {
    PENDING("Matcher.SwapJewelPosition");
}

COMPONENT(Resolution) {}

void Resolution::JewelProcess(List<MatchingGraphInfo>) {
    PENDING("Resolution.JewelProcess");
}

void Resolution::DestroyJewelList() {
    PENDING("Resolution.DestroyJewelList");
}

void Resolution::CheckBoomPower() {
    PENDING("Resolution.CheckBoomPower");
}

void Resolution::dropjewel() {
    PENDING("Resolution.dropjewel");
}

void Resolution::dropjewelLate() {
    PENDING("Resolution.dropjewelLate");
}

void Resolution::CheckJewelStable() {
    PENDING("Resolution.CheckJewelStable");
}

void Resolution::CheckCombo() {
    PENDING("Resolution.CheckCombo");
}

COMPONENT(Supporter) {}

// True means that a move exists, so `EveryStepCheckNoMore` returns before it blocks input.
// `isNomove` keeps its initial false, which agrees with this answer.
bool Supporter::isNoMoreMove() {
    PENDING("Supporter.isNoMoreMove");
    return true;
}

bool Supporter::CheckisNoMoreMove() {
    PENDING("Supporter.CheckisNoMoreMove");
    return true;
}

// The same answer for any board, which is neither read nor changed.
bool Supporter::isNoMoreMove(Board&) {
    PENDING("Supporter.isNoMoreMove");
    return true;
}

// The default of 5 seconds belongs to the declaration; repeating it here would not compile.
// `SP_DELAY` is left as it is.
void Supporter::RefreshTime(float) {
    PENDING("Supporter.RefreshTime");
}

void Supporter::RefreshShortTime() {
    PENDING("Supporter.RefreshShortTime");
}

void Supporter::PlaySuggestionAnim() {
    PENDING("Supporter.PlaySuggestionAnim");
}

void Supporter::StopSuggestionAnim() {
    PENDING("Supporter.StopSuggestionAnim");
}

void Supporter::onCreate() {
    // Set even here, because `postponeHint` and `acceptMove` call through `sp` without testing it.
    sp = this;
}

void Supporter::onUpdate() {
    PENDING("Supporter.onUpdate");
}

COMPONENT(SwapInput) {}

void SwapInput::JewelSelecter() {
    PENDING("SwapInput.JewelSelecter");
}

void SwapInput::clearSelection() {
    PENDING("SwapInput.clearSelection");
}

// Does not reach `acceptMove`, so no step is shown as spent and `isMove` is not set.
void SwapInput::RuleChecker(Ref<JewelObj>, Ref<JewelObj>) {
    PENDING("SwapInput.RuleChecker");
}

void SwapInput::acceptMove() {
    PENDING("SwapInput.acceptMove");
}

void SwapInput::MoveJewelLight(Ref<JewelObj>) {
    PENDING("SwapInput.MoveJewelLight");
}

void SwapInput::checkIsLimit() {
    PENDING("SwapInput.checkIsLimit");
}

// Touchability and `is_limit` stay as they were.
void SwapInput::LinitOff() {
    PENDING("SwapInput.LinitOff");
}
