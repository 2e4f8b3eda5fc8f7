#include "DailyRun.h"
#include "daily/mail/MailPanel.h"
#include "engine/base/Text.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/PlainText.h"
#include "engine/ui/Text.h"
#include "home/CameraMovement.h"
#include "net/protocal/Friends.h"
#include "net/protocal/Mail.h"

namespace {

void openMailbox(Driver& game) {
    game.run("tap bottomIcon/Social\nwait 1.5\ntap Tabs/Blue3\nwait 2");
}

TEST(MailReplies, KeepAMailWhoseExpiryCannotBeReadAndCountOnlyTheUnopened) {
    Protocal::userMail = Protocal::readMails(Json::parse(R"([{"id": 1, "endtime": "2027-01-11 09:00:00"},
        {"id": 2, "endtime": "soon", "param": ","}, {"id": 3}])"));
    ASSERT_EQ(Protocal::userMail.size(), 3);
    EXPECT_TRUE(Protocal::userMail[0].endTime);
    EXPECT_FALSE(Protocal::userMail[1].endTime);
    EXPECT_EQ(Protocal::userMail[1].param, ",");
    Protocal::ReadMail = {2, 7};
    EXPECT_EQ(Protocal::unreadMails(), 2);
    EXPECT_TRUE(Protocal::readMails(Json::parse(R"({"id": 1})")).empty());
}

TEST(Mail, AClaimGrantsItsOwnMailOnceAndClosesTheReader) {
    {
        DailyRun run;
        const int coins = run.player.soap;
        openMailbox(run.game);
        EXPECT_EQ(home().mail().SystemMailContent->at("content")->childCount(), 5);
        const std::string welcome = toText(Protocal::userMail.first().id);
        run.game.run("tap content/" + welcome + "\nwait 1\nexpect Num/Count#1 = 300");
        EXPECT_EQ(run.game.text("Get/Text"), "领  取");
        run.game.run("expect PropPre(Clone)/Image/Timer\nexpect Num/Count#2 = 1");
        const int unread = Protocal::hongdiannum02;
        {
            const http::HeldReplies held("readmail");
            run.game.run("tap Get\nwait 0.1\ntap Get\nwait 0.5\nexpect mailcontent");
        }
        run.game.run("wait 1\nexpect not mailcontent\nexpect Friend");
        EXPECT_EQ(run.player.soap, coins + 300);
        EXPECT_EQ(run.player.MyTimeLimitedProps.size(), 1);
        EXPECT_EQ(Protocal::hongdiannum02, unread);
        EXPECT_EQ(home().mail().SystemMailContent->at("content")->childCount(), 4);

        const std::string notice = toText(Protocal::userMail[3].id);
        run.game.run("tap content/" + notice +
                     "\nwait 1\nexpect not Get\nexpect Quit\nback\nexpect not mailcontent\nexpect Friend");
    }
}

TEST(Mail, AMailsSenderTitleAndTextShowAsTheServerWroteThem) {
    DailyRun run(R"({"mails": [{"title": "<color=#ff0000>奖励</color>", "content": "a</color>b",
                                "sendername": "果园\n<color=#00ff00>管理员", "days": 3}]})");
    openMailbox(run.game);
    const Ref<Object> row = home().mail().SystemMailContent->at("content")->child(0);
    EXPECT_EQ(row->at<Text>("Title")->text, escapeMarkup("<color=#ff0000>奖励</color>"));
    EXPECT_EQ(row->at<Text>("Sendername")->text, escapeMarkup("果园<color=#00…"));
    run.game.run("tap content/" + row->name + "\nwait 1");
    EXPECT_EQ(run.game.text("mailcontent/title"), escapeMarkup("<color=#ff0000>奖励</color>"));
    EXPECT_EQ(run.game.text("MailBack/Image/content"), escapeMarkup("a</color>b"));
}

TEST(Mail, AnAttachmentOfNegativeCountsTakesNothingAway) {
    DailyRun run(R"({"mails": [{"title": "t", "content": "c", "param": "1001_-500,1008_-3,1002_1", "days": 3}]})");
    run.player.soap = 1000;
    const int energy = run.player.energy, magic = run.player.Magic;
    openMailbox(run.game);
    run.game.run("tap content/" + toText(Protocal::userMail.first().id) + "\nwait 1\ntap Get\nwait 1.5");
    EXPECT_EQ(run.player.soap, 1000);
    EXPECT_EQ(run.player.energy, energy);
    EXPECT_EQ(run.player.Magic, magic + 1);
}

TEST(Mail, AClaimWhoseAnswerWasLostIsPaidOnceWhenTheMailboxNextLoads) {
    DailyRun run;
    const int coins = run.player.soap;
    openMailbox(run.game);
    const int id = Protocal::userMail.first().id;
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
    prefs::setString(nameKey, name);
    prefs::setString("OpenMailClaims", toText(id));
    prefs::setString("OpenMailClaims." + toText(id), "1001_300,1013_60");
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
        run.game.run("tap content/" + energy + "\nwait 1\ntap Get\nwait 0.2\ntap Quit\nwait 0.8\ntap content/" + tip +
                     "\nwait 1");
    }
    run.game.run("wait 1\nexpect mailcontent\nexpect mailcontent/title = 家装小贴士");
}

TEST(Mail, AClaimThatNeverReachedTheServerIsPaidOnceAfterItsMailHasExpired) {
    DailyRun run;
    const int coins = run.player.soap;
    openMailbox(run.game);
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
    DailyRun run(R"({"mails": [{"title": "坏", "param": "1001_x,1002_1", "days": 3}]})");
    const int magic = run.player.Magic, coins = run.player.soap;
    openMailbox(run.game);
    run.game.run("tap content/" + toText(Protocal::userMail.first().id) +
                 "\nwait 1\ntap Get\nwait 1.5\nexpect not mailcontent");
    EXPECT_EQ(run.player.Magic, magic + 1);
    EXPECT_EQ(run.player.soap, coins);
}

}  // namespace
