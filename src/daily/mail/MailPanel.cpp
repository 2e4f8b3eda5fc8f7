/*
 * Shows the mailbox as a recycled list and opens one mail at a time in a reader that stands in the
 * social panel's place. `ShowYoujian` empties the list and asks for a load, and `setmail` takes
 * over the loaded mails and draws them. Rows find their mail by index in `shown_`, so its order
 * may change only together with a new `show` of the rows. A claim therefore works in two steps:
 * the id goes into `claimed_`, which hides the row, and `closeGaps` drops the entry once the reply
 * has come.
 */
#include "daily/mail/MailPanel.h"

#include "core/buttons/Rebind.h"
#include "core/screen/PanelMotion.h"
#include "daily/ListEntrance.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "home/HomePopUps.h"
#include "home/hud/HomeNotices.h"
#include "net/protocal/Friends.h"
#include "net/protocal/Mail.h"
#include "platform/DataBaseLoad.h"
#include "social/friends/PlayerNames.h"
#include "social/friends/SocialPanel.h"
#include "store/rewards/RewardPictures.h"

COMPONENT(MailPanel) {
    FIELD(SystemMailContent);
    FIELD(MailPre);
    FIELD(mailcontent);
    FIELD(PropPre);
}

namespace {

constexpr Color cellText = Color::bytes(109, 103, 92);
constexpr float cellFontSize = 50, cellTextY = -50;
constexpr const char *claimLabel = "领  取", *discardLabel = "删  除";

/// The attachment's items, leaving out empty ones: "," has none.
List<std::string> itemsOf(const std::string& param) {
    List<std::string> items;
    for (const std::string& item : split(param, ','))
        if (!item.empty()) items.add(item);
    return items;
}

SocialPanel& social() {
    return home().social();
}

}  // namespace

Ref<Object> MailPanel::list() const {
    return SystemMailContent->at("content");
}

bool MailPanel::isReaderOpen() const {
    return mailcontent->active();
}

void MailPanel::showEmpty(bool empty) {
    SystemMailContent->at("nullMail")->setActive(empty);
}

RecycledRows& MailPanel::rows() {
    if (!rows_)
        rows_.emplace(rowPitch, listPadding, MailPre,
                      [this](const Ref<Object>& row, int index) { bindRow(row, index); });
    return *rows_;
}

void MailPanel::ShowYoujian() {
    // Cleared before the list is shown with no rows, so that nothing drawn refers to the old
    // mails.
    shown_.clear();
    claimed_.clear();
    rows().show(list(), 0);
    if (CameraMovement::CheckNetwork() && DataBaseLoad::IsNet) {
        showmailtype = 1;
        Protocal::LoadUserMail();
        return;
    }
    home().notices().Nolianwang();
}

void MailPanel::setmail() {
    // Kept apart from the loaded mailbox, so the indices held by the rows do not shift when that
    // one changes.
    shown_ = Protocal::userMail;
    claimed_.clear();
    const Ref<Object> content = list();
    // From the top of the list.
    content->setLocalPosition(Vec2(content->localPosition().x, 0));
    rows().show(content, shown_.size());
    // One pitch for each mail, made or not: 10 mails give a height of 2230, though only the rows
    // in view exist.
    content->setSize({listWidth, rowPitch * static_cast<float>(shown_.size())});
    enter();
}

void MailPanel::bindRow(const Ref<Object>& row, int index) {
    const UserMail& mail = shown_[index];
    // A claimed mail's row has left the list.
    row->setActive(!claimed_.contains(mail.id));
    const bool attached = !mail.param.empty();
    row->at("Button/Button")->setActive(attached);
    row->at("Button/Button02")->setActive(!attached);
    // The whole row opens the mail as its button does. The mail is looked up at the tap, by the
    // index this row was last bound to.
    for (const Ref<Object>& opener : {row->at("Button/Button"), row->at("Button/Button02"), row})
        rebind(opener, [this, index] { OpenMailContent(shown_[index]); });
    row->name = toText(mail.id);
    row->at<Text>("ID")->text = toText(mail.id);
    row->at<Text>("Time")->text = mail.endTime ? mail.endTime->format("yyyy/M/d") + "后过期" : "";
    row->at<Text>("Param")->text = mail.param;
    row->at<Text>("Sendername")->text = shownPlayerName(mail.sendername);
    row->at<Text>("Title")->text = outsideText(mail.title);
    row->at<Text>("Content")->text = outsideText(mail.content);
    row->at<Image>("Image/Zengsong")->sprite = Sprite::load(attached ? "kit/gift" : "kit/mail");
}

void MailPanel::enter() {
    List<Ref<Object>> made;
    // Stops at the first index without a row. This finds all the rows in view because `setmail`
    // has just put the list at its top, so they start at index 0.
    for (int index = 0; const Ref<Object> row = rows().rowOf(index); ++index) made.add(row);
    enterInPlace(made, rowWidth);
}

void MailPanel::closeGaps() {
    if (claimed_.empty()) return;
    List<UserMail> staying;
    // Drops all claimed mails, also those whose own reply is still to come. Of the mails 4, 5 and
    // 6 with 5 claimed, 4 and 6 stay, and 6 moves from index 2 to 1.
    for (UserMail& mail : shown_)
        if (!claimed_.contains(mail.id)) staying.add(std::move(mail));
    shown_ = std::move(staying);
    // Both are brought up to date before the rows are shown again, since `bindRow` reads them.
    claimed_.clear();
    // The list keeps its height, and with it where it was scrolled to.
    const Ref<Object> content = list();
    const Vec2 size = content->size();
    rows().show(content, shown_.size());
    content->setSize(size);
}

void MailPanel::OpenMailContent(const UserMail& mail) {
    int& unread = Protocal::hongdiannum02;
    // Only the first opening of a mail lowers the unread count, which is held at 0 or above.
    if (!Protocal::ReadMail.contains(mail.id)) {
        Protocal::ReadMail.add(mail.id);
        unread = std::max(0, unread - 1);
        social().CheckFirendAndSystemMessageHongDian();
        SocialPanel::showHudDot();
    }
    // Lets the reply to a claim tell whether the reader still shows the claimed mail.
    readerMail_ = mail.id;
    // It dims the house itself, whatever the social panel under it holds.
    panels::open(mailcontent, {.covers = {homeDimmer()}, .plays = false});
    // The reader stands in the social panel's place, which comes back as it stood when the reader goes.
    panels::hide(Ref(&social().object()));
    mailcontent->at<Text>("MailBack/Image/content")->text = outsideText(mail.content);

    const Ref<Object> cells = mailcontent->at("MailBack/propgroup");
    for (const Ref<Object>& old : cells->children()) destroy(old);
    const List<std::string> items = itemsOf(mail.param);
    for (const std::string& item : items) fillCell(instantiate(PropPre, cells), item);

    const Ref<Object> get = mailcontent->at("MailBack/btngroup/Get");
    // Holds a copy of the mail: the argument may be an entry of `shown_`, which can be replaced
    // while the reader is open.
    rebind(get, [this, mail] { claim(mail); });
    rebind(mailcontent->at("MailBack/btngroup/Quit"), [this] { CloseMailContent(); });
    // Decided before the other button is placed, which depends on it: with this one shown at x
    // 150, the other goes to -150.
    get->setActive(mail.type != UserMail::readOnly);
    const Ref<Object> quit = mailcontent->at("MailBack/btngroup/Quit");
    quit->setActive(true);
    // Alone, it stands in the middle.
    quit->setLocalPosition(Vec2(get->active() ? -get->localPosition().x : 0, quit->localPosition().y));
    // The button holds its label twice, so both texts are set.
    for (int i = 0; i < 2; ++i) get->child(i)->require<Text>()->text = items.empty() ? discardLabel : claimLabel;
    mailcontent->at<Text>("title")->text = outsideText(mail.title);
}

void MailPanel::fillCell(const Ref<Object>& cell, const std::string& item) {
    cell->setActive(true);
    const Ref<Text> count = cell->at<Text>("Num/Count");
    count->color = cellText;
    count->fontSize = cellFontSize;
    const Ref<Object> num = cell->at("Num");
    num->setAnchoredPosition({num->localPosition().x, cellTextY});

    const List<RewardItem> goods = Rewards::items(item);
    // Without a readable good, the cell keeps the picture and the count text of its template.
    if (goods.empty()) return;
    const RewardItem good = goods.first();
    // Goods outside this range of ids also leave the cell as the template has it. The test relies
    // on the order of the values in `PropId`.
    if (good.id < PropId::Coins || good.id > PropId::UnlimitedEnergy) return;
    const Ref<Object> picture = cell->at("Image");
    RewardPictures::dress(*picture, good);
    for (const char* mark : {"Timer", "Infinite"}) picture->at(mark)->setLocalScale(0.5f);
    // A timed booster shows 1 whatever its count, and unlimited energy a duration made from its
    // count.
    if (good.isTimedBooster())
        count->text = "1";
    else if (good.id == PropId::UnlimitedEnergy)
        count->text = Rewards::ShowTiLiTime(good.count);
    else
        count->text = toText(good.count);
}

void MailPanel::claim(const UserMail& mail) {
    // A second tap before the reply sends nothing.
    if (Protocal::mailClaimInFlight(mail.id)) return;
    home().ClickSound();
    Protocal::UploadUserMail(mail, [self = Ref(this), id = mail.id] {
        if (!self) return;
        // The reader may have been shut, with its panel, or opened on another mail meanwhile.
        if (self->isReaderOpen() && self->readerMail_ == id) self->CloseMailContent();
        self->closeGaps();
    });
    // Its row leaves the list at once, and its place stays empty until the claim is answered.
    claimed_.insert(mail.id);
    // Binds the present rows anew, and `bindRow` hides the claimed one. No index moves yet, so the
    // other rows still open their own mails.
    if (rows_) rows_->rebind();
}

void MailPanel::CloseMailContent() {
    // Undoes the hiding done by `OpenMailContent`; a way out of the reader that left this out
    // would leave the social panel hidden.
    panels::showAgain(Ref(&social().object()));
    panels::hide(mailcontent);
}
