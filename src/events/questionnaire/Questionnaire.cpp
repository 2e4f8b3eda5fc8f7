/*
 * Runs the questionnaire from its tab to the sending of the answers. A click on the tab loads the
 * questions and shows the intro page, whose button opens the panel once the level gate is passed.
 * From there `buildPage` makes one page, the page's button stores the answer and moves `QuesNum`
 * on, and `nextQuestion` either builds the next page or sends everything. `ques`, `Answer`,
 * `tiankongti` and `adtinum` belong to one run and are reset together at its start.
 */
#include "events/questionnaire/Questionnaire.h"

#include "core/DataLoader.h"
#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "core/sound/SoundController.h"
#include "core/timers/TimeMgr.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "events/centre/ActivityCentre.h"
#include "events/centre/TabStrip.h"
#include "events/questionnaire/QuestionFile.h"
#include "home/CameraMovement.h"
#include "home/hud/HomeNotices.h"
#include "net/protocal/Protocal.h"
#include "net/protocal/Questionnaire.h"
#include "platform/DataBaseLoad.h"
#include "platform/analytics/TaikingDataCtrl.h"

COMPONENT(Questionnaire) {
    FIELD(Question);
    FIELD(SingleSelectionPre);
    FIELD(MultiSelectPre);
    FIELD(FillSelectPre);
    FIELD(QuPre);
    FIELD(SelectionPre);
    FIELD(huodonguiprefab04);
    HANDLER(QuestionUIClose);
}

namespace {

enum Type { Single = 1, Multiple = 2, FreeText = 3 };

constexpr const char* tabName = "3";
constexpr const char* caption = "问卷调查";
constexpr float panelDelay = 0.5f;
/// The server takes a second free text; this questionnaire sends none.
constexpr const char* noSecondText = "null";

ActivityCentre& centre() {
    return inScene<ActivityCentre>();
}

}  // namespace

void Questionnaire::InsQuesBtn(TabStrip& strip) {
    const Ref<Object> tab = strip.add(caption, {});
    tab->name = tabName;
    centre().CheckHongDian(tab, DataBaseLoad::WENJUANHONGDIANTIME);
    // The listener keeps a reference to the strip, so the strip must live as long as the tab's
    // button can be clicked.
    TabStrip::button(tab)->require<Button>()->onClick.addListener([this, &strip, tab] { tabClick(strip, tab); });
}

bool Questionnaire::isOffered() {
    // Without a known end date nothing is offered, and the end moment itself is already too late.
    return Protocal::Questionendtime && Protocal::dt < *Protocal::Questionendtime && DataLoader::isquestion != 1;
}

void Questionnaire::tabClick(TabStrip& strip, const Ref<Object>& tab) {
    sounds().Click();
    strip.highlight(tab);
    // Stored before the intro page is shown, because `QuestionUIOpen` takes its questions from
    // here and reads the text itself only when nothing is stored.
    DataBaseLoad::_Questioninfo = ActivityQuestionInfo{.question = QuestionFile::load()};
    const Ref<Object> page = showIntro();
    page->at("wenhao")->setActive(false);  // Only a server's entry has a help text.
    rebind(page->at("Button"), [this] {
        if (UnlockLevels::hasPassed(UnlockLevels::wenjuanlevel)) return QuestionUIOpen();
        home().notices().showGate(UnlockLevels::wenjuanlevel);
    });
}

Ref<Object> Questionnaire::showIntro() {
    const Ref<Object> area = centre().huodongui;
    destroyChildren(area);
    const Ref<Object> page = instantiate(huodonguiprefab04, area);
    page->setActive(true);
    return page;
}

void Questionnaire::QuestionOpen(const ActivityObj& Ques) {
    const Ref<Object> page = showIntro();
    rebind(page->at("Button"), [this] {
        QuestionUIOpen();
        centre().HuoDongClose();
    });
    rebind(page->at("wenhao"), [content = Ques.Content] { centre().huodonghelpopen(content); });
}

void Questionnaire::QuestionUIOpen() {
    // The flag is kept in the prefs, so the first opening is reported once and later ones are not.
    if (prefs::getInt(SaveKeys::FIRSTQUESTION_DATA) != 1) {
        prefs::setInt(SaveKeys::FIRSTQUESTION_DATA, 1);
        TaikingDataCtrl::PlayerQuestionOpen(wallclock::now().format("yyyy/M/d"));
    }
    // Answered pages are only switched off during a run; they and the page of an abandoned run go
    // here.
    destroyChildren(Question->at("Question"));
    centre().HuoDongClose();
    ques = DataBaseLoad::_Questioninfo ? DataBaseLoad::_Questioninfo->question : QuestionFile::load();
    Answer.clear();
    // One empty slot for each question, free texts included, so that `answerChoice` can assign by
    // `QuesNum`.
    for (int i = 0; i < ques.size(); ++i) Answer.add({});
    QuesNum = adtinum = 0;
    tiankongti.clear();
    // The panel comes up half a second later, while the first page is already built below without
    // waiting.
    TimeMgr::Wait(panelDelay, [this] { panels::open(Question, {.plays = false}); });
    rebind(Question->at("Close/Button"), [this] { QuestionUIClose(); });
    buildPage();
}

void Questionnaire::QuestionUIClose() {
    sounds().Click();
    panels::hide(Question);
}

void Questionnaire::buildPage() {
    // `::Question` is the record; inside this class the plain name means the panel. `QuesNum` must
    // be a valid index here, which `nextQuestion` checks before each further page.
    const ::Question& question = ques[QuesNum];
    const Ref<Object> container = Question->at("Question");
    Ref<Object> page;
    switch (question.type) {
    case FreeText:
        // Counted when the page is built, not when it is answered; `nextQuestion` uses the count
        // to tell how many questions were choices.
        ++adtinum;
        page = instantiate(FillSelectPre, container);
        rebind(page->at("nextpagebtn"), [this, page] { answerText(page); });
        break;
    case Multiple:
    case Single: {
        page = instantiate(question.type == Single ? SingleSelectionPre : MultiSelectPre, container);
        const Ref<Object> group = page->at("group");
        for (const std::string& text : question.xuanxiang) {
            const Ref<Object> option = instantiate(SelectionPre, group);
            option->at<Text>("xuanxiangcontent")->text = text;
            // Sharing one toggle group makes the options of a single choice exclude each other;
            // those of a multiple choice stay independent.
            if (question.type == Single) option->require<Toggle>()->group = group->require<ToggleGroup>();
        }
        rebind(page->at("nextpagebtn"), [this, page, single = question.type == Single] { answerChoice(page, single); });
        break;
    }
    default:
        return;  // The run stops here; the panel stays open until it is closed.
    }
    instantiate(QuPre, page->at("Qu"))->at<Text>("Text")->text = question.wenti;
    page->setActive(true);
}

List<std::string> Questionnaire::chosen(const Ref<Object>& page) {
    List<std::string> on;
    const Ref<Object> group = page->at("group");
    // A child's place in the group serves as the option's index. That holds because the options
    // are added in `xuanxiang` order, and it needs a group that has no other children.
    for (int i = 0; i < group->childCount(); ++i)
        if (group->child(i)->require<Toggle>()->isOn) on.add(toText(i));
    return on;
}

void Questionnaire::answerChoice(const Ref<Object>& page, bool single) {
    sounds().Click();
    List<std::string> indices = chosen(page);
    // With nothing chosen the page stays up and `QuesNum` does not move, so a choice cannot be
    // skipped.
    if (indices.empty()) return;
    if (single) indices = {indices.first()};
    page->setActive(false);
    Answer[QuesNum] = indices;
    ++QuesNum;
    nextQuestion();
}

void Questionnaire::answerText(const Ref<Object>& page) {
    sounds().Click();
    // An empty text is accepted too: unlike a choice, a free text does not hold the player back.
    tiankongti.add(page->at<InputField>("content/Text")->text);
    page->setActive(false);
    ++QuesNum;
    nextQuestion();
}

void Questionnaire::nextQuestion() {
    if (QuesNum < ques.size()) return buildPage();
    List<std::string> parts;
    // Takes the leading slots as the choices, which relies on the free texts standing last. With
    // five questions, the last a free text, `adtinum` is 1 and slots 0 to 3 are sent: {0}, {1,2},
    // {3}, {0} become "0_1,2_3_0".
    for (int i = 0; i < ques.size() - adtinum; ++i) parts.add(join(Answer[i], ","));
    panels::hide(Question);
    // Only the first free text is sent, and "" stands in when the questionnaire had none.
    Protocal::GetActivityQuestionnairesurvey(join(parts, "_"), tiankongti.empty() ? "" : tiankongti.first(),
                                             noSecondText);
}
