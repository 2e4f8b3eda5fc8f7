/*
 * Drives the server over HTTP through the fixture: a login gives a token, later posts carry it,
 * and the JSON replies are compared by error code and by field. The wall clock is pinned, so times
 * in the answers can be compared exactly, and a jump stands for waiting. A restart closes the
 * server and opens a new one on the same database, which lets a test change the data file's
 * settings while accounts, tokens and claims live on. Some tests go past the HTTP answers and read
 * the database, the published folder or the process's own sockets.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "server/ServerFixture.h"

namespace {

// In seconds, the unit in which the clock is moved.
constexpr double oneDay = 24 * 3600;

class StandInServer : public ServerFixture {
protected:
    // Datatype 8 answers the profile as the first row of "Data". An empty weixin is still sent as
    // a field.
    Json load(const std::string& token, const std::string& weixin = "") {
        return post("load", {{"Token", token}, {"datatype", 8}, {"weixin", weixin}});
    }
    // Datatype 0 stores the record. The profile gives the fields back under other names: Info as
    // userdata, name as playername and head as playericon.
    Json save(const std::string& token, const std::string& record, const std::string& name = "") {
        return post("save", {{"Token", token}, {"datatype", 0}, {"Info", record}, {"name", name}, {"head", 3}});
    }
};

TEST_F(StandInServer, AnAccountIsNewOnceAndKeepsItsTokenAndRecordAcrossRestarts) {
    const Json first = post("login", {{"username", "alice"}});
    EXPECT_EQ(first["IsNew"].integer(), 1);
    EXPECT_EQ(first["Tips"].integer(), 1);
    EXPECT_TRUE(first["iClientId"].text());
    const std::string token = first["Token"].printed();
    // Compared with an empty text, not with a missing one: a new account has a record that is
    // empty.
    EXPECT_EQ(load(token)["Data"][0]["userdata"].text(), "");

    // The player's name holds a space, an ampersand, an equals sign and a plus, which all have a
    // meaning in a form body and must come back unchanged.
    const std::string longRecord(20'000, ',');
    EXPECT_EQ(save(token, longRecord, "小果 & co=1+1")["Token"].text(), token);
    restart();
    // The search reads only the main database file. SQLite may keep recent writes in a separate
    // -wal file until the last connection closes, so the restart has to come first.
    EXPECT_THAT(files::read(databaseFile), testing::Not(testing::HasSubstr(token)));

    EXPECT_EQ(post("login", {{"username", "alice"}})["IsNew"].integer(), 0);
    // The token from before the restart is used here although the account has logged in again: a
    // second login does not end the first token.
    const Json loaded = load(token);
    EXPECT_EQ(loaded["time"].text(), "2027-01-04 09:00:00");
    EXPECT_EQ(loaded["Data"][0]["userdata"].text(), longRecord);
    EXPECT_EQ(loaded["Data"][0]["playername"].text(), "小果 & co=1+1");
    EXPECT_EQ(loaded["Data"][0]["playericon"].integer(), 3);
    EXPECT_EQ(loaded["Data"][0]["dailytasktime"].text(), "2027-01-04");
    EXPECT_EQ(load(login("bob"))["Data"][0]["userdata"].text(), "");
}

// Code 6 answers a token that is not known, code 8 a path or datatype that is not known.
TEST_F(StandInServer, BadTokensUnknownPathsAndSqlDoNoHarm) {
    const std::string token = login();
    for (const char* bad : {"", "nonsense", "' OR '1'='1"}) {
        // The paths are paired with a datatype because one path can serve several requests: save
        // is tried both as a record (0) and as a claim (2), and both must check the token.
        for (const auto& [path, datatype] : std::vector<std::pair<std::string, int>>{
                 {"load", 8}, {"save", 0}, {"save", 2}, {"getdate", 0}, {"WatchAd", 1}, {"getgengxinreward", 0}})
            EXPECT_EQ(errorOf(post(path, {{"Token", bad}, {"datatype", datatype}})), 6) << path << " " << bad;
    }
    EXPECT_EQ(errorOf(post("nowhere")), 8);
    // The token is a good one here, so it is the datatype alone that earns the 8.
    EXPECT_EQ(errorOf(post("load", {{"Token", token}, {"datatype", 777}})), 8);

    // Were the record pasted into a statement, its quote and bracket would end the value and the
    // rest would run. It has to come back letter for letter. The name beside it is a byte that is
    // not valid UTF-8, and the profile must still parse as JSON with it stored.
    const std::string attack = "x'); DROP TABLE profiles; --";
    save(token, attack, "\xff");
    EXPECT_EQ(load(token)["Data"][0]["userdata"].text(), attack);
}

TEST_F(StandInServer, AWeixinIdOffersTheOtherAccountsRecordUntilThePlayerHasChosen) {
    const std::string alice = login("alice"), bob = login("bob");
    save(alice, "alice's record");
    // Alice has to load with the id first: that ties it to her account, and her own record is not
    // offered back to her.
    EXPECT_FALSE(load(alice, "wx").has("WeixinData"));
    EXPECT_EQ(load(bob, "wx")["WeixinData"].text(), "alice's record");
    // Asked twice because reading the offer does not use it up. Bob's save below is what ends it,
    // so a player who quits before choosing is asked again.
    EXPECT_EQ(load(bob, "wx")["WeixinData"].text(), "alice's record");
    save(bob, "the chosen record");
    EXPECT_FALSE(load(bob, "wx").has("WeixinData"));
}

// Code 0 grants, 2 says that the claim was already taken and 3 that the name is not one to claim.
TEST_F(StandInServer, ClaimsAreGrantedOnceADayOrOnceEver) {
    restart(R"({"claimable": {"tasks": ["a", "b"], "achievements": ["a", "b"]}})");
    const std::string token = login();
    // Sends one name under the three claim kinds and gives their codes in that order. Both name
    // fields go with each request, so one form does for all the kinds.
    const auto claimAll = [&](const std::string& name) {
        std::vector<int> codes;
        for (const int kind : {1, 2, 3})
            codes.push_back(errorOf(
                post("save", {{"Token", token}, {"datatype", kind}, {"taskname", name}, {"achievename", name}})));
        return codes;
    };
    EXPECT_THAT(claimAll("a"), testing::ElementsAre(0, 0, 0));
    EXPECT_THAT(claimAll("a"), testing::ElementsAre(2, 2, 2));
    // Kind 2 answers 2 for the new name as well: it is one claim a day whatever name comes with
    // it, while kinds 1 and 3 count by name.
    EXPECT_THAT(claimAll("b"), testing::ElementsAre(0, 2, 0));
    wallclock::jump(oneDay);
    // A day later kinds 1 and 2 are open again, but kind 3 is granted once ever.
    EXPECT_THAT(claimAll("a"), testing::ElementsAre(0, 0, 2));
    EXPECT_THAT(claimAll("made up"), testing::ElementsAre(3, 2, 3)) << "only what the data file names";

    // Logs in afresh for each call, so a repeated claim is recognised under a new token too: it
    // belongs to the account.
    const auto achievement = [&](const std::string& user, const std::string& name, const std::string& claim) {
        return errorOf(
            post("save", {{"Token", login(user)}, {"datatype", 3}, {"achievename", name}, {"claim", claim}}));
    };
    EXPECT_EQ(achievement("carol", "a", "first"), 0);
    EXPECT_EQ(achievement("carol", "a", "first"), 0) << "the same claim sent again after its answer was lost";
    // Another claim name, or none, is a new asking for something already taken. Only the name that
    // was granted gets its 0 again.
    EXPECT_EQ(achievement("carol", "a", "second"), 2);
    EXPECT_EQ(achievement("carol", "a", ""), 2);
    EXPECT_EQ(achievement("dave", "a", "first"), 0) << "another account's claim of its own";
    EXPECT_EQ(achievement("dave", "b", "first"), 0);

    // The patch is laid over the data file anew at each start, so the claimable names are given
    // again beside the rewards. The token still works because the database is kept.
    restart(
        R"({"claimable": {"tasks": ["a", "b"], "achievements": ["a", "b"]}, "updateRewards": {"1.6.0": "1001_500"}})");
    const auto reward = [&](const char* version) {
        return post("getgengxinreward", {{"Token", token}, {"version", version}})["Data"].text();
    };
    // No reward is an empty text, both for a version without an entry and for one already taken.
    EXPECT_EQ(reward("1.5.0"), "");
    EXPECT_EQ(reward("1.6.0"), "1001_500");
    EXPECT_EQ(reward("1.6.0"), "");
}

TEST_F(StandInServer, UnlimitedEnergyExtendsARunningPeriodOrStartsNow) {
    const std::string token = login();
    // Minutes and date are passed as text so that malformed and oversized numbers can be sent as
    // well.
    const auto extend = [&](const std::string& minutes, const std::string& date) {
        return post("getInfiniteTimeByWord", {{"Token", token}, {"time", minutes}, {"date", date}});
    };
    const std::int64_t now = wallclock::unixMilliseconds();
    // The date is the end of the period that the client knows of, in milliseconds. This one is
    // long past, so the 30 minutes, 1,800,000 ms, start now.
    EXPECT_EQ(extend("30", "-2208988800000")["Time"].text(), std::to_string(now + 1'800'000));
    // The client names no running period, but the server remembers the one just given: 1,800,000 +
    // 1,800,000 = 3,600,000.
    EXPECT_EQ(extend("30", "0")["Time"].text(), std::to_string(now + 3'600'000));
    // Here the client's end is later than the server's 3,600,000, so the later one is extended:
    // 4,000,000 + 1,800,000 = 5,800,000. The fraction is dropped.
    EXPECT_EQ(extend("30", std::to_string(now + 4'000'000) + ".25")["Time"].text(), std::to_string(now + 5'800'000));
    // The largest signed 64-bit number. Turned from minutes into milliseconds it would overflow,
    // so it is refused.
    EXPECT_EQ(errorOf(extend("9223372036854775807", "0")), 3);
    EXPECT_EQ(errorOf(extend("30", "soon")), 3);
}

// The minutes of one claim come under its name from every install that takes the claim in.
TEST_F(StandInServer, UnlimitedEnergyUnderANameIsAddedOnceAndTheProfileNamesItsEndWhileItRuns) {
    const std::string token = login();
    const auto extend = [&](const std::string& name) {
        return post("getInfiniteTimeByWord", {{"Token", token}, {"time", 30}, {"date", 0}, {"claim", name}});
    };
    const std::int64_t now = wallclock::unixMilliseconds();
    EXPECT_FALSE(load(token)["Infinite"].text());
    const std::string end = std::to_string(now + 1'800'000);
    EXPECT_EQ(extend("code")["Time"].text(), end);
    // Moves the clock so that a repeat which started the period again would end a minute later
    // than the first answer.
    wallclock::jump(60);
    EXPECT_EQ(extend("code")["Time"].text(), end) << "the same claim, from another install";
    EXPECT_EQ(load(token)["Infinite"].text(), end);
    // Another name adds to the running end, not to the moved clock: 1,800,000 + 1,800,000 from the
    // start.
    EXPECT_EQ(extend("mail")["Time"].text(), std::to_string(now + 3'600'000));
    // An empty name marks no claim, so its minutes are simply added.
    EXPECT_EQ(extend("")["Time"].text(), std::to_string(now + 5'400'000));
    EXPECT_EQ(errorOf(extend(std::string(65, 'n'))), 3);
    // With the minute above, 5,460 seconds have passed since the start and the period ended after
    // 5,400.
    wallclock::jump(5'400);
    EXPECT_FALSE(load(token)["Infinite"].text()) << "it has ended";
}

TEST_F(StandInServer, AnAdvertCountsOnceForEachAskingUntilTheDaysChancesAreUsed) {
    restart(R"({"advertsPerDay": {"ggtili": 2}})");
    const std::string token = login();
    // Step 1 asks for an advert and step 2 confirms that it was watched. Code and remaining
    // chances are put in one text so that both are checked together.
    const auto step = [&](int number) {
        const Json reply = post("WatchAd", {{"Token", token}, {"datatype", number}, {"adtype", 9}});
        return fmt::format("error {}, {} left", errorOf(reply), reply["Chance"].printed());
    };
    EXPECT_EQ(step(1), "error 0, 2 left");
    const Json confirmed =
        post("WatchAd", {{"Token", token}, {"datatype", 2}, {"adtype", 9}, {"rewardid", 26}, {"claim", "a"}});
    EXPECT_EQ(fmt::format("{} {}", confirmed["Adtype"].printed(), confirmed["RewardId"].printed()), "9 26")
        << "the advert and the row of its goods, for an install that lost the answer";
    EXPECT_EQ(errorOf(post("WatchAd", {{"Token", token}, {"datatype", 2}, {"adtype", 9}, {"rewardid", "x"}})), 3);
    // The confirmation above used up the asking, so a second one without a new asking is refused
    // and costs no chance.
    EXPECT_EQ(step(2), "error 3, 1 left");
    EXPECT_EQ(step(1), "error 0, 1 left");
    EXPECT_EQ(step(2), "error 0, 0 left");
    // With no chance left it is the asking that is refused, before an advert is shown.
    EXPECT_EQ(step(1), "error 99, 0 left");
    EXPECT_EQ(load(token)["Data"][0]["ggtili"].integer(), 0);
    wallclock::jump(oneDay);
    EXPECT_EQ(load(token)["Data"][0]["ggtili"].integer(), 2);
}

TEST_F(StandInServer, VersionsComeFromThePublishedFileAndNoticesFromTheDataFile) {
    const Json channel = post("api/getchannelversion")["Data"][0];
    EXPECT_EQ(channel["onlineversion"].text(), "1.5.0");
    EXPECT_EQ(channel["highestversion"].text(), "1.5.0");
    EXPECT_EQ(channel["heatrenewalpath"].text(), server->url() + "/files/");
    EXPECT_EQ(post("api/getserverurl", {{"datatype", 1}})["Data"].text(), server->url() + "/");
    // Sends a Host header of its own. The body goes out as raw bytes, so it is written
    // form-encoded and its content type is named by hand.
    const auto withHost = [&](const std::string& path, const std::string& body) {
        const auto request =
            http::postBytes(server->url() + "/" + path, body, {},
                            {{"Host", "evil.example:666"}, {"Content-Type", "application/x-www-form-urlencoded"}});
        return Json::parse(await(request).body);
    };
    EXPECT_EQ(withHost("api/getserverurl", "datatype=1")["Data"].text(), server->url() + "/")
        << "the server's own address, whatever the request names";
    EXPECT_EQ(withHost("api/getchannelversion", "")["Data"][0]["heatrenewalpath"].text(), server->url() + "/files/");
    EXPECT_EQ(errorOf(post("api/getnotice")), 8);
    restart(R"({"notices": [{"title": "t", "content": "c"}]})");
    EXPECT_EQ(post("api/getnotice")["Data"][0]["content"].text(), "c");
}

TEST_F(StandInServer, OnEveryAddressRepliesCarryTheOneThatTheConnectionReached) {
    server.reset();
    server.emplace(server::Options{.host = "0.0.0.0", .dataFile = "content/server/server.json"});
    const std::string reached = fmt::format("http://127.0.0.2:{}/", server->port());
    EXPECT_EQ(Json::parse(await(http::post(reached + "api/getserverurl", {{"datatype", 1}})).body)["Data"].text(),
              reached);
}

TEST_F(StandInServer, FilesAreServedWithHeadAndRangeFromOneFolderOnly) {
    // Each digit is its own offset, so a served range can be read off its body.
    files::write(published / "map", "0123456789");
    // The link lies in the published folder but leads to the database outside it.
    std::filesystem::create_symlink(databaseFile, published / "link");
    const std::string base = server->url() + "/files/";
    EXPECT_EQ(await(http::head(base + "map")).contentLength, 10);
    const http::Reply tail = await(http::get(base + "map", {}, {{"Range", "bytes=4-"}}));
    EXPECT_EQ(tail.status, 206);
    EXPECT_EQ(tail.body, "456789");
    // Ends past the file stand for its end.
    for (const auto& [ranges, body] : std::vector<std::pair<const char*, const char*>>{{"bytes=0-99", "0123456789"},
                                                                                       {"bytes=4-99", "456789"},
                                                                                       {"bytes=-20", "0123456789"},
                                                                                       {"bytes=-3", "789"}}) {
        const http::Reply reply = await(http::get(base + "map", {}, {{"Range", ranges}}));
        EXPECT_EQ(reply.status, 206) << ranges;
        EXPECT_EQ(reply.body, body) << ranges;
    }
    // Two ranges come back as parts of one multipart body, each with its own Content-Range. The
    // second is cut to the file: 8-99 becomes 8-9.
    const http::Reply two = await(http::get(base + "map", {}, {{"Range", "bytes=0-1,8-99"}}));
    EXPECT_EQ(two.status, 206);
    EXPECT_THAT(two.body, testing::ContainsRegex("Content-Range: bytes 0-1/10\r\n\r\n01\r\n--"));
    EXPECT_THAT(two.body, testing::ContainsRegex("Content-Range: bytes 8-9/10\r\n\r\n89\r\n--"));
    // Refused are a start at the file's length, a suffix of no bytes, a range repeated, two that
    // overlap on 4 and 5, and five at once although they are apart.
    for (const char* ranges : {"bytes=10-", "bytes=-0", "bytes=0-9,0-9", "bytes=0-5,4-9", "bytes=0-0,1-1,2-2,3-3,4-4"})
        EXPECT_EQ(await(http::get(base + "map", {}, {{"Range", ranges}})).status, 416) << ranges;
    // The first two climb out of the folder with parts of the path percent-encoded, the link leads
    // out of it, and the empty name is the folder itself.
    for (const char* name : {"..%2Fserver.db", "%2E%2E/server.db", "link", "missing", ""})
        EXPECT_EQ(await(http::get(base + name)).status, 404) << name;
}

/// The ports on which this process listens.
std::vector<int> listeningPorts() {
    // Holds the inode numbers of this process's sockets. The tables read below list the whole
    // network namespace, so they need this to pick out the process's own.
    std::set<std::string> sockets;
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // A descriptor may be closed between the listing and this read. The error is then
        // swallowed and the empty target fails the test below.
        const std::string target = std::filesystem::read_symlink(descriptor, error).string();
        // "socket:[12345]" has 14 characters; without the 8 in front and the closing bracket, 5
        // remain: "12345".
        if (target.starts_with("socket:[")) sockets.insert(target.substr(8, target.size() - 9));
    }
    std::vector<int> ports;
    for (const char* table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        // The first line holds the column headings.
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, user, timeouts, inode;
            // The inode is the tenth column, so the nine before it have to be read in order even
            // where they are not used.
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >> timeouts >> inode;
            // State 0A is a listening socket. The local address is written in hexadecimal with the
            // port after the colon: "0100007F:1F90" gives 8080.
            if (state == "0A" && sockets.contains(inode))
                ports.push_back(std::stoi(local.substr(local.find(':') + 1), nullptr, 16));
        }
    }
    return ports;
}

TEST_F(StandInServer, NothingListensButItsOnePort) {
    // Exactly one entry must match, so a second listener fails the test even if it shares the port
    // over IPv6.
    EXPECT_THAT(listeningPorts(), testing::ElementsAre(server->port()));
}

TEST_F(StandInServer, WhatComesWithoutATokenIsBoundedAndOnlyForAccountsThereAre) {
    // The account's id, not its token: the requests below carry no token at all.
    const std::string id = post("login", {{"username", "player"}})["iClientId"].printed();
    const auto record = [&](const std::string& data) {
        return errorOf(post("sdk", {{"ProjectID", "p"},
                                    {"ProjectTimeStamp", 1},
                                    {"ProjectOS", "2000"},
                                    {"ProjectChannel", "c"},
                                    {"ProjectCategory", "04100"},
                                    {"ProjectData", data}}));
    };
    EXPECT_EQ(record(std::string(5000, 'x')), 3);
    EXPECT_EQ(record("fine"), 0);
    const auto archive = [&](const std::string& account) {
        return errorOf(post("savecoverdata", {{"username", account},
                                              {"userdata", "x"},
                                              {"acheivedata", 0},
                                              {"dailytask", ""},
                                              {"playername", "p"},
                                              {"playericon", 0},
                                              {"covertype", 1}}));
    };
    EXPECT_EQ(archive("999999"), 3);
    // All nine copies are answered with 0, but the table keeps five: older ones give way instead
    // of new ones being refused.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(archive(id), 0);
    EXPECT_EQ(server::Database(databaseFile).query("SELECT * FROM discarded_profiles").size(), 5u);
}

// The texts of a record that the profile gives back are bounded together, as its answer escapes them, and a refusal
// names the longest; the account's own profile then fits one answer's charge.
TEST_F(StandInServer, ARecordIsKeptOnlyIfItsAnswerStaysWithinBounds) {
    const std::string token = login();
    // Six bytes each in the answer: alone, 200,000 pass the bound and 100,000 do not.
    const std::string controls(200'000, '\x01'), half(100'000, '\x01');
    // A case names the fields to save and the field that the refusal must name, or null where the
    // record is kept.
    const struct {
        http::Form fields;
        const char* refused;
    } cases[] = {
        {{{"Info", std::string(1'000'000, 'a')}}, nullptr},
        {{{"Info", controls}}, "Info"},
        {{{"Info", "1"}, {"dailytask", controls}}, "dailytask"},
        {{{"Info", "1"}, {"mengxin", controls}}, "mengxin"},
        {{{"Info", "1"}, {"dailysigndata", ",,,,,," + controls}}, "dailysigndata"},
        {{{"Info", half}, {"dailytask", half + '\x01'}}, "dailytask"},
        {{{"Info", ""}}, "Info"},
    };
    for (const auto& each : cases) {
        http::Form form = {{"Token", token}, {"datatype", 0}};
        // Token and datatype are common to the cases, so the fields of the case are added behind
        // them.
        for (const auto& field : each.fields.fields()) form.add(field.name, field.value);
        const Json answer = post("save", form);
        SCOPED_TRACE(each.refused ? each.refused : "kept");
        EXPECT_EQ(errorOf(answer), each.refused ? 3 : 0);
        EXPECT_EQ(answer["Field"].printed(), each.refused ? each.refused : "");
    }
    // The first case stored a million letters, one byte each in the answer, and the refused cases
    // after it must leave that record whole.
    EXPECT_EQ(load(token)["Data"][0]["userdata"].text()->size(), 1'000'000u) << "what was refused replaced nothing";

    // Just inside the bound: 174,000 characters at six bytes are 1,044,000, and 1 << 20 is
    // 1,048,576.
    ASSERT_EQ(errorOf(post("save", {{"Token", token},
                                    {"datatype", 0},
                                    {"Info", std::string(150'000, '\x01')},
                                    {"dailytask", std::string(24'000, '\x01')}})),
              0);
    // The raw body is measured, since parsing would undo the escapes. The 16 KiB on top leave room
    // for the profile's other fields.
    const http::Reply own = await(http::post(server->url() + "/load", {{"Token", token}, {"datatype", 8}}));
    EXPECT_LT(own.body.size(), (1u << 20) + (16u << 10));
}

TEST_F(StandInServer, AnAccountAndTheWholeDatabaseKeepNoMoreThanTheirBounds) {
    restart(R"({"storedBytes": {"account": 50000}})");
    const std::string token = login();
    EXPECT_EQ(errorOf(save(token, std::string(20'000, 'a'))), 0);
    EXPECT_EQ(errorOf(save(token, std::string(60'000, 'a'))), 3);
    EXPECT_EQ(errorOf(save(token, std::string(25'000, 'a'))), 0) << "what was refused left nothing behind";
    EXPECT_EQ(login("bob").size(), 32u) << "another account has bounds of its own";

    const std::int64_t used = server::Database(databaseFile).bytesInUse();
    // Leaves 10,000 bytes above what is in use, and drops the account bound of the first patch.
    // The doubled braces are literal ones to the formatter.
    restart(fmt::format(R"({{"storedBytes": {{"database": {}}}}})", used + 10'000));
    const std::string bob = login("bob");
    EXPECT_EQ(errorOf(save(bob, std::string(20'000, 'b'))), 3);
    EXPECT_EQ(errorOf(save(bob, "small")), 0) << "what fits in the pages there are";
    // Alice's record shrinks from 25,000 letters to a few. The pages this frees let bob's 20,000,
    // refused above, fit under the same bound.
    EXPECT_EQ(errorOf(save(token, "smaller")), 0) << "and in those that a smaller record leaves";
    EXPECT_EQ(errorOf(save(bob, std::string(20'000, 'b'))), 0);
}

TEST_F(StandInServer, RefusesToStartWithoutItsDataOrItsPort) {
    EXPECT_THROW(server::Server({.dataFile = "missing.json"}), std::runtime_error);
    // The fixture's server still holds this port, so a second one cannot listen on it.
    EXPECT_THROW(server::Server({.port = server->port(), .dataFile = "content/server/server.json"}),
                 std::runtime_error);
}

}  // namespace
