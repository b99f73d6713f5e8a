// The request pump and the bundle downloader over scripted transfers: the four
// download places and the queue, shared and cached downloads, the versioned disk
// cache, failures, and a request whose step throws.
#include "core/Object.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Texture.h"
#include "framework/bundles/AssetBundleLoader.h"
#include "framework/bundles/ChachChecker.h"
#include "framework/common/Utillities.h"
#include "framework/net/Asset.h"
#include "framework/net/Request.h"
#include "support/LogGuard.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace Nimbra::Net;
using Request::Asset;
using Request::AssetLoadingErrorReporting;

// A transfer the test finishes by hand.
class ScriptedRequest : public WebRequest {
public:
    explicit ScriptedRequest(std::string url)
        : url_(std::move(url)) {}
    const std::string& Url() const override { return url_; }
    bool IsDone() const override { return done; }
    // A running transfer stands at a quarter, which the bundle list test turns into 25 of 100
    // bytes.
    float Progress() const override { return done ? 1.0f : 0.25f; }
    const std::string& Error() const override { return error; }
    const std::string& Body() const override { return body; }
    const std::map<std::string, std::string>& ResponseHeaders() const override { return headers; }

    bool done = false;
    std::string error, body;
    std::map<std::string, std::string> headers;

private:
    std::string url_;
};

// Gives each test its own data folder, one asset server and a factory that records the transfers
// it makes. A test starts downloads, ends them with Finish and then calls RequestManager::Update,
// since results are delivered in the pump's pass and not by Finish.
class RequestPumpTest : public testing::Test {
protected:
    void SetUp() override {
        Nimbra::Common::PersistentData::SetFolder(folder);
        RequestManager::staticServers({"http://assets"});
        WebRequests::SetFactory([this](const std::string& url, bool) -> std::unique_ptr<WebRequest> {
            auto request = std::make_unique<ScriptedRequest>(url);
            // The caller gets ownership and the fixture keeps a bare pointer, which is valid only
            // while the request still holds its transfer.
            started.push_back(request.get());
            return request;
        });
    }
    // Finishes the n-th started transfer with a bundle of one asset (or the given body).
    void Finish(size_t n, std::string body = R"({"hello":"world"})", std::string error = {}) {
        started.at(n)->body = std::move(body);
        started.at(n)->error = std::move(error);
        started.at(n)->done = true;
    }

    testing_support::TempFolder temp{"pump"};
    std::filesystem::path folder = temp.Path();
    std::vector<ScriptedRequest*> started;
};

// Addresses a to d take the four places and e waits, so only four transfers exist at first.
// Finishing a frees its place, and the same Update that delivers it starts e, which therefore
// becomes started[4].
TEST_F(RequestPumpTest, FourDownloadsRunAndTheFifthWaitsForAPlace) {
    std::vector<std::string> delivered;
    for (const char* address : {"a", "b", "c", "d", "e"})
        Asset::Get(address, [&, address](core::Ref<AssetBundle> bundle) {
            delivered.push_back(std::string(address) + (bundle ? ":ok" : ":none"));
        });
    EXPECT_EQ(Asset::parallelRequest(), 4);
    EXPECT_EQ(Asset::QueuedCount(), 1);
    ASSERT_EQ(started.size(), 4u);
    EXPECT_EQ(started[0]->Url(), "http://assets/a");
    Finish(0);
    RequestManager::Update();
    EXPECT_EQ(delivered, std::vector<std::string>{"a:ok"});
    ASSERT_EQ(started.size(), 5u) << "the freed place goes to the waiting download";
    EXPECT_EQ(started[4]->Url(), "http://assets/e");
    EXPECT_EQ(Asset::parallelRequest(), 4);
    EXPECT_EQ(Asset::QueuedCount(), 0);
    for (size_t i = 1; i < 5; ++i)
        Finish(i);
    // Four requests end during this one pass; each must still get its step, or some of the five
    // deliveries would slip to a later Update.
    RequestManager::Update();
    EXPECT_EQ(delivered.size(), 5u) << "every request registered at the pass's start gets its step";
    EXPECT_EQ(Asset::parallelRequest(), 0);
    EXPECT_EQ(RequestManager::ActiveCount(), 0);
}

TEST_F(RequestPumpTest, OneAddressIsDownloadedOnceAndKeptWhenCaching) {
    core::Ref<AssetBundle> first, second, third;
    auto asset = Asset::Get("pack", [&](core::Ref<AssetBundle> b) { first = b; });
    // The second call joins the running request: it returns the same Asset and adds its callback,
    // so one transfer serves both.
    auto same = Asset::Get("pack", [&](core::Ref<AssetBundle> b) { second = b; });
    EXPECT_EQ(asset, same);
    ASSERT_EQ(started.size(), 1u);
    Finish(0);
    RequestManager::Update();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Text("hello"), "world");
    EXPECT_EQ(asset->progress(), 1.0f);
    // For a kept bundle the callback runs inside Get and there is no request to return, so a
    // caller has to expect an empty reference.
    EXPECT_FALSE(Asset::Get("pack", [&](core::Ref<AssetBundle> b) { third = b; })) << "delivered at once";
    EXPECT_EQ(third, first);
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(RequestPumpTest, ADownloadedBundleHandsOverTypedAssetsOnceItArrives) {
    auto bundle = core::Make<Nimbra::Bundles::AssetBundleLoader>("pack", "pack", false);
    std::vector<std::string> got;
    auto text = [&](core::Ref<engine::TextAsset> a) { got.push_back(a ? std::string(a->Text()) : "none"); };
    // Asked before arrival, so the load waits and its callback runs in the Update after Finish.
    // AsyncLoadMain does not wait in the same state but throws.
    bundle->AsyncLoad<engine::TextAsset>("hello", text);
    EXPECT_THROW(bundle->AsyncLoadMain<engine::TextAsset>(text), std::logic_error) << "not downloaded yet";
    EXPECT_THROW(bundle->AsyncLoad<engine::TextAsset>("hello", nullptr), std::invalid_argument);
    EXPECT_TRUE(got.empty());
    ASSERT_EQ(started.size(), 1u);
    Finish(0, R"({"hello":"world","_main":"main"})");
    RequestManager::Update();
    EXPECT_EQ(got, (std::vector<std::string>{"world"})) << "the waiting load is answered on arrival";

    bundle->AsyncLoad<engine::TextAsset>("missing", text);
    bool texture = true;
    bundle->AsyncLoad<engine::Texture>("hello", [&](core::Ref<engine::Texture> t) { texture = bool(t); });
    EXPECT_FALSE(texture) << "a text is no texture";
    // Arrival of the bundle is not enough: AsyncLoadMain has to run first, which takes the entry
    // under "_main".
    EXPECT_THROW(bundle->mainAsset(), std::logic_error) << "the main asset is known only once loaded";
    bundle->AsyncLoadMain<engine::TextAsset>(text);
    EXPECT_EQ(got, (std::vector<std::string>{"world", "none", "main"}));
    EXPECT_TRUE(bundle->mainAsset());
    EXPECT_EQ(bundle->GetAssetsNames(), (std::vector<std::string>{"_main", "hello"}));
}

TEST_F(RequestPumpTest, AKnownVersionComesFromTheDiskCache) {
    // This test records no version for either address, and both are looked up or stored as version
    // 1.
    ASSERT_TRUE(AssetBundleCache::Write("http://assets/pack", 1, R"({"from":"disk"})"));
    core::Ref<AssetBundle> got;
    int statusCalls = 0;
    auto asset = Asset::Get(
        "pack", [&](core::Ref<AssetBundle> b) { got = b; }, false, [&](Asset&) { ++statusCalls; });
    EXPECT_TRUE(started.empty()) << "no transfer for a cached version";
    // There is no transfer to ask for progress, so the asset reports 0.5 before the pump's pass
    // and 1 once the bundle is delivered.
    EXPECT_TRUE(asset->emulateProgress());
    EXPECT_EQ(asset->progress(), 0.5f);
    RequestManager::Update();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Text("from"), "disk");
    EXPECT_EQ(asset->progress(), 1.0f);
    EXPECT_GE(statusCalls, 1);

    // A downloaded bundle is written to the cache under its version.
    Asset::Get("fresh", nullptr, false);
    Finish(0, R"({"new":"one"})");
    RequestManager::Update();
    EXPECT_TRUE(AssetBundleCache::Has("http://assets/fresh", 1));
}

TEST_F(RequestPumpTest, FailuresDeliverNoneAndAreReportedByFlag) {
    struct Case {
        const char* body;
        const char* error;
        AssetLoadingErrorReporting reporting;
        const char* warning; // null: none expected
    };
    // The third body is valid JSON but an array, so decoding fails; its flag asks for download
    // errors only and no warning is expected. The last case is a download error that noMatch keeps
    // quiet.
    const Case cases[] = {
        {"", "HTTP 404", AssetLoadingErrorReporting::everything,
         "AssetBoundle 'http://assets/x0' download fail"},
        {"not json", "", AssetLoadingErrorReporting::everything,
         "AssetBoundle 'http://assets/x1' decode fail"},
        {"[1,2]", "", AssetLoadingErrorReporting::downloadError, nullptr},
        {"", "time-out", AssetLoadingErrorReporting::noMatch, nullptr},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The guard has to outlive Update, where the failure is reported; the optional keeps it
        // until the round ends and leaves it out when no warning is expected.
        std::optional<testing_support::ExpectLog> expect;
        if (c.warning) expect.emplace(core::LogLevel::Warning, c.warning);
        // Needed beside got, which is empty both when the callback delivers none and when it never
        // runs.
        bool called = false;
        core::Ref<AssetBundle> got;
        Asset::Get(
            "x" + std::to_string(i),
            [&](core::Ref<AssetBundle> b) {
                called = true;
                got = b;
            },
            true, nullptr, c.reporting);
        Finish(i, c.body, c.error);
        RequestManager::Update();
        EXPECT_TRUE(called) << i;
        EXPECT_FALSE(got) << i;
    }
}

TEST_F(RequestPumpTest, AThrowingRequestIsClosedAndTheOthersStillRun) {
    class Stepper : public Request::Request {
    public:
        // The base constructor registers the request with the pump, so making a Stepper is enough
        // to have it stepped. The counter belongs to the caller and must outlive the steps.
        Stepper(std::string url, bool throws, int& steps)
            : Request(url, url)
            , throws_(throws)
            , steps_(steps) {}
        void Update() override {
            ++steps_;
            if (throws_) throw std::runtime_error("broken step");
        }

    private:
        bool throws_;
        int& steps_;
    };
    int good = 0, bad = 0;
    EXPECT_EQ(RequestManager::lastRequestProcess(), 0);
    RequestManager::Update(); // nothing registered
    auto first = core::Make<Stepper>("one", false, good);
    auto broken = core::Make<Stepper>("two", true, bad);
    auto third = core::Make<Stepper>("three", false, good);
    {
        testing_support::ExpectLog report(core::LogLevel::Warning, "Request update exceptionbroken step", 1);
        RequestManager::Update();
    }
    // "three" was made after the throwing request and has still been stepped, so the exception
    // ended one step and not the pass. In the next pass good goes from 2 to 4 and bad stays at 1,
    // because the broken request was closed.
    EXPECT_EQ(good, 2);
    EXPECT_EQ(bad, 1);
    EXPECT_TRUE(broken->closed());
    EXPECT_EQ(RequestManager::ActiveCount(), 2);
    RequestManager::Update();
    EXPECT_EQ(good, 4);
    EXPECT_EQ(bad, 1);
}

TEST_F(RequestPumpTest, StatusCodeFromTheStatusLine) {
    struct Case {
        const char* line; // null: no headers
        int code;
    };
    // The code is the second word of the status line, as in 404 from "HTTP/1.1 404 -". A word that
    // is no number, a missing word and missing headers each give -1.
    for (const Case& c : {Case{"HTTP/1.1 200 OK", 200}, Case{"HTTP/1.1 404 -", 404},
                          Case{"HTTP/1.1 abc x", -1}, Case{"HTTP/1.1", -1}, Case{nullptr, -1}}) {
        class Probe : public Request::Request {
        public:
            Probe(const char* line)
                : Request("p", "p") {
                auto scripted = std::make_unique<ScriptedRequest>("p");
                if (line) scripted->headers["STATUS"] = line;
                www = std::move(scripted);
            }
        };
        testing_support::ExpectLog traces(core::LogLevel::Warning, "", 1);
        auto probe = core::Make<Probe>(c.line);
        EXPECT_EQ(probe->GetRespoceCode(), c.code) << (c.line ? c.line : "none");
        // Construction put the probe in the pump's registry, and closing it keeps a later Update
        // from stepping it.
        probe->Close();
    }
    // A new address is recorded and tells whether its version is on disk already.
    EXPECT_FALSE(Asset::AddAssetInBase("pack", 3));
    ASSERT_TRUE(AssetBundleCache::Write("http://assets/kept", 2, "{}"));
    EXPECT_TRUE(Asset::AddAssetInBase("kept", 2));
    // A second entry for an address keeps the first version.
    EXPECT_FALSE(Asset::AddAssetInBase("kept", 5));
    EXPECT_TRUE(AssetBundleCache::Has("http://assets/kept", 2));
}

TEST_F(RequestPumpTest, TheListedBundlesAreFetchedAheadOneByOne) {
    std::filesystem::create_directories(folder / "content");
    // A row is address;version;bytes;tags. The rows cover a \r\n ending, an empty line and a tag
    // field holding just a comma, which counts as no tag, so "d" is fetched.
    std::ofstream(folder / "content/bundles.txt") << "a;1;100;\r\nhd;2;50;hd\nc;1;30;\n\nd;1;20;,\n";
    engine::Resources resources(folder / "content");
    Nimbra::Common::Utillities::SetResources(&resources);
    ASSERT_TRUE(AssetBundleCache::Write("http://assets/c", 1, "{}"));
    using Nimbra::Bundles::ChachChecker;
    ChachChecker::Init();
    std::vector<int32_t> progress;
    std::optional<bool> complete;
    ChachChecker::BeginCheck(
        "bundles", [&](const ChachChecker::Status& s) { progress.push_back(s.totalDownoadedBytes); },
        [&](bool ok) { complete = ok; });
    // "hd" waits for its tag and "c" is on disk already: "a" and "d" are fetched.
    EXPECT_EQ(ChachChecker::totalDownloadNeed(), 120);
    // The need is 100 for "a" plus 20 for "d", yet one transfer runs: "d" starts in the pass that
    // finishes "a".
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->Url(), "http://assets/a");
    RequestManager::Update();
    EXPECT_EQ(progress.back(), 25) << "a quarter of the first 100 bytes";
    Finish(0);
    RequestManager::Update();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1]->Url(), "http://assets/d");
    Finish(1, "", "HTTP 500");
    RequestManager::Update();
    ASSERT_TRUE(complete.has_value());
    EXPECT_FALSE(*complete) << "one bundle could not be fetched";
    // The failed "d" counts as done: 100 + 20 = 120 equals the need, so the byte total cannot show
    // a failure and the flag passed to the completion callback has to be used.
    EXPECT_EQ(ChachChecker::totalDownloadComplited(), 120);
    EXPECT_TRUE(AssetBundleCache::Has("http://assets/a", 1));
    // The resources are a local of this test, so the pointer to them is cleared before they go out
    // of scope; the check below therefore runs with no resources set and finds no list.
    Nimbra::Common::Utillities::SetResources(nullptr);

    testing_support::ExpectLog missing(core::LogLevel::Warning, "OBB file corrupted. Need reinstall");
    ChachChecker::BeginCheck("nowhere", nullptr, [&](bool) { FAIL() << "a missing list never completes"; });
}

} // namespace

namespace {

TEST(RequestServers, EveryAssetServerCanBeChosen) {
    RequestManager::staticServers({"http://one", "http://two", "http://three"});
    std::set<std::string> seen;
    // With an even draw among three servers, the chance that 300 draws miss one is below 10^-52,
    // so a smaller set means that a server cannot be drawn.
    for (int i = 0; i < 300; ++i)
        seen.insert(RequestManager::GetBestStaticServer());
    EXPECT_EQ(seen.size(), 3u) << "the last server is drawn too";
    RequestManager::staticServers({});
    EXPECT_THROW(RequestManager::GetBestStaticServer(), std::logic_error);
}

} // namespace
