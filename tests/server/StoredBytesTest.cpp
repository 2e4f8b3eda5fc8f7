/*
 * Fills the server's storage on purpose and checks who is refused once a bound is reached. Bounds
 * hold for an account, for the address that made it or sent without a token, for the statistics
 * and for the whole database; a restart with a data patch makes them small enough to reach.
 * Requests come from chosen loopback addresses, so one process can play many senders. Code 0 means
 * stored, and 3 refused for size or form. Many tests save once more after a refusal, to show that
 * it left nothing behind and took no room.
 */
#include <fmt/format.h>

#include "server/RawPeer.h"
#include "server/ServerFixture.h"

namespace {

using namespace std::chrono_literals;

/// Requests from addresses of their own, each sender as the server sees it.
class StoredBytes : public ServerFixture {
protected:
    Json from(const std::string& address, const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& fields) {
        // Without an answer the caller gets an empty Json, whose error code reads as -1 and so
        // equals neither success nor an expected refusal.
        const auto body = askFrom(server->port(), address, formPost(path, fields), 10s);
        return body ? Json::parse(*body) : Json();
    }
    /// An account made from `address`: its token and its id.
    std::pair<std::string, std::string> account(const std::string& address, const std::string& name) {
        const Json made = from(address, "login", {{"username", name}});
        return {made["Token"].printed(), made["iClientId"].printed()};
    }
    // Gives the error code. A save replaces the account's record, so what counts afterwards is the
    // new size, not the sum.
    int save(const std::string& address, const std::string& token, std::size_t size, char letter = 'a') {
        return errorOf(
            from(address, "save", {{"Token", token}, {"datatype", "0"}, {"Info", std::string(size, letter)}}));
    }
    // Carries no token: the id only says whose copy it is, and anyone can send it.
    int archive(const std::string& address, const std::string& id, std::size_t size) {
        return errorOf(from(address, "savecoverdata",
                            {{"username", id}, {"covertype", "1"}, {"userdata", std::string(size, 'c')}}));
    }
};

TEST_F(StoredBytes, AnAccountIsChargedForAllThatItStoresWithItsToken) {
    restart(R"({"storedBytes": {"account": 80000}})");
    const auto [token, id] = account("127.1.0.1", "alice");
    EXPECT_EQ(save("127.1.0.1", token, 30'000), 0);
    // Each of these keeps what its sender chose, and each counts: many small rows as well as long texts.
    EXPECT_EQ(errorOf(from("127.1.0.1", "question", {{"Token", token}, {"info", std::string(20'000, 'q')}})), 0);
    // The number is padded with zeros to 100 characters, so the hundred ids differ and are equally
    // long.
    for (int k = 0; k < 100; ++k)
        ASSERT_EQ(errorOf(from("127.1.0.1", "load",
                               {{"Token", token}, {"datatype", "8"}, {"weixin", fmt::format("{:0>100}", k)}})),
                  0)
            << k;
    EXPECT_EQ(save("127.1.0.1", token, 31'000), 0);
    // The texts alone would come to 70,000: 40,000 of record, 20,000 of question and 100 ids of
    // 100. The refusal under a bound of 80,000 shows that a row costs more than its text.
    EXPECT_EQ(save("127.1.0.1", token, 40'000), 3);
    EXPECT_EQ(save("127.1.0.1", token, 31'001), 0) << "what was refused left nothing behind";
    EXPECT_EQ(save("127.1.0.1", token, 20'000), 0);
    // 28,000 fits because the record had reached 31,001 before, and the 20,000 between gave the
    // difference back.
    EXPECT_EQ(save("127.1.0.1", token, 28'000), 0) << "a smaller record gave room back";
    EXPECT_EQ(save("127.1.0.2", account("127.1.0.2", "bob").first, 40'000), 0) << "another account's bound";
}

TEST_F(StoredBytes, NamesLongerThanAnyTheGameMakesAreRefused) {
    const std::string token = login();
    const auto load = [&](std::size_t length) {
        return errorOf(post("load", {{"Token", token}, {"datatype", 8}, {"weixin", std::string(length, 'w')}}));
    };
    EXPECT_EQ(load(128), 0);
    EXPECT_EQ(load(129), 3);
    const auto sign = [&](std::size_t length) {
        return errorOf(post("save", {{"Token", token}, {"datatype", 2}, {"claim", std::string(length, 'c')}}));
    };
    // The refused length comes first. Had it taken the day's claim, the one of 64 below would be
    // answered with 2.
    EXPECT_EQ(sign(65), 3);
    EXPECT_EQ(sign(64), 0) << "the refusal claimed nothing";
    // A delivery's ticket and a receipt's purchase id are kept for a repeat.
    const std::string receipt = post("standin/receipt", {{"product", "store.coins1"}})["Receipt"].printed();
    // The receipt is sent with an order name that is too long and later with one that fits. It
    // still pays out then, so the refusal did not use it up.
    const Json check = post("iospaycheck", {{"Token", token}, {"receipt", receipt}, {"order", std::string(65, 'o')}});
    EXPECT_EQ(errorOf(check), 3);
    EXPECT_EQ(errorOf(post("load", {{"Token", token}, {"datatype", 6}, {"ticket", std::string(65, 't')}})), 3);
    EXPECT_EQ(post("iospaycheck", {{"Token", token}, {"receipt", receipt}, {"order", std::string(64, 'o')}})["PropData"]
                  .text(),
              "1001_600");
    // The advert log's channel counts bytes as well: 21 Chinese characters fit, 22 do not.
    const auto log = [&](const std::string& channel) {
        return errorOf(post("setadlog", {{"Token", token}, {"adtype", 1}, {"channel", channel}}));
    };
    std::string chinese;
    // The character takes three bytes in UTF-8: 21 of them are 63 bytes, 22 are 66, and the bound
    // is 64.
    for (int k = 0; k < 21; ++k) chinese += "果";
    EXPECT_EQ(log(chinese), 0);
    EXPECT_EQ(log(chinese + "果"), 3);
}

TEST_F(StoredBytes, AUserNameIsShortTextOrMakesNoAccount) {
    // A refused login has no IsNew, which prints as nothing after "new".
    const auto made = [&](const std::string& name) {
        const Json reply = post("login", {{"username", name}});
        return fmt::format("error {}, new {}", errorOf(reply), reply["IsNew"].printed());
    };
    const std::string device = "a1471" + std::string(32, 'f');
    EXPECT_EQ(made(device), "error 0, new 1");
    EXPECT_EQ(made(std::string(64, 'u')), "error 0, new 1");
    // The two Chinese characters take six bytes, so this name has exactly 64. The same with 59
    // letters, below, has 65 and is refused.
    EXPECT_EQ(made("设备" + std::string(58, 'u')), "error 0, new 1");
    // Besides names too long or empty, these end or begin with a control character, an invisible
    // or direction-changing one, a stray byte, or a UTF-8 sequence cut short. Such names could
    // look like another account's or could not be printed.
    for (const std::string& name :
         {std::string(65, 'u'), "设备" + std::string(59, 'u'), std::string(100'000, 'u'), std::string(), device + "\n",
          device + "\x7f", device + "\u202e", device + "\xff", device + "\xe8\xae", device + "\u200b",
          "\ufeff" + device, device + "\u00ad", device + "\u2060", device + "\u061c", device + "\U000e0041"})
        EXPECT_EQ(made(name), "error 3, new ") << name.size();
    EXPECT_EQ(rows("SELECT id FROM accounts").size(), 3u);

    // An account made before the bound, under a longer name or one with an unseen character, still logs in; only
    // making one is refused.
    const std::string earlier = "a1471" + std::string(80, 'e'), unseen = device + "\u200b";
    // Written straight into the database, since the server would refuse to make these names.
    for (const std::string& name : {earlier, unseen})
        server::Database(databaseFile)
            .change("INSERT INTO accounts (username, created, maker) VALUES (?, '2026-01-01 00:00:00', 'earlier')",
                    name);
    EXPECT_EQ(made(earlier), "error 0, new 0");
    EXPECT_EQ(made(unseen), "error 0, new 0");
    // One letter more is another name and has no account, so the rule for new ones applies.
    EXPECT_EQ(made(earlier + "e"), "error 3, new ");
    EXPECT_EQ(made(unseen + "\u200b"), "error 3, new ");
}

TEST_F(StoredBytes, WhatComesWithoutATokenCountsAgainstItsAddressNeverTheAccountItNames) {
    // Four copies of 25,000 fit in the address's 120,000 and a fifth would make 125,000. They are
    // also twice alice's own bound, so charging them to her would block her next save.
    restart(R"({"storedBytes": {"account": 50000, "address": 120000}})");
    const auto [token, id] = account("127.1.0.1", "alice");
    EXPECT_EQ(save("127.1.0.1", token, 40'000), 0);
    // A stranger archives copies under alice's id until its own address is full.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(archive("127.1.0.9", id, 25'000), 0) << k;
    EXPECT_EQ(archive("127.1.0.9", id, 25'000), 3);
    // Alice still grows from 40,000 to 45,000 within her 50,000, although copies under her id fill
    // another address's share.
    EXPECT_EQ(save("127.1.0.1", token, 45'000), 0);
    EXPECT_EQ(from("127.1.0.1", "load", {{"Token", token}, {"datatype", "8"}})["Data"][0]["userdata"].text()->size(),
              45'000u);
    EXPECT_EQ(archive("127.1.0.8", id, 25'000), 0) << "another address has its own share";
}

TEST_F(StoredBytes, OrdersThatAStrangerPaysForAnotherAccountAreTheStrangers) {
    restart(R"({"storedBytes": {"account": 200000, "address": 200000}})");
    const auto [token, id] = account("127.1.0.1", "alice");
    EXPECT_EQ(save("127.1.0.1", token, 30'000), 0);
    // Anyone may send a channel's notice for any account, and each makes a paid order.
    const auto notice = [&] { return errorOf(from("127.1.0.9", "standin/pay", {{"payid", "1"}, {"user", id}})); };
    // The limit of 3,000 only ends the loop should no bound hold; the check below then fails.
    int paid = 0;
    while (paid < 3000 && notice() == 0) ++paid;
    // More than 800 orders also mean at least nine deliveries below, so that keeping eight tickets
    // shows the oldest being dropped.
    EXPECT_GT(paid, 800);
    EXPECT_LT(paid, 3000) << "the stranger's address is held to its share";
    // Alice takes them as the game does, a hundred a delivery under one ticket each, then saves a longer record.
    for (int k = 0; k < paid / 100 + 1; ++k)
        EXPECT_EQ(errorOf(from("127.1.0.1", "load",
                               {{"Token", token}, {"datatype", "6"}, {"ticket", fmt::format("{:032}", k)}})),
                  0)
            << k;
    EXPECT_EQ(save("127.1.0.1", token, 40'000), 0);
    // A delivery is repeated by its ticket, so the rows are counted by distinct ticket, not by
    // order.
    EXPECT_EQ(rows(fmt::format("SELECT DISTINCT ticket FROM deliveries WHERE account = {}", id).c_str()).size(), 8u)
        << "only the latest tickets are kept for a repeat";
}

TEST_F(StoredBytes, AnAddressIsChargedForTheAccountsItMadeWhereverTheyPlay) {
    // No account comes near its own 60,000 here, so the refusal is the address's: 40,000 and
    // 40,000 are stored and a third would make 120,000.
    restart(R"({"storedBytes": {"account": 60000, "address": 100000}})");
    const std::string one = account("127.1.0.3", "one").first, two = account("127.1.0.3", "two").first,
                      three = account("127.1.0.3", "three").first;
    EXPECT_EQ(save("127.1.0.3", one, 40'000), 0);
    EXPECT_EQ(save("127.1.0.4", two, 40'000), 0) << "played from elsewhere, still charged to its maker";
    EXPECT_EQ(save("127.1.0.5", three, 40'000), 3);
    // The 10,000 fit, with 90,000 in all, so the address is not shut out: it is held to what is
    // left.
    EXPECT_EQ(save("127.1.0.3", three, 10'000), 0);
    EXPECT_EQ(save("127.1.0.5", account("127.1.0.5", "elsewhere").first, 40'000), 0);
    // Shrinking the first record leaves 10,000 + 40,000 + 10,000, so the third can grow to 40,000
    // and the sum is 90,000.
    EXPECT_EQ(save("127.1.0.3", one, 10'000), 0);
    EXPECT_EQ(save("127.1.0.3", three, 40'000), 0) << "once one of its accounts gave room back";
}

TEST_F(StoredBytes, NearTheWholeBoundTheLargestSendersAreRefusedFirst) {
    // Taken before anything is stored. The bound below is set relative to it, so the room is
    // 1,200,000 bytes whatever the empty tables take.
    const std::int64_t empty = server::Database(databaseFile).bytesInUse();
    // The address bound is larger than the whole room, so it cannot be what stops the large
    // sender.
    restart(fmt::format(R"({{"storedBytes": {{"account": 300000, "address": 4000000, "database": {}}}}})",
                        empty + 1'200'000));
    const auto [player, id] = account("127.1.0.1", "player");
    EXPECT_EQ(save("127.1.0.1", player, 20'000), 0);
    // One address makes account after account, each with a big record, until it is refused, and then goes on with
    // smaller ones: its share of what is left falls faster than a small player's.
    int made = 0;
    // A refusal ends the inner loop and moves on to the next smaller size. The cap of 200 keeps
    // the test finite, and the check below proves that it was not reached.
    for (const std::size_t size : {200'000, 20'000, 2'000})
        while (made < 200 && save("127.1.0.6", account("127.1.0.6", fmt::format("big-{}", made)).first, size) == 0)
            ++made;
    EXPECT_GT(made, 1);
    EXPECT_LT(made, 200);
    // One byte more than the player has stored, so the save needs a little new room and is no mere
    // rewrite.
    EXPECT_EQ(save("127.1.0.1", player, 20'001), 0);
    EXPECT_EQ(save("127.1.0.2", account("127.1.0.2", "newcomer").first, 20'000), 0);
    EXPECT_LT(server::Database(databaseFile).bytesInUse(), empty + 1'200'000);
}

TEST_F(StoredBytes, APlayerFromBeforeAFillStillSavesWhenManyAddressesFillTheRest) {
    const std::int64_t empty = server::Database(databaseFile).bytesInUse(), whole = empty + 1'600'000;
    // Forty addresses with 300,000 each could store 12,000,000, far more than the 1,600,000 of
    // room. Together they fill it without one going beyond its share.
    restart(fmt::format(R"({{"storedBytes": {{"account": 300000, "address": 300000, "database": {}}}}})", whole));
    const auto [player, id] = account("127.1.0.1", "player");
    EXPECT_EQ(save("127.1.0.1", player, 20'000), 0);
    // Each address keeps within its own share, with records of falling sizes; together they fill the database.
    int made = 0, names = 0;
    // The name's number rises even when a save fails, so each try makes a new account and never
    // logs in to an old one. A login that is refused gives no token, and the save then fails too
    // and ends the loop.
    for (int address = 0; address < 40; ++address)
        for (const std::size_t size : {100'000, 20'000, 4'000})
            while (save(fmt::format("127.2.0.{}", address),
                        account(fmt::format("127.2.0.{}", address), fmt::format("filler-{}", names++)).first,
                        size) == 0)
                ++made;
    const std::int64_t filled = server::Database(databaseFile).bytesInUse();
    // The fill has to get close to the bound or the checks below would prove little. A sixteenth
    // of the whole, and one record of the largest size, may stay free.
    EXPECT_GT(filled, whole - whole / 16 - 100'000) << made << " records";
    EXPECT_EQ(save("127.1.0.1", player, 20'001), 0);
    // The player's next launch logs in afresh, from another address too, and saves under the new token.
    for (const char* address : {"127.1.0.1", "127.1.0.2"}) {
        // The same name gives the same id from either address, but a new token. Logging in writes
        // a row as well, so this must still work in a full database.
        const auto [again, sameId] = account(address, "player");
        EXPECT_EQ(sameId, id) << "a login of a player from before the fill is answered from " << address;
        EXPECT_EQ(save(address, again, 20'002), 0);
    }
    // Three times the record from before the fill, yet within the account's 300,000; the 400,000
    // below are not.
    EXPECT_EQ(save("127.1.0.1", player, 60'000), 0) << "the player's own share is whole";
    EXPECT_EQ(save("127.1.0.1", player, 400'000), 3) << "but no more than whole";
    // An account made during the fill, if the fill leaves room to make one, has no part of the reserve.
    if (const std::string late = account("127.1.0.9", "late").first; !late.empty()) {
        EXPECT_EQ(save("127.1.0.9", late, 20'000), 3);
    }
    EXPECT_LE(server::Database(databaseFile).bytesInUse(), whole);
}

TEST_F(StoredBytes, ReportsOfWonLevelsAndPointsKeepOnlyTheDays) {
    const std::string token = login();
    // The data file's lottery.
    constexpr int lotteryId = 33;
    // The two paths spell the token's key differently, the first in lower case.
    const auto report = [&] {
        EXPECT_EQ(errorOf(post("jifensavepasslevel", {{"token", token}})), 0);
        EXPECT_EQ(errorOf(post("activityRunner", {{"Token", token}, {"datatype", 4}, {"activityid", lotteryId}})), 0);
    };
    for (int k = 0; k < 5; ++k) report();
    wallclock::jump(86400);
    report();
    // Five reports on one day share a row, and the next day's report replaces it. Ten days of play
    // would leave one row as well.
    EXPECT_EQ(rows("SELECT * FROM points_events").size(), 1u);
    EXPECT_EQ(rows("SELECT * FROM lottery_reports").size(), 1u);
}

TEST_F(StoredBytes, AnAccountKeepsItsLatestFewTokens) {
    std::vector<std::string> tokens;
    for (int k = 0; k < 9; ++k) tokens.push_back(login());
    // Nine logins are one more than are kept, so the oldest token is the one refused.
    EXPECT_EQ(errorOf(post("getdate", {{"Token", tokens.front()}})), 6);
    for (std::size_t k = 1; k < tokens.size(); ++k) EXPECT_EQ(errorOf(post("getdate", {{"Token", tokens[k]}})), 0);
    EXPECT_EQ(rows("SELECT * FROM tokens").size(), 8u);
}

TEST_F(StoredBytes, AClaimThatGivesNothingKeepsNothing) {
    restart(R"({"updateRewards": {"1.6.0": "1001_500"}})");
    const std::string token = login();
    const auto update = [&](const std::string& version, const std::string& claim) {
        return post("getgengxinreward", {{"Token", token}, {"version", version}, {"claim", claim}})["Data"].text();
    };
    // A claim name is sent with a version that has no reward. Keeping the empty answer would let
    // made-up versions fill the table, and the count at the end shows that it was not kept.
    EXPECT_EQ(update("9.9.9", std::string(32, 'n')), "");
    EXPECT_EQ(update("9.9.9", std::string(32, 'n')), "") << "a repeat of nothing is nothing again";
    EXPECT_EQ(update("1.6.0", "first"), "1001_500");
    EXPECT_EQ(update("1.6.0", "second"), "");
    // The same name as the claim that was granted gets its goods again, though the name between
    // them got none.
    EXPECT_EQ(update("1.6.0", "first"), "1001_500") << "the one that gave is kept for its repeat";
    EXPECT_EQ(rows("SELECT * FROM claim_answers").size(), 1u);
}

TEST_F(StoredBytes, StatisticsKeepTheirLatestLinesWithinTheirBytes) {
    restart(R"({"storedBytes": {"statistics": 20000}})");
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(errorOf(post("sdk", {{"ProjectID", std::to_string(k)},
                                       {"ProjectTimeStamp", 1},
                                       {"ProjectData", std::string(4000, 'd')}})),
                  0);
    const auto kept = rows("SELECT project FROM statistics ORDER BY rowid");
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept.front().text("project"), "8");
    EXPECT_EQ(kept.back().text("project"), "11");
}

TEST_F(StoredBytes, AnAddressHasOnlyAFewTextMessageCodesWaiting) {
    const auto send = [&](const std::string& address, int number) {
        // The number is padded to eight digits, so each gives a phone number of eleven.
        return from(address, "user/sendVcode", {{"username", fmt::format("139{:08}", number)}})["state"].printed();
    };
    for (int k = 0; k < 10; ++k) EXPECT_EQ(send("127.1.0.7", k), "00") << k;
    EXPECT_EQ(send("127.1.0.7", 10), "03");
    EXPECT_EQ(send("127.1.0.8", 10), "00") << "another address";
    // Ten codes still wait at this address, but sending number 0 again replaces its own and adds
    // none.
    wallclock::jump(61);
    EXPECT_EQ(send("127.1.0.7", 0), "00") << "a number's own code sent again";
    // Now 331 seconds after the first codes and 270 after the one sent again. The first have
    // lapsed and the later has not, so number 0 and number 11 are the two rows left.
    wallclock::jump(4 * 60 + 30);
    EXPECT_EQ(send("127.1.0.7", 11), "00") << "once the codes have lapsed";
    EXPECT_EQ(rows("SELECT * FROM sms_codes").size(), 2u) << "the lapsed are gone";
}

TEST_F(StoredBytes, ADatabaseOfAnEarlierVersionKeepsItsAccounts) {
    // The server must be closed before its files are removed, or it would go on writing to the
    // deleted ones.
    server.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(databaseFile.string() + suffix);
    // Builds the tables in an older layout by hand. The accounts have no maker column, for
    // example, so the server has to bring the tables up to date when it opens the file.
    server::Database(databaseFile).script(R"(
            CREATE TABLE accounts (id INTEGER PRIMARY KEY, username TEXT NOT NULL UNIQUE, created TEXT NOT NULL);
            CREATE TABLE tokens (digest TEXT PRIMARY KEY, account INTEGER) WITHOUT ROWID;
            CREATE TABLE discarded_profiles (
                account TEXT, covertype INTEGER, userdata TEXT, acheivedata INTEGER, dailytask TEXT, playername TEXT,
                playericon INTEGER, time TEXT);
            CREATE TABLE sms_codes (
                phone TEXT PRIMARY KEY, code TEXT, sent INTEGER, misses INTEGER DEFAULT 0, verified INTEGER DEFAULT 0);
            CREATE TABLE receipts (receipt TEXT PRIMARY KEY, product TEXT, order_id TEXT);
            INSERT INTO accounts VALUES (7, 'old', '2026-01-01 00:00:00');
            -- The digest of the token "0123456789abcdef0123456789abcdef".
            INSERT INTO tokens VALUES ('3eb1bd439947eb762998e566ccc2e099c791118b2f40579cc4f7da2b5061b7f9', 7);
        )");
    restart();
    // The client still holds the plain token while the table has only its digest. The server must
    // find the row by digesting what it is sent.
    EXPECT_EQ(errorOf(post("getdate", {{"Token", "0123456789abcdef0123456789abcdef"}})), 0);
    const Json again = post("login", {{"username", "old"}});
    EXPECT_EQ(again["iClientId"].printed(), "7");
    // From here the test writes to the tables made above through the server: a statement naming a
    // column that was not added would fail here, not at the start.
    EXPECT_EQ(errorOf(post("save", {{"Token", again["Token"].printed()}, {"datatype", 0}, {"Info", "record"}})), 0);
    EXPECT_EQ(errorOf(post("savecoverdata", {{"username", "7"}, {"covertype", 1}, {"userdata", "copy"}})), 0);
    EXPECT_EQ(from("127.1.0.1", "user/sendVcode", {{"username", "13900000000"}})["state"].printed(), "00");
    // The token from the old file and the one from the login above: bringing the file up to date
    // dropped neither.
    EXPECT_EQ(rows("SELECT * FROM tokens").size(), 2u);
}

}  // namespace
