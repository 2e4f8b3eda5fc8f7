/*
 * Drives a test server through its account requests: texting and checking phone codes, binding a
 * number, logging in and redeeming gift codes. A login gives the token that names the player in
 * later requests; a number must be sent a code and have it checked before it can be looked up or
 * bound. Time limits are tested by moving the clock, not by waiting.
 */
#include <gmock/gmock.h>

#include "server/ServerFixture.h"

namespace {

constexpr const char* number = "13800138000";

class Account : public ServerFixture {
protected:
    // Fixes the texted code, so that the tests can type it. A later restart with another patch, as
    // in the test of new accounts, starts the server anew.
    Account() { restart(R"({"sms": {"code": "246810"}})"); }

    std::string sendCode(const std::string& phone = number) {
        return post("user/sendVcode", {{"username", phone}})["state"].text().value_or("");
    }
    std::string checkCode(const std::string& code, const std::string& phone = number, const std::string& token = "") {
        return post("user/checkVcode", {{"username", phone}, {"vcode", code}, {"Token", token}})["state"]
            .text()
            .value_or("");
    }
    // Answers 3 while no code for the number has lately been checked, 8 when one has but no
    // account holds the number, and 0 when an account does.
    int phoneUser(const std::string& phone = number) {
        return errorOf(post("phoneuser", {{"phone", phone}, {"channel", "a1471"}}));
    }
    int bind(const std::string& token, const std::string& phone = number) {
        return errorOf(post("bindingphone", {{"phone", phone}, {"Token", token}, {"channel", "a1471"}}));
    }
    Json redeem(const std::string& token, const std::string& code) {
        return post("checkcdk", {{"Token", token}, {"channel", "a1471"}, {"info", code}});
    }
};

// A number needs eleven digits: ten, or ten and a letter, give 02. A second request after 30
// seconds gives 01. One wrong try leaves the code good, the right one uses it up, and after five
// minutes an untouched code is refused with the same 03.
TEST_F(Account, ACodeIsSentOnceAMinuteAndTakenOnceWithinItsLife) {
    EXPECT_EQ(sendCode("1380013800"), "02");
    EXPECT_EQ(sendCode("1380013800a"), "02");
    const Json sent = post("user/sendVcode", {{"username", number}});
    EXPECT_EQ(sent["state"].text(), "00");
    EXPECT_THAT(sent["sms"].text().value_or(""), testing::HasSubstr("246810"));
    wallclock::jump(30);
    EXPECT_EQ(sendCode(), "01");
    EXPECT_EQ(checkCode("000000"), "03");
    EXPECT_EQ(checkCode("246810"), "00");
    EXPECT_EQ(checkCode("246810"), "03");

    EXPECT_EQ(sendCode("13900139000"), "00");
    wallclock::jump(5 * 60);
    EXPECT_EQ(checkCode("246810", "13900139000"), "03");
}

TEST_F(Account, FiveMissesVoidACode) {
    sendCode();
    for (int miss = 0; miss < 5; ++miss) EXPECT_EQ(checkCode("111111"), "03");
    EXPECT_EQ(checkCode("246810"), "03");
}

TEST_F(Account, OnlyANumberWhoseCodeWasJustTakenIsLookedUpOrBoundAndABindingSpendsIt) {
    const std::string alice = login("alice"), bob = login("bob");
    EXPECT_EQ(phoneUser(), 3);
    EXPECT_EQ(bind(alice), 3);
    sendCode();
    EXPECT_EQ(phoneUser(), 3);
    checkCode("246810", number, alice);
    EXPECT_EQ(phoneUser(), 8);
    const Json bound = post("bindingphone", {{"phone", number}, {"Token", alice}, {"channel", "a1471"}});
    EXPECT_EQ(errorOf(bound), 0);
    EXPECT_EQ(bound["Phone"].text(), number);
    EXPECT_EQ(bind(alice), 3);  // spent
    EXPECT_EQ(post("load", {{"Token", alice}, {"datatype", 8}})["Data"][0]["phone"].text(), number);

    // Past the minute between codes, so that the same number can be sent another. Bob then proves
    // he holds the phone, yet cannot take a number bound to alice.
    wallclock::jump(61);
    sendCode();
    checkCode("246810", number, bob);
    EXPECT_EQ(phoneUser(), 0);
    EXPECT_EQ(bind(bob), 3);  // alice's number
    EXPECT_EQ(bind("nonsense"), 6);
    wallclock::jump(10 * 60);
    EXPECT_EQ(phoneUser(), 3);
}

TEST_F(Account, ANumberIsBoundOnlyToTheAccountThatTookItsCode) {
    const std::string owner = login("owner"), thief = login("thief");
    sendCode();
    ASSERT_EQ(checkCode("246810", number, owner), "00");
    EXPECT_EQ(phoneUser(), 8);
    // The refusal must not use up the checked code, or the owner's own binding on the next line
    // would fail too.
    EXPECT_EQ(bind(thief), 3);
    EXPECT_EQ(bind(owner), 0);

    const std::string other = "13900139000";
    sendCode(other);
    ASSERT_EQ(checkCode("246810", other), "00") << "the service answers a check without a token";
    // A check made without a token names no account, so nobody can bind on the strength of it, not
    // even a player who is logged in.
    EXPECT_EQ(bind(owner, other), 3);
    EXPECT_EQ(bind(thief, other), 3);
}

TEST_F(Account, AnAddressMakesABurstOfAccountsAndThenOneEachFewSeconds) {
    restart(R"({"newAccounts": {"burst": 3, "seconds": 10}})");
    const auto loginError = [&](const std::string& name) { return errorOf(post("login", {{"username", name}})); };
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(loginError(name), 0) << name;
    EXPECT_EQ(loginError("d"), 99);
    EXPECT_EQ(loginError("a"), 0) << "an account there is logs in at any pace";
    wallclock::jump(10);
    EXPECT_EQ(loginError("d"), 0);
    EXPECT_EQ(loginError("e"), 99);
    // An hour at one account per 10 seconds would allow 360, but the allowance is capped at the
    // burst of 3.
    wallclock::jump(3600);
    for (const char* name : {"e", "f", "g"}) EXPECT_EQ(loginError(name), 0) << "a burst again, no more";
    EXPECT_EQ(loginError("h"), 99);
    wallclock::jump(-86400);
    EXPECT_EQ(loginError("h"), 99);
    wallclock::jump(10);
    EXPECT_EQ(loginError("h"), 0) << "a clock set back holds the address up no longer than the burst takes";
}

TEST_F(Account, ACodeIsRedeemedOncePerPlayerAndAOnceInAllCodeOnceAtAll) {
    const std::string alice = login("alice"), bob = login("bob");
    const Json first = redeem(alice, "  guoxiang ");
    EXPECT_EQ(errorOf(first), 0);
    EXPECT_EQ(first["Data"].text(), "1001_500,1008_5");
    // The order of the rows matters, as each builds on the ones before. Spaces and case are
    // ignored; 1 means no such code, 2 that this player has had it, and 3 that another player took
    // a code meant for one. Alice gets 2 for ZAOAN, not 3, because she is the one who took it.
    for (const auto& [token, code, error] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {alice, "GUOXIANG", "2"},
             {bob, "GuoXiang", ""},
             {alice, "nope", "1"},
             {alice, "", "1"},
             {alice, "zaoan", ""},
             {bob, "ZAOAN", "3"},
             {alice, "ZAOAN", "2"},
         }) {
        const Json reply = redeem(token, code);
        if (error.empty())
            EXPECT_EQ(errorOf(reply), 0) << code;
        else
            EXPECT_EQ(reply["Error"].text(), error) << code;
    }
    EXPECT_EQ(errorOf(redeem("nonsense", "GUOXIANG")), 6);
}

}  // namespace
