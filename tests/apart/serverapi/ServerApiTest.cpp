// The server API over loopback TCP: the request frame, answers matched by id, events
// delivered once and acknowledged, malformed answers, the ping of a quiet line, and
// the session's credentials.
#include "apart/serverapi/ServerApiFixture.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using namespace Nimbra::Network::ServerApi;
using testing_support::ExpectLog;

// The connection stands before a test body runs, but no session does, so a test that needs signed
// requests calls StartSession first.
class ServerApiTest : public serverapi_test::ServerApiFixture {
protected:
    // Puts the session data in place directly, without an exchange with the server. The next
    // request takes requestId as its own id, so by default the first one goes out as 100.
    void StartSession(uint64_t user = 42, uint64_t requestId = 100) {
        api->sessionManager().ChangeSessionData(user, "secret", requestId, 3);
    }
    // Runs frames until frame n exists, as Sent does. The name is copied into a string while the
    // parsed frame, a temporary, is still alive.
    std::string Method(size_t n) { return std::string(Sent(n).Get("request").Get("method").AsString()); }
};

TEST_F(ServerApiTest, ARequestIsOneSignedFrameAndItsAnswerReachesItsCallback) {
    StartSession();
    const uint64_t sign = SessionData::Make(42, "secret", 100, 3).GetSign();
    auto request = api->Execute("game.Count", {RequestParams("count", 3), RequestParams("name", "a&b")});
    std::vector<std::string> answers;
    request->callback.Add([&](Request& r, const ApiResponce& a) {
        answers.push_back(r.method + ":" + std::string(a.data.Get("total").AsString()));
    });
    EXPECT_EQ(server->Frames().size(), 0u) << "sent from the frame's end, not at once";

    ASSERT_TRUE(FramesUntil([&] { return server->FrameCount() == 1; }));
    // The whole text is compared, so the order of the keys counts too. The number 3 travels as the
    // text "3", and the ampersand goes out unescaped.
    EXPECT_EQ(server->Frames()[0],
              "{\"credentials\":{\"userId\":42,\"sig\":" + std::to_string(sign) +
                  ",\"rid\":100},\"request\":{\"method\":\"game.Count\",\"id\":100,\"v\":7,"
                  "\"params\":{\"count\":\"3\",\"name\":\"a&b\"}}}");

    // Id 99 matches no waiting request. The first answer to 100 runs the callback and ends the
    // wait, so the second one, with total 4, finds nobody and leaves the list at one entry.
    Deliver(R"({"reqId":99,"status":{"code":0},"responce":{"total":"9"}})");
    Deliver(R"({"reqId":100,"status":{"code":0},"responce":{"total":"3"}})");
    Deliver(R"({"reqId":100,"status":{"code":0},"responce":{"total":"4"}})");
    EXPECT_EQ(answers, std::vector<std::string>{"game.Count:3"});
    EXPECT_EQ(api->requestManager().WaitingCount(), 0u);
}

TEST_F(ServerApiTest, WithoutASessionRequestsCarryNoUserAndNoSignatureAndIdsFollowTheCounter) {
    api->Execute("a", {});
    StartSession(5, 20);
    api->Execute("b", {});
    api->Execute("c", {});
    // No frame runs between the three calls, so the first request must have taken its credentials
    // when Execute was called: a session started before the sending does not sign it afterwards.
    const core::Json none = Sent(0).Get("credentials");
    EXPECT_EQ(none.Get("userId").AsUInt64(), ~uint64_t{0});
    EXPECT_EQ(none.Get("sig").AsUInt64(), 0u);
    // The session began at 20, so frame 1 carries 19 + 1 = 20 and frame 2 carries 21. The expected
    // signature is made with 0 as its last value although the session was given 3: that value must
    // not enter the signature.
    for (uint64_t n : {1, 2}) {
        const core::Json credentials = Sent(n).Get("credentials");
        EXPECT_EQ(credentials.Get("rid").AsUInt64(), 19 + n);
        EXPECT_EQ(credentials.Get("sig").AsUInt64(), SessionData::Make(5, "secret", 19 + n, 0).GetSign());
    }
    EXPECT_NE(Sent(1).Get("credentials").Get("sig"), Sent(2).Get("credentials").Get("sig"));
    // The top bit stays clear, so the number keeps its value when it is read as a signed 64-bit
    // integer.
    EXPECT_LT(Sent(1).Get("credentials").Get("sig").AsUInt64(), uint64_t{1} << 63);
}

TEST_F(ServerApiTest, EventsRunOnceEachAndTheHighestIdIsAcknowledged) {
    StartSession();
    std::vector<std::string> seen;
    api->eventsManager().RegisterEventHandler(
        "gift", [&](const core::Json& p) { seen.push_back("gift" + std::string(p.Get("n").AsString())); });
    // This handler throws on event 5. The events after it must still run, and 5 must still count
    // as processed.
    api->eventsManager().RegisterEventHandler("bad",
                                              [&](const core::Json&) { throw std::runtime_error("x"); });
    // Event 4 comes after 5 in the same message and still runs, so ids are not held against the
    // highest one met so far within a message. The event without a handler and the entry that is
    // no object are passed over, and the negative reqId needs no status.
    Deliver(R"({"reqId":-5,"events":[{"name":"gift","id":3,"params":{"n":"3"}},{"name":"bad","id":5},)"
            R"({"name":"gift","id":4,"params":{"n":"4"}},{"name":"nobody","id":2},"junk",)"
            R"({"name":"gift","id":-1,"params":{"n":"always"}}]})");
    EXPECT_EQ(seen, (std::vector<std::string>{"gift3", "gift4", "giftalways"}));

    const core::Json ack = Sent(0).Get("request");
    EXPECT_EQ(ack.Get("method").AsString(), "system.eventProcessed");
    EXPECT_EQ(ack.Get("params").Get("processedID").AsString(), "5");

    // Id 4 is not above the acknowledged 5, so it is dropped as a repeat. Id -1 stands outside
    // this count and runs again, which makes 3 + 1 = 4 calls.
    Deliver(R"({"reqId":-1,"events":[{"name":"gift","id":4,"params":{"n":"again"}},)"
            R"({"name":"gift","id":-1,"params":{"n":"always"}}]})");
    EXPECT_EQ(seen.back(), "giftalways");
    EXPECT_EQ(seen.size(), 4u);
    // Requests leave at a frame's end, so a second acknowledgement would need some frames to show
    // up.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(server->FrameCount(), 1u) << "nothing new to acknowledge";
}

TEST_F(ServerApiTest, AMalformedAnswerIsReportedAndTheNextOneStillWorks) {
    StartSession();
    int gifts = 0;
    api->eventsManager().RegisterEventHandler("gift", [&](const core::Json&) { ++gifts; });
    auto request = api->Execute("x", {});
    int answered = 0;
    request->callback.Add([&](Request&, const ApiResponce&) { ++answered; });
    {
        // Two warnings are expected: one for the text that does not parse, one for the answer to
        // request 100 that has no status.
        ExpectLog expected(core::LogLevel::Warning, "Api ProcessIncommingMessage exception", 2);
        server->SendFrame("not json");
        Deliver(R"({"reqId":100,"events":[{"name":"gift","id":1}]})");
    }
    EXPECT_EQ(gifts, 0) << "an answer without its status delivers none of its events";
    // The malformed answer must leave request 100 waiting, otherwise this good answer with the
    // same id would find no callback to run.
    Deliver(R"({"reqId":100,"status":{"code":0}})");
    EXPECT_EQ(answered, 1);
}

TEST_F(ServerApiTest, AQuietLinePingsOnceWhileASessionIsReady) {
    clock.Advance(16);
    Frame();
    Frame();
    EXPECT_EQ(server->FrameCount(), 0u) << "no session, no ping";
    StartSession();
    // The same 16 seconds that passed without effect before the session now bring a ping in the
    // next frame.
    clock.Advance(16);
    Frame();
    EXPECT_EQ(Method(0), "system.Ping");
    // The test sends no answer to the ping, and the further frames must not repeat it.
    for (int i = 0; i < 30; ++i)
        Frame(0.1);
    EXPECT_EQ(server->FrameCount(), 1u);
}

TEST_F(ServerApiTest, ExecuteWhileBrokenReturnsTheSharedFailedRequest) {
    server->CloseClient();
    // The client learns of the closed line some time after the server closes it, so frames run
    // until the connection reports the break.
    ASSERT_TRUE(FramesUntil([&] { return !api->connection().isConnected(); }));
    auto a = api->Execute("x", {});
    a->callback.Add([](Request&, const ApiResponce&) {});
    // Both calls return one shared object, and the second call empties its callbacks. A callback
    // added to a failed request is therefore lost at the next failed call and must not be relied
    // on.
    auto b = api->Execute("y", {});
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->method, "failed");
    EXPECT_TRUE(b->callback.Empty());
}

TEST_F(ServerApiTest, RemoveTwiceFails) {
    // The fixture still holds api, so the second call below reaches an object that is removed but
    // not yet destroyed.
    api->Remove();
    EXPECT_EQ(ServerAPI::instance(), nullptr);
    EXPECT_THROW(api->Remove(), std::logic_error);
}

// Records the state changes together with the user they carry, so a test can check both the
// outcome and that it was announced once.
class SessionTest : public ServerApiTest {
protected:
    void SetUp() override {
        ServerApiTest::SetUp();
        // The handler writes into a member of this class. The fixture's TearDown drops api before
        // that member is destroyed, an order to keep.
        api->sessionManager().stateChanged.Add(
            [this](SessionState state, const SessionData& data) { states.emplace_back(state, data.userID); });
    }
    std::vector<std::pair<SessionState, uint64_t>> states;
};

TEST_F(SessionTest, AnAnonymousSessionStartsWithTheDeviceAndBecomesReady) {
    api->sessionManager().StartNewSession_Anonimus();
    const core::Json params = Sent(0).Get("request").Get("params");
    std::vector<std::string> keys;
    for (const auto& m : params.Members())
        keys.push_back(m.key + "=" + std::string(m.value.AsString()));
    // The list is compared in order, so moving a parameter within the request fails here as well.
    EXPECT_EQ(keys, (std::vector<std::string>{"deviceID=device-1", "method=0", "engineVersion=1.2.3",
                                              "platform=android", "protocol=7"}));
    // The id is read back from the sent frame, because an answer with another id would not reach
    // the session's request.
    const int rid = Sent(0).Get("request").Get("id").AsInt();
    Deliver(
        R"({"reqId":)" + std::to_string(rid) +
        R"(,"status":{"code":0},"responce":{"serverTime":5000,"userID":77,"secureCode":"k","requestID":10,"commandID":4}})");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0], std::make_pair(SessionState::ready, uint64_t{77}));
    EXPECT_TRUE(api->sessionManager().sessionDataReady());
    EXPECT_EQ(api->sessionManager().currentSessionData().requestID, 10u);
}

TEST_F(SessionTest, ContinuingSignsTheCheckCodeAndFailuresPickTheirState) {
    struct Case {
        int code;
        SessionState state;
    };
    // Code 0 comes last because it leaves user 9 signed in. The failing codes leave no user
    // behind, so each round starts without one.
    for (const Case c : {Case{22, SessionState::invalid}, Case{21, SessionState::invalid},
                         Case{403, SessionState::serverStoped}, Case{405, SessionState::serverStarting},
                         Case{20, SessionState::needUpdate}, Case{500, SessionState::updateFailed},
                         Case{0, SessionState::updated}}) {
        states.clear();
        // The server's frames add up over the rounds, so indexes count from here: the check code
        // request is first and the continuing one first + 1, which makes 0 and 1 in the first
        // round.
        const size_t first = server->FrameCount();
        api->sessionManager().ContinueSession(SessionData::Make(9, "stored", 1, 1));
        const core::Json check = Sent(first).Get("request");
        ASSERT_EQ(check.Get("method").AsString(), "system.GetSessionCheckCode");
        Deliver(R"({"reqId":)" + std::to_string(check.Get("id").AsInt()) +
                R"(,"status":{"code":0},"responce":{"requestTime":"31","requestCode":"8"}})");
        const core::Json cont = Sent(first + 1).Get("request");
        ASSERT_EQ(cont.Get("method").AsString(), "system.ContinueSession");
        // The stored request id 1 gives way to the server's requestCode 8 before signing, while
        // user, secret and command id stay as stored. The requestTime goes back unchanged.
        EXPECT_EQ(cont.Get("params").Get("authCode").AsString(),
                  std::to_string(SessionData::Make(9, "stored", 8, 1).GetSign()));
        EXPECT_EQ(cont.Get("params").Get("requestTime").AsString(), "31");
        // The failing answers carry a requestID and a commandID too, yet the checks below want a
        // session from code 0 alone.
        Deliver(R"({"reqId":)" + std::to_string(cont.Get("id").AsInt()) + R"(,"status":{"code":)" +
                std::to_string(c.code) + R"(},"responce":{"serverTime":1,"requestID":50,"commandID":6}})");
        ASSERT_EQ(states.size(), 1u) << c.code;
        EXPECT_EQ(states[0].first, c.state) << c.code;
        const SessionData& current = api->sessionManager().currentSessionData();
        if (c.code == 0) {
            EXPECT_EQ(current.userID, 9u);
            EXPECT_EQ(current.requestID, 50u);
        } else {
            EXPECT_EQ(current.userID, ~uint64_t{0}) << c.code;
        }
        // A refused session and a continued one both leave nothing to continue. For the other
        // codes the test makes no claim about the stored session.
        if (c.state == SessionState::invalid || c.state == SessionState::updated) {
            EXPECT_EQ(api->sessionManager().sessionToContinue().userID, ~uint64_t{0});
        }
    }
}

} // namespace
