// Commands over the loopback server API: optimistic apply, batches of ten, the 5 s
// rhythm and immediate commands, confirmation, rejection undoing newest first, and
// commands the server reports as already executed.
#include "apart/serverapi/CommandManager.h"
#include "apart/serverapi/Promisse.h"
#include "apart/serverapi/ServerApiFixture.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

namespace {

using namespace Nimbra::Network::ServerApi;

// Writes what happens to it into a shared journal.
class JournalCommand : public Command {
public:
    // The journal is held by reference and must outlive the command. The fixture's TearDown
    // destroys the manager before the fixture's own members go.
    JournalCommand(std::vector<std::string>& journal, CommandType type = CommandType::deferred)
        : Command("journal", type)
        , journal_(journal) {}
    void Apply() override { journal_.push_back("apply " + std::to_string(Id())); }
    void UndoAction() override { journal_.push_back("undo " + std::to_string(Id())); }
    void Confirm(const core::Json&, CommandManager&) override {
        journal_.push_back("confirm " + std::to_string(Id()));
    }
    void Correct(const HistoryCorrection&) override {}
    void Fail(CommandExecuteState state) override {
        journal_.push_back("fail " + std::to_string(Id()) + " " + ExecuteStateName(state));
    }

private:
    std::vector<std::string>& journal_;
};

// Joins the manager to the fake server: commands go in through Register, BatchIds reads what was
// sent, Answer replies to it, and the journal shows the effect on the commands in order.
class CommandManagerTest : public serverapi_test::ServerApiFixture {
protected:
    void SetUp() override {
        ServerApiFixture::SetUp();
        // Command ids start at the session's command id + 6: 7 here.
        api->sessionManager().ChangeSessionData(1, "k", 500, 1);
        // The session data must be set first, as the ids are counted from it. Create also comes
        // before the hook, which updates the active manager.
        manager = &CommandManager::Create(*api);
        // Each frame counts as exactly 1/60 s whatever the real time, so 300 frames make the 5 s
        // interval.
        Nimbra::FApplication::Hooks().commandsUpdate = [] { CommandManager::UpdateActive(1.0f / 60); };
    }
    void TearDown() override {
        // The manager was created on the fixture's api, so it goes before the base class takes
        // that down.
        CommandManager::Destroy();
        ServerApiFixture::TearDown();
    }
    // Returns the command ids of the nth message sent, counted from 0, in the order they were
    // packed.
    std::vector<int> BatchIds(size_t n) {
        std::vector<int> ids;
        const core::Json request = Sent(n).Get("request");
        EXPECT_EQ(request.Get("method").AsString(), "command.Execute");
        for (const core::Json& c : request.Get("params").Get("commands").Items())
            ids.push_back(c.Get("id").AsInt());
        return ids;
    }
    // The reply repeats the request id of the nth message, which ties it to that batch. The
    // responce text is inserted as raw JSON and must be valid by itself.
    void Answer(size_t n, const std::string& responce, int code = 0) {
        Deliver(R"({"reqId":)" + std::to_string(Sent(n).Get("request").Get("id").AsInt()) +
                R"(,"status":{"code":)" + std::to_string(code) + R"(},"responce":)" + responce + "}");
    }
    void Register(int count, CommandType type = CommandType::deferred) {
        for (int i = 0; i < count; ++i)
            manager->RegisterCommand(std::make_shared<JournalCommand>(journal, type));
    }

    CommandManager* manager = nullptr;
    std::vector<std::string> journal;
};

TEST_F(CommandManagerTest, CommandsApplyAtOnceAndGoOutTenAtATimeEveryFiveSeconds) {
    Register(12);
    EXPECT_EQ(journal.front(), "apply 7");
    EXPECT_EQ(journal.size(), 12u);
    // These 298 frames make about 4.97 s, and the four after them bring it to about 5.03 s. The
    // two frames of margin on either side keep rounding in the summed time from deciding the test.
    for (int i = 0; i < 60 * 5 - 2; ++i)
        Frame();
    EXPECT_EQ(server->FrameCount(), 0u) << "a deferred command waits for more than 5 s";
    for (int i = 0; i < 4; ++i)
        Frame();
    const std::vector<int> first = BatchIds(0);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first.front(), 7);
    EXPECT_EQ(first.back(), 16);

    std::string statuses = "[";
    // Only 7 to 11 of the ten sent are confirmed, so 12 - 5 = 7 commands remain.
    for (int id = 7; id <= 11; ++id)
        statuses += std::string(id > 7 ? "," : "") + R"({"state":0,"id":)" + std::to_string(id) + "}";
    Answer(0, R"({"status":)" + statuses + "]}");
    EXPECT_EQ(manager->WaitingCount(), 7u);
    EXPECT_EQ(journal.back(), "confirm 11");

    for (int i = 0; i < 60 * 5 + 2; ++i)
        Frame();
    // The unanswered 12 to 16 are sent again, ahead of 17 and 18, which did not fit in the first
    // batch.
    const std::vector<int> second = BatchIds(1);
    ASSERT_EQ(second.size(), 7u);
    EXPECT_EQ(second.front(), 12);
    EXPECT_EQ(second.back(), 18);
}

TEST_F(CommandManagerTest, AnImmediateCommandGoesOutOnTheNextFrame) {
    Register(1, CommandType::immediate);
    Frame();
    EXPECT_EQ(BatchIds(0), std::vector<int>{7});
}

TEST_F(CommandManagerTest, ARejectionConfirmsWhatCameBeforeAndUndoesTheRestNewestFirst) {
    Register(3, CommandType::immediate);
    Frame();
    ASSERT_EQ(BatchIds(0), (std::vector<int>{7, 8, 9}));
    journal.clear();
    // Command 9 is not mentioned in the answer, yet it was applied on top of 8 and must be undone
    // before it. The failing command hears Fail first and is then undone as well.
    Answer(0, R"({"status":[{"state":0,"id":7},{"state":4,"id":8}]})");
    EXPECT_EQ(journal, (std::vector<std::string>{"confirm 7", "fail 8 failed", "undo 9", "undo 8"}));
    EXPECT_EQ(manager->WaitingCount(), 0u);
}

TEST_F(CommandManagerTest, ServerCodesLeaveTheQueueOrUndoIt) {
    Register(2, CommandType::immediate);
    Frame();
    journal.clear();
    // Code 500 keeps both commands waiting, with no confirm and no undo.
    Answer(0, "{}", 500);
    EXPECT_EQ(manager->WaitingCount(), 2u);
    EXPECT_TRUE(journal.empty());

    // The next batch carries 7 and 8 again along with the new 9. Code 102 then undoes all three,
    // newest first, without a Fail entry.
    Register(1, CommandType::immediate);
    Frame();
    ASSERT_EQ(BatchIds(1), (std::vector<int>{7, 8, 9}));
    Answer(1, "{}", 102);
    EXPECT_EQ(journal, (std::vector<std::string>{"apply 9", "undo 9", "undo 8", "undo 7"}));
}

TEST_F(CommandManagerTest, CommandsTheServerAlreadyExecutedLeaveTheQueue) {
    Register(3, CommandType::immediate);
    Frame();
    journal.clear();
    {
        testing_support::ExpectLog expected(core::LogLevel::Error, "8");
        // State 1 with lastId 8 covers 7 and 8: they leave the queue with neither confirm nor
        // undo, since the server has already run them. Command 9 is confirmed in the usual way.
        Answer(0, R"({"status":[{"state":1,"lastId":8},{"state":0,"id":9}]})");
    }
    EXPECT_EQ(journal, std::vector<std::string>{"confirm 9"});
    EXPECT_EQ(manager->WaitingCount(), 0u);
}

TEST_F(CommandManagerTest, ACommandTakesItsIdOnce) {
    auto command = std::make_shared<JournalCommand>(journal);
    manager->RegisterCommand(command);
    // The first registration gave the command its id, so registering the same object again must
    // throw instead of numbering it twice.
    EXPECT_THROW(manager->RegisterCommand(command), std::logic_error);
}

} // namespace

namespace {

using Nimbra::Network::ServerApi::Promisse;

TEST(PromisseTest, CompletionsReachTheirHandlersAndAFailingOneIsReported) {
    std::function<void(int)> succeed;
    std::function<void()> fail;
    auto promise = Promisse<int>::Make("load", succeed, fail);
    std::vector<std::string> seen;
    promise->Then([&](int v) { seen.push_back("ok " + std::to_string(v)); },
                  [&] { throw std::runtime_error("boom"); });
    // The test gives up its own reference before completing, so the two completion functions must
    // still reach the handlers without it.
    promise.reset();
    succeed(4);
    // The handler's exception must not escape from this call; it has to turn up as an "issue"
    // event in the metrics queue.
    fail();
    EXPECT_EQ(seen, std::vector<std::string>{"ok 4"});
    bool reported = false;
    // The queue may hold events of other kinds, so the whole of it is searched and the cast picks
    // out the custom ones.
    for (const auto& e : Nimbra::Statistic::MetricsController::Queued())
        if (auto* custom = dynamic_cast<const Nimbra::Statistic::CustomEvent*>(e.get()))
            reported = reported || custom->Name == "issue";
    EXPECT_TRUE(reported);
}

} // namespace
