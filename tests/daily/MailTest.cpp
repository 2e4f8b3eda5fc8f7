/*
 * Checks the mailbox from the server's reply to what a claim adds to the player.
 * Protocal::userMail holds the mails, rows carry the mail's id as their name, and the reader's Get
 * button sends a readmail request. Until that is answered, the claim's name, the mail's id and its
 * attachment are kept in the prefs, so that a later load of the mailbox can finish it. The
 * LongMailbox tests then scroll through 3000 mails to check that the few rows used again show and
 * act on the right ones.
 */
#include <numeric>

#include "DailyRun.h"
#include "daily/mail/MailPanel.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "net/protocal/Friends.h"
#include "net/protocal/Mail.h"
#include "social/friends/RecycledRows.h"

namespace {

void openMailbox(Driver& game) {
    // The mailbox is the third tab of the social panel. The last wait gives the mails time to load
    // and the rows time to come in.
    game.run("tap bottomIcon/Social\nwait 1.5\ntap Tabs/Blue3\nwait 2");
}

Ref<Object> mailList() {
    return home().mail().SystemMailContent->at("content");
}

/// The rows shown, from the top, also while the reader hides the list.
std::vector<Ref<Object>> shownRows() {
    std::vector<Ref<Object>> shown;
    // Hidden rows stay children of the list to be used again, so the child count says nothing
    // about what is on show.
    for (const Ref<Object>& row : mailList()->children())
        if (row->active()) shown.push_back(row);
    return shown;
}

TEST(MailReplies, KeepAMailWhoseExpiryCannotBeReadAndCountOnlyTheUnopened) {
    // One expiry that can be read, one that can't and one that is missing. The mail with the bad
    // date stays and merely has no end time.
    Protocal::userMail = Protocal::readMails(Json::parse(R"([{"id": 1, "endtime": "2027-01-11 09:00:00"},
        {"id": 2, "endtime": "soon", "param": ","}, {"id": 3}])"));
    ASSERT_EQ(Protocal::userMail.size(), 3);
    EXPECT_TRUE(Protocal::userMail[0].endTime);
    EXPECT_FALSE(Protocal::userMail[1].endTime);
    EXPECT_EQ(Protocal::userMail[1].param, ",");
    // Id 7 is not in the mailbox and must not be subtracted: 3 mails less the opened 2 leave 2
    // unread, not 1.
    Protocal::ReadMail = {2, 7};
    EXPECT_EQ(Protocal::unreadMails(), 2);
    // A reply that is not a list gives no mails instead of failing.
    EXPECT_TRUE(Protocal::readMails(Json::parse(R"({"id": 1})")).empty());
}

TEST(Mail, AClaimGrantsItsOwnMailOnceAndClosesTheReader) {
    {
        DailyRun run;
        const int coins = run.player.soap;
        openMailbox(run.game);
        EXPECT_EQ(shownRows().size(), 5);
        // Ids come from the server, so they are read from the list and not written into the
        // script.
        const std::string welcome = toText(Protocal::userMail.first().id);
        run.game.run("tap content/" + welcome + "\nwait 1\nexpect Num/Count#1 = 300");
        EXPECT_EQ(run.game.text("Get/Text"), "领  取");
        run.game.run("expect PropPre(Clone)/Image/Timer\nexpect Num/Count#2 = 1");
        // Taken after the mail was opened, which already made it read, so the claim must not lower
        // the count a second time.
        const int unread = Protocal::hongdiannum02;
        {
            // Two taps before the answer: the reader stays open meanwhile, and the 300 must come
            // once.
            const http::HeldReplies held("readmail");
            run.game.run("tap Get\nwait 0.1\ntap Get\nwait 0.5\nexpect mailcontent");
        }
        run.game.run("wait 1\nexpect not mailcontent\nexpect Friend");
        EXPECT_EQ(run.player.soap, coins + 300);
        EXPECT_EQ(run.player.MyTimeLimitedProps.size(), 1);
        EXPECT_EQ(Protocal::hongdiannum02, unread);
        EXPECT_EQ(shownRows().size(), 4);

        const std::string notice = toText(Protocal::userMail[3].id);
        run.game.run("tap content/" + notice +
                     "\nwait 1\nexpect not Get\nexpect Quit\nback\nexpect not mailcontent\nexpect Friend");
    }
}

TEST(Mail, AMailsSenderTitleAndTextShowAsTheServerWroteThem) {
    DailyRun run(R"({"mails": [{"title": "<color=#ff0000>奖励</color>", "content": "a</color>b",
                                "sendername": "果园\n<color=#00ff00>管理员", "days": 3}]})");
    openMailbox(run.game);
    const Ref<Object> row = shownRows().front();
    // Tags in a title are shown as letters and must not colour the text.
    EXPECT_EQ(row->at<Text>("Title")->text, escapeMarkup("<color=#ff0000>奖励</color>"));
    // The line break is dropped and the name cut after 12 characters, here 2 + 10, with an
    // ellipsis added. The cut comes before the escaping.
    EXPECT_EQ(row->at<Text>("Sendername")->text, escapeMarkup("果园<color=#00…"));
    run.game.run("tap content/" + row->name + "\nwait 1");
    EXPECT_EQ(run.game.text("mailcontent/title"), escapeMarkup("<color=#ff0000>奖励</color>"));
    EXPECT_EQ(run.game.text("MailBack/Image/content"), escapeMarkup("a</color>b"));
}

TEST(Mail, AnAttachmentOfNegativeCountsTakesNothingAway) {
    DailyRun run(R"({"mails": [{"title": "t", "content": "c", "param": "1001_-500,1008_-3,1002_1", "days": 3}]})");
    // High enough that a loss of 500 would show as 500 and could not hide behind a floor at zero.
    run.player.soap = 1000;
    const int energy = run.player.energy, magic = run.player.Magic;
    openMailbox(run.game);
    run.game.run("tap content/" + toText(Protocal::userMail.first().id) + "\nwait 1\ntap Get\nwait 1.5");
    EXPECT_EQ(run.player.soap, 1000);
    EXPECT_EQ(run.player.energy, energy);
    // The good item after the two negative ones is still granted.
    EXPECT_EQ(run.player.Magic, magic + 1);
}

TEST(Mail, AClaimWhoseAnswerWasLostIsPaidOnceWhenTheMailboxNextLoads) {
    DailyRun run;
    const int coins = run.player.soap;
    openMailbox(run.game);
    const int id = Protocal::userMail.first().id;
    // The prefs key of a mail's claim ends in its id, so claims on different mails don't share a
    // name.
    const std::string nameKey = "OpenClaim.mail " + toText(id);
    std::string name;
    {
        const http::HeldReplies held("readmail");
        run.game.run("tap content/" + toText(id) + "\nwait 1\ntap Get\nwait 0.5");
        name = prefs::getString(nameKey);
    }
    run.game.run("wait 1");
    ASSERT_EQ(run.player.soap, coins + 300);
    EXPECT_EQ(prefs::getString("OpenMailClaims"), "");
    // As if the game had been killed before it saved the answer: the server has the claim, the save has not.
    run.player.soap = coins;
    // Three entries make the claim open again: its name, its id in the list of open claims, and
    // the attachment to pay. The last lets a load pay it without finding the mail in the mailbox.
    prefs::setString(nameKey, name);
    prefs::setString("OpenMailClaims", toText(id));
    prefs::setString("OpenMailClaims." + toText(id), "1001_300,1013_60");
    // The first load pays the claim and clears it; the second must pay nothing more.
    for (int load = 0; load < 2; ++load) {
        Protocal::LoadUserMail();
        run.game.wait(1);
    }
    EXPECT_EQ(run.player.soap, coins + 300);
    EXPECT_FALSE(prefs::has(nameKey));
    EXPECT_EQ(prefs::getString("OpenMailClaims"), "");
}

TEST(Mail, ALateClaimReplyGrantsWithoutReopeningTheMailboxOrShuttingAnotherMail) {
    DailyRun run;
    const int coins = run.player.soap;
    openMailbox(run.game);
    {
        // The first back closes the reader and the second the whole panel, both before the answer.
        // The coins must still come, and nothing may open again.
        const http::HeldReplies held("readmail");
        run.game.run("tap content/" + toText(Protocal::userMail.first().id) +
                     "\nwait 1\ntap Get\nwait 0.2\nback\nwait 0.8\nback\nwait 1\nexpect not Friend");
    }
    run.game.run("wait 1\nexpect not Friend\nexpect not mailcontent");
    EXPECT_EQ(run.player.soap, coins + 300);

    // Nor does it shut the reader on another mail.
    openMailbox(run.game);
    ASSERT_EQ(Protocal::userMail.size(), 4);
    const std::string energy = toText(Protocal::userMail[0].id), tip = toText(Protocal::userMail[1].id);
    {
        const http::HeldReplies held("readmail");
        // The reader has moved on to the second mail when the answer for the first arrives, so the
        // reply must close the reader only for its own mail.
        run.game.run("tap content/" + energy + "\nwait 1\ntap Get\nwait 0.2\ntap Quit\nwait 0.8\ntap content/" + tip +
                     "\nwait 1");
    }
    run.game.run("wait 1\nexpect mailcontent\nexpect mailcontent/title = 家装小贴士");
}

TEST(Mail, AClaimThatNeverReachedTheServerIsPaidOnceAfterItsMailHasExpired) {
    DailyRun run;
    const int coins = run.player.soap;
    openMailbox(run.game);
    // Here the request itself fails, so the server knows nothing of the claim, unlike a lost
    // answer. The later loads have to send it anew.
    http::setOffline(true);
    run.game.run("tap content/" + toText(Protocal::userMail.first().id) + "\nwait 1\ntap Get\nwait 1");
    http::setOffline(false);
    ASSERT_EQ(run.player.soap, coins);
    // Every mail has expired: the mailbox lists none, and the claim goes again under its name.
    run.game.run("clock +" + toText(31 * 86400));
    for (int load = 0; load < 2; ++load) {
        Protocal::LoadUserMail();
        run.game.wait(1);
    }
    EXPECT_EQ(run.player.soap, coins + 300);
    EXPECT_EQ(prefs::getString("OpenMailClaims"), "");
}

TEST(Mail, AnAttachmentItemWithoutACountIsSkippedAndTheRestGranted) {
    // "1001_x" has no number to grant. Skipping it must not stop the claim, which still adds one
    // Magic and closes the reader.
    DailyRun run(R"({"mails": [{"title": "坏", "param": "1001_x,1002_1", "days": 3}]})");
    const int magic = run.player.Magic, coins = run.player.soap;
    openMailbox(run.game);
    run.game.run("tap content/" + toText(Protocal::userMail.first().id) +
                 "\nwait 1\ntap Get\nwait 1.5\nexpect not mailcontent");
    EXPECT_EQ(run.player.Magic, magic + 1);
    EXPECT_EQ(run.player.soap, coins);
}

/// A mailbox far longer than its view: mail k is titled with markup, and every other one has k coins attached.
class LongMailbox : public testing::Test {
protected:
    static constexpr int count = 3000;

    LongMailbox() : run(patch()) {
        openMailbox(run.game);
        EXPECT_EQ(Protocal::userMail.size(), count);
    }

    // Static, because the constructor calls it to build run, before there is a mailbox to look at.
    static std::string patch() {
        nlohmann::json mails = nlohmann::json::array();
        // Mail k stands at index k - 1, so userMail[1499] is mail 1500. Even mails pay their own
        // number in coins, which lets a payment tell which mail it came from.
        for (int k = 1; k <= count; ++k)
            mails.push_back({{"title", fmt::format("第{}封<color=#ff0000>!</color>", k)},
                             {"sendername", fmt::format("管家{}", k)},
                             {"content", fmt::format("内容{}", k)},
                             {"param", k % 2 ? "" : fmt::format("1001_{}", k)},
                             {"days", 30}});
        return nlohmann::json{{"mails", mails}}.dump();
    }

    static Ref<ScrollView> view() { return mailList()->getInParents<ScrollView>(); }

    void scrollTo(float fraction) {
        // 1 is the top of the list and 0 its end. The wait lets the rows be placed for the new
        // view.
        view()->setNormalizedPosition({0, fraction});
        run.game.wait(0.5f);
    }

    /// The row that shows the mail, none when it has no row in view.
    static Ref<Object> rowOf(const UserMail& mail) {
        // Looked up by name at each call, since a row kept from earlier may show another mail
        // after a scroll.
        for (const Ref<Object>& row : shownRows())
            if (row->name == toText(mail.id)) return row;
        return {};
    }

    /// The mails that the rows show, from the top, by their position in the mailbox.
    static std::vector<int> shownMails() {
        std::vector<int> shown;
        for (const Ref<Object>& row : shownRows()) {
            // A row whose name matches no mail gives the mailbox's size, an index that no real
            // mail has, so a comparison with the expected order fails.
            int at = 0;
            while (at < Protocal::userMail.size() && toText(Protocal::userMail[at].id) != row->name) ++at;
            shown.push_back(at);
        }
        return shown;
    }

    static void expectOneStepApart(const std::vector<Ref<Object>>& rows) {
        // Rows further down have a smaller y, so the upper minus the lower gives one positive
        // pitch. Fewer than two rows pass without a check, so callers needing rows must look for
        // them first.
        for (std::size_t k = 1; k < rows.size(); ++k)
            EXPECT_FLOAT_EQ(rows[k - 1]->anchoredPosition().y - rows[k]->anchoredPosition().y, MailPanel::rowPitch);
    }

    /// Rows are made for what the view shows and ten beyond it on either side.
    static constexpr int mostRows = 1180 / static_cast<int>(MailPanel::rowPitch) + 2 + 2 * RecycledRows::marginRows;

    DailyRun run;
};

TEST_F(LongMailbox, RowsAreMadeForWhatIsInViewAndShowTheLastMailAtTheEnd) {
    EXPECT_LE(mailList()->childCount(), mostRows);
    EXPECT_EQ(shownMails().front(), 0);
    // The list is as tall as 3000 rows although few exist, so the view can scroll to places whose
    // rows have yet to be made.
    EXPECT_FLOAT_EQ(mailList()->size().y, count * MailPanel::rowPitch);

    scrollTo(0);
    // The same bound after the jump to the end shows that rows were used again rather than added.
    EXPECT_LE(mailList()->childCount(), mostRows);
    const std::vector<Ref<Object>> rows = shownRows();
    ASSERT_FALSE(rows.empty());
    expectOneStepApart(rows);
    const UserMail& last = Protocal::userMail.last();
    const Ref<Object> row = rows.back();
    EXPECT_EQ(row->name, toText(last.id));
    EXPECT_EQ(row->at<Text>("Title")->text, escapeMarkup("第3000封<color=#ff0000>!</color>"));
    EXPECT_EQ(row->at<Text>("Sendername")->text, "管家3000");
    EXPECT_EQ(row->at<Text>("Content")->text, "内容3000");
    EXPECT_EQ(row->at<Text>("Param")->text, "1001_3000");
    EXPECT_EQ(row->at<Text>("Time")->text, last.endTime->format("yyyy/M/d") + "后过期");
    // Mail 3000 is even and has coins to collect; its neighbour 2999 is odd, has none and must not
    // show the collect button.
    EXPECT_TRUE(row->at("Button/Button")->active());
    EXPECT_FALSE(row->at("Button/Button02")->active());
    EXPECT_FALSE(rows[rows.size() - 2]->at("Button/Button")->active());
    // It stands in its place, not waiting for an entrance that the top of the list had.
    EXPECT_FLOAT_EQ(row->anchoredPosition().x, 0);
    run.game.run("tap content/" + row->name +
                 "\nwait 1\nexpect mailcontent/title = " + escapeMarkup("第3000封<color=#ff0000>!</color>"));
}

TEST_F(LongMailbox, ACollectAndADeleteOnRecycledRowsGoToTheirOwnMailsAndTheListClosesUpWhereItStands) {
    scrollTo(0.5f);
    // Mail 1500 carries 1500 coins and mail 1501 just below it carries nothing. They are copied,
    // so they stay the same mails whatever becomes of the list.
    const UserMail gift = Protocal::userMail[1499], notice = Protocal::userMail[1500];
    ASSERT_EQ(gift.param, "1001_1500");
    const int coins = run.player.soap;
    const float scrolled = mailList()->anchoredPosition().y;
    const Ref<Object> giftRow = rowOf(gift);
    ASSERT_TRUE(giftRow);
    const float giftPlace = giftRow->anchoredPosition().y;
    {
        const http::HeldReplies held("readmail");
        run.game.run("tap content/" + toText(gift.id) + "\nwait 1");
        EXPECT_EQ(run.game.text("Get/Text"), "领  取");
        run.game.run("tap Get\nwait 0.5");
        // Its row leaves at once, and its place stays empty until the answer.
        EXPECT_FALSE(rowOf(gift));
        // The next mail is still one pitch below the empty place: the gap closes with the answer
        // and not with the tap.
        EXPECT_FLOAT_EQ(rowOf(notice)->anchoredPosition().y, giftPlace - MailPanel::rowPitch);
        // The hidden row, used again far away, shows its new mail.
        run.game.run("tap Quit\nwait 0.5");
        scrollTo(1);
        std::vector<int> top(shownMails().size());
        // At the top the rows must show mails 0, 1, 2 and so on without a gap or a repeat, for as
        // many rows as there are.
        std::iota(top.begin(), top.end(), 0);
        EXPECT_EQ(shownMails(), top);
        // Goes back by the exact offset noted before, so the places compared later are measured
        // from the same scroll position.
        view()->content->setAnchoredPosition({0, scrolled});
        run.game.wait(0.5f);
        EXPECT_FALSE(rowOf(gift));
    }
    run.game.run("wait 1\nexpect not mailcontent");
    EXPECT_EQ(run.player.soap, coins + 1500);
    EXPECT_FLOAT_EQ(mailList()->anchoredPosition().y, scrolled);
    // The mail below has moved up by one pitch into the place of the collected one, while the
    // scroll offset stayed as it was.
    EXPECT_FLOAT_EQ(rowOf(notice)->anchoredPosition().y, giftPlace);
    expectOneStepApart(shownRows());

    run.game.run("tap content/" + toText(notice.id) + "\nwait 1");
    EXPECT_EQ(run.game.text("Get/Text"), "删  除");
    // With nothing attached, the same button deletes the mail, and the coins must stay at + 1500.
    run.game.run("tap Get\nwait 1.5");
    EXPECT_EQ(run.player.soap, coins + 1500);
    EXPECT_FALSE(rowOf(notice));
    // Index 1501 is still mail 1502, as the list in memory keeps its length until the next load.
    // Its row has moved up twice and now stands where the gift's was.
    EXPECT_FLOAT_EQ(rowOf(Protocal::userMail[1501])->anchoredPosition().y, giftPlace);

    // The server has taken those two and no other.
    Protocal::LoadUserMail();
    run.game.wait(1);
    ASSERT_EQ(Protocal::userMail.size(), count - 2);
    // After the load mails 1500 and 1501 are gone, so index 1499 holds mail 1502.
    EXPECT_EQ(Protocal::userMail[1499].title, "第1502封<color=#ff0000>!</color>");
}

}  // namespace
