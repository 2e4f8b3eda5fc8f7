/*
 * Sends requests to small local servers with scripted answers and checks what the callbacks and
 * request objects report, then tests the JSON reader on its own. Replies and download results
 * arrive only through http::pump(), so a test starts a request, pumps, and then looks. A download
 * asks for the length with a HEAD request first and fetches with GET after it, and its callback
 * gets an empty text on success.
 */
#include <gmock/gmock.h>

#include "engine/assets/Files.h"
#include "engine/http/Download.h"
#include "engine/http/Http.h"
#include "engine/http/Json.h"
#include "engine/http/Request.h"
#include "engine/storage/DataFolder.h"
#include "support/ExpectedErrors.h"
#include "support/OddServer.h"
#include "support/Waits.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

TEST(Http, RepliesComeAtTheNextPumpInOrderUnlessHeld) {
    const OddServer server([](const std::string&) { return OddServer::ok("fine"); });
    std::string heard;
    {
        // Replies to addresses with /b wait while this object lives; the pump after the block
        // delivers the one held back.
        const http::HeldReplies held("/b");
        for (const std::string name : {"a", "b", "c"})
            http::post(server.url() + "/" + name, {{"z", "果 &"}, {"a", 1}},
                       [&heard, name](const http::Reply& reply) { heard += name + ":" + reply.body + " "; });
        EXPECT_EQ(heard, "");
        http::pump();
        EXPECT_EQ(heard, "a:fine c:fine ");
    }
    http::pump();
    EXPECT_EQ(heard, "a:fine c:fine b:fine ");
    // Fields go out in the order given, not sorted, with the space as %20 and the ampersand inside
    // a value as %26.
    EXPECT_THAT(server.requests().at(0), testing::EndsWith("\r\n\r\nz=%E6%9E%9C%20%26&a=1"));
}

TEST(Http, FailuresAreReportedAndSilenceHoldsNothingUp) {
    const OddServer silent([](const std::string&) { return ""; });
    const OddServer broken([](const std::string&) { return "HTTP/1.1 500 No\r\nContent-Length: 0\r\n\r\n"; });
    for (const std::string& url : {broken.url(), std::string("login"), std::string("file:///etc/passwd")}) {
        const http::Request request = http::get(url);
        http::pump();
        EXPECT_TRUE(request.isDone() && !request.reply().ok()) << url;
    }
    http::setLockstep(true, 20ms);
    const ExpectedErrors log;
    const http::Request waiting = http::get(silent.url());
    http::pump();
    EXPECT_FALSE(waiting.isDone());
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr(silent.url() + " gave no reply within 20 ms")))
        << "a run that stops waiting says so, as it may no longer repeat";

    http::setOffline(true);
    const http::Request unsent = http::get(broken.url());
    http::pump();
    EXPECT_TRUE(unsent.isDone());
    // The one request is that of the loop above: offline, a request ends as done without reaching
    // the server.
    EXPECT_EQ(broken.requests().size(), 1u);
}

TEST(Http, InLockstepADownloadFromASilentServerFailsAtTheFirstPump) {
    const OddServer silent([](const std::string&) { return ""; });
    http::setLockstep(true, 20ms);
    std::string error = "never ended";
    // The download's own limit of 100 ms is longer than the lockstep wait of 20 ms, yet a single
    // pump has to bring its end.
    http::Download(silent.url(), dataFolder::path() / "file", [&](const std::string& given) { error = given; }, 100ms);
    http::pump();
    EXPECT_THAT(error, HasSubstr("no data"));
}

TEST(Http, ADownloadSucceedsOnlyWithTheWholeFile) {
    const std::string partial = "HTTP/1.1 206 Part\r\nContent-Length: 6\r\n\r\n456789";
    const std::string head = OddServer::ok("", 10), whole = OddServer::ok("0123456789");
    const std::string missing = "HTTP/1.1 404 No\r\nContent-Length: 4\r\n\r\nnope";
    const struct {
        std::string before, head, get, after, error;
    } cases[] = {
        {"0123", head, partial, "0123456789", ""},
        {"xxxx", head, whole, "0123456789", ""},
        {"far too long a file", head, whole, "0123456789", ""},
        {"0123456789", head, missing, "0123456789", ""},
        {"", head, OddServer::ok("0123", 10), "0123", "partial"},
        {"", head, OddServer::ok("0123"), "0123", "4 of 10"},
        {"0123", head, missing, "0123", "404"},
        {"0123", missing, whole, "0123", "404"},
        {"0123", "HTTP/1.1 200 OK\r\n\r\n", whole, "0123", "no length"},
        {"0123", head, "", "0123", "no data"},
    };
    const auto file = dataFolder::path() / "file";
    for (const auto& each : cases) {
        SCOPED_TRACE(each.before + " " + each.error);
        // Only HEAD begins with an H among the two methods used.
        const OddServer server([&](const std::string& request) { return request[0] == 'H' ? each.head : each.get; });
        files::write(file, each.before);
        std::string error = "never ended";
        http::Download(
            server.url(), file, [&](const std::string& given) { error = given; }, each.get.empty() ? 50ms : 8s);
        pumpUntilIdle("the download's end");
        // Needed beside the next check, as every text contains the empty one and an unexpected
        // error would pass there.
        EXPECT_EQ(error.empty(), each.error.empty());
        EXPECT_THAT(error, HasSubstr(each.error));
        EXPECT_EQ(files::read(file), each.after);
        if (each.get == partial) {
            EXPECT_THAT(server.requests().at(1), HasSubstr("Range: bytes=4-\r\n"));
        }
    }
}

TEST(Http, ADownloadLongerThanItMayBeIsRefusedBeforeAByteIsWritten) {
    // The length announced is 10 GiB, more than 32 bits can hold.
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 10737418240\r\n\r\n";
    const OddServer server([&](const std::string& request) { return request[0] == 'H' ? head : OddServer::ok("x"); });
    const auto file = dataFolder::path() / "bundle";
    std::string error = "never ended";
    http::Download(server.url(), file, [&](const std::string& given) { error = given; });
    pumpUntilIdle("the download's end");
    EXPECT_THAT(error, HasSubstr("more than"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(server.requests().size(), 1u) << "nothing but the question of its length";
}

TEST(Json, KeepsTypesApartAndToleratesWhatIsMissing) {
    const Json value = Json::parse(R"({"i": 4294967297, "d": 6.0, "t": "6", "n": null, "list": [{"k": true}]})");
    // This is 2³² + 1, which would come out as 1 if it were cut to 32 bits.
    EXPECT_EQ(value["i"].integer(), 4294967297);
    EXPECT_EQ(value["d"].number(), 6);
    // No conversion between types: 6.0 is no integer, nor is the text "6", and a number is no
    // text.
    EXPECT_FALSE(value["d"].integer() || value["t"].integer() || value["i"].text());
    EXPECT_TRUE(value.has("n") && value["n"].isNull());
    EXPECT_EQ(value["list"][0]["k"].boolean(), true);
    // A lookup past the end, by key in a null or at a negative index gives null, so chains need no
    // checks between steps.
    EXPECT_TRUE(value["list"][1]["k"][-1].isNull());
    EXPECT_TRUE(value.items().empty());
    const Json repeated = Json::parse(R"({"b": 1, "a": 2, "b": 3})");
    EXPECT_EQ(repeated.keys(), List<std::string>({"a", "b"})) << "keys in order, once each";
    // Of a repeated key the last value counts.
    EXPECT_EQ(repeated["b"].integer(), 3);
    for (const std::string& rubbish :
         {std::string(), std::string("{"), std::string(9999, '[') + std::string(9999, ']')})
        EXPECT_TRUE(Json::parse(rubbish).isNull());
}

TEST(Json, RefusesTooDeepAValueAtTheLimitAndReadsOneJustAbove) {
    const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
    EXPECT_FALSE(Json::parse(nested(64)).isNull());
    // The limit is 64 levels, and the 65th makes the whole text null, also when it sits inside an
    // object as below.
    EXPECT_TRUE(Json::parse(nested(65)).isNull());
    EXPECT_TRUE(Json::parse("{\"a\": " + nested(65) + "}").isNull());
    // Sixteen megabytes of nesting, refused without building it; an unfinished one too.
    EXPECT_TRUE(Json::parse(std::string(16 << 20, '[')).isNull());
}

}  // namespace
