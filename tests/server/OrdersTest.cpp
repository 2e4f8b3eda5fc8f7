#include "ServerFixture.h"

namespace {

class Orders : public ServerFixture {
protected:
    Json begin(int offer) { return post("beforepay", {{"Token", token}, {"type", offer}}); }
    int pay(const Json& order) { return errorOf(post("standin/pay", {{"order", order["Order"].printed()}})); }
    Json load(int datatype, const std::string& as) { return post("load", {{"Token", as}, {"datatype", datatype}}); }

    static constexpr int coins = 1, monthCard = 21, newbie = 22;
    const std::string token = login();
};

TEST_F(Orders, OnlyAPaidOrderIsDeliveredOnceAndToItsBuyer) {
    // The order is collected empty before payment, and the restart after it shows that a paid
    // order outlives the server process. Bob asks before the buyer does, so his 8 is not due to
    // goods already handed out.
    const Json order = begin(coins);
    EXPECT_EQ(errorOf(load(6, token)), 8);
    EXPECT_EQ(pay(order), 0);
    restart();
    EXPECT_EQ(errorOf(load(6, login("bob"))), 8);
    EXPECT_EQ(load(6, token)["Data"][0]["prop_data"].text(), "1001_600");
    EXPECT_EQ(pay(order), 2);
    EXPECT_EQ(errorOf(load(6, token)), 8);
    EXPECT_NE(errorOf(begin(999)), 0);
}

TEST_F(Orders, ManyPaidOrdersComeAHundredADeliveryWithMoreSaidUntilTheLast) {
    // With 101 paid orders, the first ticket takes 100 and leaves one for the second.
    for (int i = 0; i < 101; ++i) ASSERT_EQ(pay(begin(coins)), 0);
    const auto deliver = [&](const char* ticket) {
        return post("load", {{"Token", token}, {"datatype", 6}, {"ticket", ticket}});
    };
    // Repeating a ticket must give the same hundred again; if it moved on, the second pass would
    // show one item and More 0.
    for (int shown = 0; shown < 2; ++shown) {
        const Json first = deliver("first");
        EXPECT_EQ(first["Data"].items().size(), 100) << shown;
        EXPECT_EQ(first["More"].integer(), 1) << shown;
    }
    const Json last = deliver("second");
    EXPECT_EQ(last["Data"].items().size(), 1);
    EXPECT_EQ(last["More"].integer(), 0);
    EXPECT_EQ(errorOf(deliver("third")), 8);
}

TEST_F(Orders, ADeliveryWhoseTicketIsLostIsHandedToTheNextInstallUntilOneTakesItIn) {
    const auto deliver = [&](const std::string& ticket) {
        return post("load", {{"Token", token}, {"datatype", 6}, {"ticket", ticket}});
    };
    // Sends the claims an install still has open. The reply's Open holds the buyer's deliveries
    // not yet taken in, even those missing from the list sent, and Taken names the listed ones
    // that are already settled.
    const auto open = [&](const std::string& as) {
        return post("load", {{"Token", as}, {"datatype", 8}, {"open", R"(["lost"])"}});
    };
    ASSERT_EQ(pay(begin(coins)), 0);
    ASSERT_EQ(errorOf(deliver("lost")), 0);
    const Json kept = open(token);
    ASSERT_EQ(kept["Open"].items().size(), 1);
    EXPECT_EQ(kept["Open"][0]["claim"].text(), "lost");
    EXPECT_EQ(kept["Open"][0]["what"].text(), "paid orders");
    const Json& answer = kept["Open"][0]["answer"];
    EXPECT_EQ(answer["Data"][0]["prop_data"].text(), "1001_600");
    EXPECT_EQ(answer["Ticket"].text(), "lost") << "the delivery's own answer";
    EXPECT_TRUE(open(login("bob"))["Open"].items().empty()) << "only the buyer's";

    // Taking a claim in removes it from Open, yet its ticket still answers with the goods, so an
    // install that retries late loses nothing.
    EXPECT_EQ(errorOf(post("takeclaims", {{"Token", token}, {"taken", R"(["lost"])"}})), 0);
    const Json taken = open(token);
    EXPECT_TRUE(taken["Open"].items().empty());
    ASSERT_EQ(taken["Taken"].items().size(), 1);
    EXPECT_EQ(taken["Taken"][0].text(), "lost");
    EXPECT_EQ(deliver("lost")["Data"][0]["prop_data"].text(), "1001_600")
        << "the install that kept its record is answered as before";

    // As many deliveries are kept as tickets for a repeat.
    for (int k = 0; k < 10; ++k) {
        ASSERT_EQ(pay(begin(coins)), 0);
        ASSERT_EQ(errorOf(deliver(fmt::format("t{}", k))), 0);
    }
    const Json later = open(token);
    ASSERT_EQ(later["Open"].items().size(), 8);
    EXPECT_EQ(later["Open"][0]["claim"].text(), "t2") << "the oldest first";
}

TEST_F(Orders, APackIsSoldOnceAndACardAgainAfterThirtyDays) {
    // Both orders are begun before either is paid, so the second passes the check at ordering and
    // has to be refused at payment.
    const Json first = begin(newbie), second = begin(newbie);
    EXPECT_EQ(first["Price"].integer(), 300);
    EXPECT_EQ(pay(first), 0);
    EXPECT_EQ(pay(second), 2);
    EXPECT_EQ(errorOf(post("shopnewmember", {{"Token", token}})), 8);

    pay(begin(monthCard));
    // After 29 days the card still runs and a new order is refused; one more day makes 30 and it
    // can be bought again.
    wallclock::jump(29 * 86400);
    EXPECT_EQ(errorOf(begin(monthCard)), 2);
    wallclock::jump(86400);
    EXPECT_EQ(errorOf(load(16, token)), 8);
    EXPECT_EQ(errorOf(begin(monthCard)), 0);
}

TEST_F(Orders, AReceiptIsWorthItsOwnProductOnce) {
    // The propData sent here claims 99999, but the answer is 1001_600: the goods follow from the
    // receipt's product, not from what the client says.
    const auto check = [&](const std::string& receipt, const std::string& purchase = "p1") {
        return post("iospaycheck",
                    {{"Token", token}, {"receipt", receipt}, {"propData", "1001_99999"}, {"order", purchase}});
    };
    const std::string receipt = post("standin/receipt", {{"product", "store.coins1"}})["Receipt"].printed();
    EXPECT_EQ(check(receipt)["PropData"].text(), "1001_600");
    // Its holder asks again when the answer was lost; nobody else gets the goods.
    EXPECT_EQ(check(receipt)["PropData"].text(), "1001_600");
    // An empty text is expected, not an absent field, since an optional without a value does not
    // equal "".
    for (const std::string other : {"p2", ""}) EXPECT_EQ(check(receipt, other)["PropData"].text(), "");
    EXPECT_EQ(errorOf(check("forged")), 3);
    // Goods handed out for a receipt must not turn up a second time as a paid order to collect.
    EXPECT_EQ(errorOf(load(6, token)), 8);

    // Another account that shows the same purchase is no holder: no goods, and not the buyer's order either.
    const Json stranger = post("iospaycheck", {{"Token", login("mallory")}, {"receipt", receipt}, {"order", "p1"}});
    EXPECT_EQ(stranger["PropData"].text(), "");
    EXPECT_EQ(stranger["Transactionid"].text(), "");
}

TEST_F(Orders, ANewcomersPackComesOnceWhetherPaidByTheHostOrByReceipts) {
    EXPECT_EQ(pay(begin(newbie)), 0);
    // Asks for a receipt anew at each call, and each is sent under its own order name, so the 2
    // comes from the pack being owned and not from a repeated purchase.
    const auto receipt = [&] { return post("standin/receipt", {{"product", "store.newbie"}})["Receipt"].printed(); };
    EXPECT_EQ(errorOf(post("iospaycheck", {{"Token", token}, {"receipt", receipt()}, {"order", "p3"}})), 2);
    const std::string other = login("carol");
    EXPECT_EQ(errorOf(post("iospaycheck", {{"Token", other}, {"receipt", receipt()}, {"order", "p4"}})), 0);
    EXPECT_EQ(errorOf(post("iospaycheck", {{"Token", other}, {"receipt", receipt()}, {"order", "p5"}})), 2);
}

TEST_F(Orders, UnpaidOrdersAndUnconfirmedAdvertsDoNotPileUp) {
    // Of 50 unpaid orders 20 remain, and of 10 adverts begun with datatype 1 but never confirmed,
    // 3 remain.
    for (int i = 0; i < 50; ++i) begin(coins);
    for (int i = 0; i < 10; ++i) post("WatchAd", {{"Token", token}, {"datatype", 1}, {"adtype", 1}});
    server::Database db(databaseFile);
    EXPECT_EQ(db.query("SELECT id FROM orders WHERE state = 'unpaid'").size(), 20u);
    EXPECT_EQ(db.query("SELECT id FROM adverts WHERE watched_on IS NULL").size(), 3u);
}

TEST_F(Orders, TheAdvertLogKeepsAnAccountsLatestThousandLinesOfShortChannels) {
    const auto log = [&](const std::string& channel) {
        return errorOf(post("setadlog", {{"Token", token}, {"adtype", 1}, {"channel", channel}}));
    };
    // Channels 0 to 1000 make 1001 lines, so the oldest, "0", is dropped. The refused channel of
    // 65 characters stores nothing, which leaves "1000" as the last line.
    for (int i = 0; i < 1001; ++i) ASSERT_EQ(log(std::to_string(i)), 0);
    EXPECT_EQ(log(std::string(65, '1')), 3);
    server::Database db(databaseFile);
    const auto lines = db.query("SELECT channel FROM advert_log ORDER BY rowid");
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.front().text("channel"), "1");
    EXPECT_EQ(lines.back().text("channel"), "1000");
}

TEST_F(Orders, AVideoRightComesOnceForTheRunningCardWhateverEndTheGameNames) {
    const auto record = [&](int type, const std::string& end) {
        return errorOf(post("shipingquanyikey", {{"Token", token}, {"Type", type}, {"Endtime", end}}));
    };
    EXPECT_EQ(record(2, "2027-01-10 00:00:00"), 0);
    // The end time plays no part in recognising a repeat: the same, a later and an empty one are
    // all 2. Types 1 and 2 count separately, which gives the two entries listed at the end.
    for (const char* end : {"2027-01-10 00:00:00", "2030-01-01 00:00:00", ""}) EXPECT_EQ(record(2, end), 2) << end;
    EXPECT_EQ(record(1, "anything"), 0);
    EXPECT_EQ(record(3, ""), 3);
    EXPECT_EQ(post("shipingquanyi", {{"Token", token}})["VIPData"].items().size(), 2u);
}

}  // namespace
