// The HTTP command API against a loopback HTTP server: one request at a time in
// order, the signed address, the server clock, failures and unreadable answers that
// still let the queue move on, authorisation answers and the event order.
#include "apart/serverapi/ApiRequest.h"
#include "framework/json/JsonFacade.h"
#include "framework/net/Request.h"
#include "services/LoopbackServer.h"
#include "services/ServicesFixture.h"
#include "services/remote/CurlWebRequest.h"
#include "support/LogGuard.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace Nimbra::Net;
using services_test::LoopbackServer;

// The API settings are static, and the authorisation test overwrites the account, so SetUp writes
// them afresh before each test.
class ApiRequestTest : public services_test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        WebRequests::SetFactory(Nimbra::Remote::CurlWebRequest::Factory({2000, 64 * 1024}));
        // The queue advances from the application's frame hook. A test therefore has to run
        // frames, as FramesUntil does, before an answer can arrive.
        Nimbra::FApplication::Hooks().requestManagerUpdate = [] { RequestManager::Update(); };
        ApiSettings::apiPath = "api";
        ApiSettings::secretkey = 1234;
        ApiSettings::clientId = 55;
    }
    // The slash ends the server part, so that joining it with the path "api" gives "/api". Call it
    // again for each new server, since the port may differ.
    void Serve(const LoopbackServer& server) { ApiSettings::apiServer = server.Address() + "/"; }
};

TEST_F(ApiRequestTest, RequestsRunOneAtATimeInOrderWithSignedAddresses) {
    LoopbackServer server(200, R"({"result":{"v":1}})");
    Serve(server);
    std::vector<std::string> answered;
    // All three are queued before a frame runs, so one is in progress and two wait. A null
    // response would be recorded as "-" and fail the comparison below.
    for (const char* name : {"one", "two", "three"})
        ApiRequest::Execute(
            name, [&answered](const ApiResponse* r) { answered.push_back(r ? r->requestMethod : "-"); },
            {QueryParam("text", "a b&c"), QueryParam("n", 17)});
    EXPECT_TRUE(ApiRequest::InProgress());
    EXPECT_EQ(ApiRequest::QueuedCount(), 2u);
    ASSERT_TRUE(FramesUntil([&] { return answered.size() == 3; }));
    EXPECT_EQ(answered, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(ApiRequest::InProgress());

    const std::vector<std::string> paths = server.Paths();
    ASSERT_EQ(paths.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const std::string name = std::vector<std::string>{"one", "two", "three"}[static_cast<size_t>(i)];
        // The space and the ampersand in the text must be escaped, or "c" would be read as a
        // parameter of its own. The reqid values 0, 1 and 2 need a counter that starts at 0 for
        // this test, and the signature is made from the command name, the secret and that same id.
        EXPECT_EQ(paths[static_cast<size_t>(i)],
                  "/api?cmd=" + name + "&text=a%20b%26c&n=17&client=55&reqid=" + std::to_string(i) +
                      "&sig=" + std::to_string(ApiSettings::Sign(name, 1234, i)));
    }
    EXPECT_NE(ApiSettings::Sign("one", 1234, 0), ApiSettings::Sign("one", 1235, 0));
    EXPECT_NE(ApiSettings::Sign("one", 1234, 0), ApiSettings::Sign("one", 1234, 1));
}

TEST_F(ApiRequestTest, TheServerClockOnlyMovesForward) {
    const int32_t now = Nimbra::FApplication::Time().ServerTime();
    // The first answer lies 100 s in the past and the second 500 s ahead. The timestamp is sent as
    // quoted text, so it must be accepted in that form too. The request has to finish inside the
    // loop body, because its server is destroyed there.
    for (int32_t ts : {now - 100, now + 500}) {
        LoopbackServer server(200, R"({"result":{},"srv":{"ts":")" + std::to_string(ts) + R"("}})");
        Serve(server);
        bool done = false;
        ApiRequest::Execute("t", [&](const ApiResponse* r) { done = r != nullptr; });
        ASSERT_TRUE(FramesUntil([&] { return done; }));
    }
    EXPECT_GE(Nimbra::FApplication::Time().ServerTime(), now + 500);
    // The ten seconds of room allow for the time that passes while the frames run.
    EXPECT_LT(Nimbra::FApplication::Time().ServerTime(), now + 510);
}

TEST_F(ApiRequestTest, FailedAndUnreadableAnswersGiveNoResponseAndTheQueueMovesOn) {
    struct Case {
        int status;
        std::string body;
        bool logged;
    };
    // A failed status gives no response and expects no parse error, even with a readable body. A
    // result that is a number, or a body that is not JSON, arrives with status 200 and must be
    // logged as an error.
    for (const Case& c : {Case{500, "{}", false}, Case{200, R"({"result":5,"key":98765})", true},
                          Case{200, "garbage", true}}) {
        LoopbackServer server(c.status, c.body);
        Serve(server);
        std::vector<bool> got;
        // The expectation is created only for the cases that log, and it stays in force until the
        // end of the loop body.
        std::optional<testing_support::ExpectLog> expected;
        if (c.logged) expected.emplace(core::LogLevel::Error, "Парсинг не удался");
        std::string logged;
        const core::Token token =
            core::Log::Lines().Connect([&](core::LogLevel, std::string_view line) { logged += line; });
        // The second request shows that the queue went on after the first one failed.
        for (int i = 0; i < 2; ++i)
            ApiRequest::Execute("f", [&](const ApiResponse* r) { got.push_back(r != nullptr); });
        ASSERT_TRUE(FramesUntil([&] { return got.size() == 2; })) << c.body;
        // The listener writes into a string local to this pass of the loop, so it must be
        // disconnected before that string goes away.
        core::Log::Lines().Disconnect(token);
        EXPECT_EQ(got, (std::vector<bool>{false, false})) << c.body;
        EXPECT_EQ(logged.find("98765"), std::string::npos) << "the key is never logged";
    }
}

TEST_F(ApiRequestTest, AuthorizationAnswersStoreTheAccountOnlyOnSuccess) {
    auto answer = [](const std::string& json) {
        return ApiResponse(Nimbra::DataProcess::Json::Parse(json), json, "auth", core::Json());
    };
    // This answer carries an account and a key but has result 3, so neither may be stored. The
    // checks below still find 55 and 1234 from SetUp.
    EXPECT_EQ(ApiSettings::ProcessAuthorizationAnswer(answer(R"({"res":3,"accid":1,"key":2})")),
              AuthorizationResult::notAllowed);
    EXPECT_EQ(ApiSettings::ProcessAuthorizationAnswer(answer(R"({"res":7})")), AuthorizationResult::failed);
    EXPECT_EQ(ApiSettings::clientId, 55u);
    EXPECT_EQ(ApiSettings::secretkey, 1234u);
    // Numbers may come as text or as plain numbers: "0" and "900" are quoted here, 77 is not.
    EXPECT_EQ(ApiSettings::ProcessAuthorizationAnswer(answer(R"({"res":"0","accid":"900","key":77})")),
              AuthorizationResult::ok);
    EXPECT_EQ(ApiSettings::clientId, 900u);
    EXPECT_EQ(ApiSettings::secretkey, 77u);
    EXPECT_THROW(ApiSettings::ProcessAuthorizationAnswer(answer(R"({"res":"x"})")), std::invalid_argument);
    // A successful result without a key is refused with an exception, just like a result that is
    // not a number.
    EXPECT_THROW(ApiSettings::ProcessAuthorizationAnswer(answer(R"({"res":0,"accid":1})")),
                 std::invalid_argument);
}

TEST_F(ApiRequestTest, EventsSortByTheirOrderThoseWithoutOneFirst) {
    std::vector<core::Json> events = {Nimbra::DataProcess::Json::Parse(R"({"exord":2,"n":"a"})"),
                                      Nimbra::DataProcess::Json::Parse(R"({"n":"b"})"),
                                      Nimbra::DataProcess::Json::Parse(R"({"exord":1,"n":"c"})")};
    // The event without exord comes first, then 1, then 2, which gives b, c, a. The stable sort
    // keeps events that compare equal in the order they arrived.
    std::stable_sort(events.begin(), events.end(), EventOrderComparer::comparer);
    std::string order;
    for (const core::Json& e : events)
        order += e.Get("n").AsString();
    EXPECT_EQ(order, "bca");
}

// A string value that happens to be "key" stays, while number, text and nested values under that
// name are replaced. The escaped quote in s\"x must not end the value early, and the spaces around
// the colon are dropped.
TEST(RedactSecretsTest, HidesKeyValuesOnly) {
    EXPECT_EQ(RedactSecrets(R"({"key":123,"a":"key","b":{"key" : "s\"x"}})"),
              R"({"key":"***","a":"key","b":{"key":"***"}})");
}

} // namespace
