/*
 * Fills the centre's page area with a picture page whose button leads to an activity. One template
 * serves every caller, and ChallengeLook supplies what differs between them.
 */
#include "events/centre/pages/ChallengePage.h"

#include "core/buttons/Rebind.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "events/centre/ActivityCentre.h"
#include "events/records/ActivityRecords.h"
#include "home/CameraMovement.h"

void showChallengePage(const ActivityObj& entry, const ChallengeLook& look, void (*challenge)()) {
    const Ref<Object> area = home().centre().huodongui;
    destroyChildren(area);
    const Ref<Object> page = instantiate(loadTemplate("events/huodonguiprefab01"), area);
    page->setActive(true);
    page->at<Animator>("Button")->setBool("lingqu", true);
    page->require<Image>()->sprite = Sprite::load(look.picture);
    const Ref<Object> word = page->at("Button/Tiaozhan");
    word->require<Image>()->sprite = Sprite::load(look.word);
    word->setSize(look.wordSize);
    word->setLocalPosition(look.wordPlace);
    // An entry without a description keeps the template's own text.
    if (!entry.Description.empty()) page->at<Text>("Zhu")->text = outsideText(entry.Description);
    // The press comes after this call has returned, so the lambda keeps its own copy of the help
    // text instead of a reference into the entry.
    rebind(page->at("wenhao"), [content = entry.Content] { home().centre().huodonghelpopen(content); });
    rebind(page->at("Button"), challenge);
}
