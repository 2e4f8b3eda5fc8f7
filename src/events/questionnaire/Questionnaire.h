#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "events/records/ActivityRecords.h"

class TabStrip;

/// The questionnaire: a tab of the activity centre, an intro page there, and a panel that asks its questions one page
/// at a time. The last page sends the answers; the reply grants the reward and ends the questionnaire for this run.
class Questionnaire : public Component {
public:
    /// The panel: its "Question" holds the page, its "Close/Button" closes it.
    Ref<Object> Question;
    /// The pages of a single choice, a multiple choice and a free text; a title, and one option.
    Ref<Object> SingleSelectionPre, MultiSelectPre, FillSelectPre, QuPre, SelectionPre;
    /// The intro page in the centre.
    Ref<Object> huodonguiprefab04;

    // The run under way.

    List<::Question> ques;
    /// The chosen options of each choice question, as indices from 0.
    List<List<std::string>> Answer;
    /// The question whose page is shown.
    int QuesNum = 0;
    /// Tiankong: the free texts, in page order.
    List<std::string> tiankongti;
    /// The free-text pages shown.
    int adtinum = 0;

    /// The tab belongs in the centre: the server's end date lies ahead and this account has not answered.
    static bool isOffered();

    /// Adds the tab "3" to the centre's strip.
    void InsQuesBtn(TabStrip& strip);
    /// The intro page for a questionnaire that comes as an entry of the server's list; its start skips the level gate.
    /// No kind of entry in the server's activity list opens a questionnaire, so nothing calls it.
    void QuestionOpen(const ActivityObj& Ques);
    /// Closes the centre and opens the panel on the first question.
    void QuestionUIOpen();
    /// Abandons the run.
    void QuestionUIClose();
    /// Shows the page of `QuesNum`, or sends the answers once all are given.
    void nextQuestion();

private:
    void tabClick(TabStrip& strip, const Ref<Object>& tab);
    Ref<Object> showIntro();
    void buildPage();
    /// The indices, from 0, of the options that are on.
    static List<std::string> chosen(const Ref<Object>& page);
    void answerChoice(const Ref<Object>& page, bool single);
    void answerText(const Ref<Object>& page);
};
