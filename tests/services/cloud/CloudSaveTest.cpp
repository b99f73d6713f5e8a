/*
 * Checks writing a save through the cloud provider, first against saved games kept in a local
 * folder and then against a scripted client that answers with chosen statuses. A test asks the
 * provider for a write request, executes it with a success and a failure callback, and looks at
 * what reached the slot. The provider has one write open at a time, so a request must finish
 * before the next is given out. The local client answers over later frames, the scripted one
 * inside the call.
 */
#include "services/ServicesFixture.h"
#include "services/cloud/LocalSavedGames.h"
#include "services/cloud/PlatformCloudSaveProvider.h"
#include "support/LogGuard.h"

using namespace Nimbra::CloudSave;

namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class CloudSaveTest : public services_test::ServicesFixture {
protected:
    // Shared with the provider, so the tests can sign in and read slots behind its back.
    core::Ref<LocalSavedGames> games;
    std::unique_ptr<PlatformCloudSaveProvider> provider;
    void SetUp() override {
        ServicesFixture::SetUp();
        games = core::Make<LocalSavedGames>(root / "data" / LocalSavedGames::kFolderName);
        provider =
            std::make_unique<PlatformCloudSaveProvider>(games, std::make_unique<AutoConflictResolver>());
    }
    SaveRequestParams Params(std::string_view text, int32_t seconds) {
        return SaveRequestParams(Bytes(text), "progress00.sav", seconds, CloudLoadType::Silent);
    }
};

TEST_F(CloudSaveTest, SignedInWriteFillsTheSlotOneRequestAtATime) {
    EXPECT_FALSE(provider->IsReadyToSave()) << "signed out by default";
    ASSERT_TRUE(games->SignIn());
    // A second object over the same folder sees the sign-in, so it is stored on disk and not only
    // in memory.
    EXPECT_TRUE(core::Make<LocalSavedGames>(root / "data/cloud")->IsSignedIn()) << "the sign-in is kept";
    ASSERT_TRUE(provider->IsReadyToSave());
    auto request = provider->CreateWriteRequest(Params("plain bytes", 120));
    ASSERT_TRUE(request);
    int successes = 0;
    request->Execute([&] { ++successes; }, [](CloudStorageFailureReason) { FAIL(); });
    // While a write runs the provider returns an empty request, so callers must test the result
    // before they execute it.
    EXPECT_FALSE(provider->CreateWriteRequest(Params("x", 1))) << "one write at a time";
    request = nullptr; // the request keeps itself alive while it runs
    EXPECT_TRUE(FramesUntil([&] { return successes == 1; }));
    EXPECT_EQ(games->ReadSlot("progress00.sav"), Bytes("plain bytes"));
    // The description joins the device name and the played seconds: "Desktop" and 120 give
    // "Desktop:120".
    EXPECT_EQ(ReadText(root / "data/cloud/progress00.sav.meta.json"),
              R"({"played":120,"description":"Desktop:120"})");
    // The next request is asked for a frame after the success was reported.
    Frame();
    auto next = provider->CreateWriteRequest(Params("x", 130));
    EXPECT_TRUE(next);
}

TEST_F(CloudSaveTest, SignedOutWriteNeedsAuthorization) {
    // Being signed out does not stop a request from being created; the refusal comes through the
    // failure callback once it is executed.
    auto request = provider->CreateWriteRequest(Params("x", 5));
    std::vector<CloudStorageFailureReason> errors;
    request->Execute([] { FAIL(); }, [&](CloudStorageFailureReason r) { errors.push_back(r); });
    Frame();
    EXPECT_EQ(errors, (std::vector<CloudStorageFailureReason>{CloudStorageFailureReason::NeedAuthorization}));
    // A failed request counts as completed too, and that is what frees the provider for the next
    // one.
    EXPECT_TRUE(request->IsComplited());
    EXPECT_TRUE(provider->CreateWriteRequest(Params("x", 5))) << "the next request is accepted";
}

// Answers at once with a chosen status, and reports a slot with the given play time.
class ScriptedClient : public ISaveGamesClient {
public:
    bool IsSignedIn() const override { return true; }
    void Authenticate(SignInAnswer) override {}
    std::string DeviceName() const override { return "Phone"; }
    void Open(const std::string& slot, DataSource, ConflictPolicy policy, Answer answer) override {
        opens.push_back(policy);
        // The answer is called before Open returns, so a whole write finishes inside Execute and
        // the test needs no frames. The slot name is echoed back with the scripted play time.
        answer(openStatus, SlotMetadata{slot, slotSeconds, "other"});
    }
    void Commit(const SlotMetadata& m, const MetadataUpdate& u, std::vector<uint8_t>,
                Answer answer) override {
        ++commits;
        // Kept so that the test can check the text the provider made from DeviceName and the play
        // time.
        descriptions.push_back(u.description);
        answer(kStatusSuccess, m);
    }
    int openStatus = kStatusSuccess;
    double slotSeconds = 0;
    int commits = 0;
    std::vector<ConflictPolicy> opens;
    std::vector<std::string> descriptions;
};

TEST_F(CloudSaveTest, ServiceStatusesAndConflicts) {
    struct Case {
        int status;
        double slotSeconds;
        bool success;
        CloudStorageFailureReason reason;
        int commits;
    };
    // A failed open must end without a commit, and its status picks the reason; -7, which matches
    // no case of its own, becomes the general Failed. Both successful cases commit once, even
    // where the slot's 500.9 s exceed the 50 s of the request.
    const Case cases[] = {
        {kStatusTimeout, 0, false, CloudStorageFailureReason::NetworkFailed, 0},
        {kStatusAuthFailed, 0, false, CloudStorageFailureReason::NeedAuthorization, 0},
        {-7, 0, false, CloudStorageFailureReason::Failed, 0},
        {kStatusSuccess, 50, true, {}, 1},    // the slot holds our version
        {kStatusSuccess, 500.9, true, {}, 1}, // another device played longer: theirs is kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // A new client for each case starts its commit count and descriptions from nothing.
        auto client = core::Make<ScriptedClient>();
        client->openStatus = c.status;
        client->slotSeconds = c.slotSeconds;
        PlatformCloudSaveProvider cloud(client, std::make_unique<AutoConflictResolver>());
        bool succeeded = false;
        std::vector<CloudStorageFailureReason> errors;
        auto request = cloud.CreateWriteRequest(Params("data", 50));
        request->Execute([&] { succeeded = true; },
                         [&](CloudStorageFailureReason r) { errors.push_back(r); });
        // Checked straight after Execute, which is sound only because the scripted client answers
        // at once.
        EXPECT_EQ(succeeded, c.success);
        if (!c.success) {
            EXPECT_EQ(errors, (std::vector<CloudStorageFailureReason>{c.reason}));
        }
        EXPECT_EQ(client->commits, c.commits);
        EXPECT_TRUE(request->IsComplited());
        // With no commit the list is empty and has no first entry to read.
        if (c.commits) {
            EXPECT_EQ(client->descriptions[0], "Phone:50");
        }
    }
}

} // namespace
