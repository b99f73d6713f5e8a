/*
 * Checks how the advertisement configuration is chosen from a packaged document, a cached one and
 * a remote one, and how placements are then looked up in it. Tests write the files under the
 * fixture's root, serve the remote document from a loopback server and start the manager, which
 * must come last because the packaged document is read inside Init. The manager is a static
 * instance, so tests that loop over cases reset the statics and the fixture between them. The last
 * test covers the HTTP helper on its own.
 */
#include "core/Statics.h"
#include "framework/json/JsonFacade.h"
#include "services/LoopbackServer.h"
#include "services/ServicesFixture.h"
#include "services/advertisement/AdvertisementConfigManager.h"
#include "services/remote/HttpGet.h"
#include "support/LogGuard.h"

#include <fmt/format.h>

using namespace Nimbra::Advertisement;
using services_test::LoopbackServer;

namespace {

// A document whose one placement "battle.ended" carries the version as its cooldown,
// so the test can see which document is in force.
std::string Document(int version) {
    // Doubled braces are literal braces to fmt, and {0} is the version in three places.
    // Document(3) thus has version 3, reward delay 3 and a cooldown of 3 for "battle.ended".
    return fmt::format(R"({{"version":{0},"defaultTier":"t","tiers":[{{"name":"t","rewardDelay":{0},
        "inter":[{{"name":"battle.ended","enabled":1,"cooldown":{0}}}],"reward":[],
        "defaultInter":{{"enabled":0,"cooldown":7}}}}]}})",
                       version);
}

class AdvertisementConfigTest : public services_test::ServicesFixture {
protected:
    std::filesystem::path Cache() const { return root / "data" / AdvertisementConfigManager::kCacheFileName; }

    // Starts the manager and runs frames until it reports itself loaded. Files the manager is to
    // find must be written before this call.
    AdvertisementConfigManager& Start(const std::string& server, std::string locale = "en_us") {
        UseContent();
        auto& manager =
            AdvertisementConfigManager::Init(std::make_unique<LocaleZoneProvider>(std::move(locale)),
                                             AdvertisementConfigManager::DefaultSources(server));
        EXPECT_TRUE(FramesUntil([&] { return manager.Loaded(); }));
        return manager;
    }
    void Packaged(std::string_view text) { WriteText(root / "content/config/adsConfig.json", text); }
};

TEST_F(AdvertisementConfigTest, NewestVersionWinsAndOnlyANewerRemoteIsCached) {
    struct Case {
        int packaged, cached, remote; // 0: no such source
        int inForce;
        int cachedAfter; // 0: no cache file
    };
    // First row: cache 5 beats remote 4 and stays. Second: remote 7 is the newest and is written
    // to the cache. Third: packaged 3 wins, yet the older cache 2 is neither replaced nor deleted.
    // Last: with no real document the version stays 0 and no cache appears.
    const Case cases[] = {
        {3, 5, 4, 5, 5},
        {3, 0, 7, 7, 7},
        {3, 2, 0, 3, 2},
        {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.packaged, c.cached, c.remote));
        // The statics go first so that Init builds a new manager, then SetUp renews the fixture.
        // The files are written after that; the last row expects no cache, so none may survive
        // from the row before.
        core::ResetStatics();
        SetUp();
        Packaged(c.packaged ? Document(c.packaged) : R"({"version":0,"tiers":[{}]})");
        if (c.cached) WriteText(Cache(), Document(c.cached));
        const std::string cachedBefore = c.cached ? ReadText(Cache()) : "";
        LoopbackServer server(200, c.remote ? Document(c.remote) : "{}");
        auto& manager = Start(c.remote ? server.Address() : "");
        EXPECT_EQ(manager.MaxVersion(), c.inForce);
        // Version and cooldown are the same number in a document, so this shows that the content
        // in force belongs to the version reported.
        EXPECT_EQ(manager.GetInterstatialPlacement("battle.ended").ShowCooldown, c.inForce);
        if (c.cachedAfter == 0) {
            // Covers the row with no usable source: nothing may be written merely because the
            // manager started.
            EXPECT_FALSE(std::filesystem::exists(Cache()));
        } else if (c.cachedAfter == c.cached) {
            EXPECT_EQ(ReadText(Cache()), cachedBefore) << "the cache is left untouched";
        } else {
            EXPECT_EQ(ReadText(Cache()), Document(c.cachedAfter));
            EXPECT_EQ(server.LastPath(), "/config/tarvok.ads.v1.json");
        }
        // No temporary file may remain beside the cache, whether or not the cache was written.
        EXPECT_FALSE(std::filesystem::exists(root / "data/cashedAdsConfig.json.tmp"));
    }
}

TEST_F(AdvertisementConfigTest, PackagedDocumentAppliesInsideInit) {
    Packaged(Document(3));
    UseContent();
    int changes = 0;
    auto& manager = AdvertisementConfigManager::Init(std::make_unique<LocaleZoneProvider>("en_us"),
                                                     AdvertisementConfigManager::DefaultSources(""));
    // The handler is attached after Init has returned. The packaged document is already applied by
    // then, so the count stays 0.
    manager.OnConfigurationChanged() += [&] { ++changes; };
    EXPECT_EQ(manager.MaxVersion(), 3) << "before Init returns, without a frame";
    EXPECT_EQ(manager.GetRewardDelay(), 3);
    EXPECT_TRUE(manager.Loaded());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(&AdvertisementConfigManager::Instance(), &manager);
}

TEST_F(AdvertisementConfigTest, InstanceBeforeInitThrows) {
    EXPECT_FALSE(AdvertisementConfigManager::HasInstance());
    try {
        AdvertisementConfigManager::Instance();
        // FAIL records the failure and returns from the test; it does not throw, so the catch
        // below sees only what Instance threw.
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Manager is not configured");
    }
}

TEST_F(AdvertisementConfigTest, BrokenSourcesAreSkippedAndNeverCached) {
    struct Case {
        const char* cache;
        int status;
        const char* remote;
        int inForce;
    };
    // A null remote means the server sends Document(6). In the row with status 500 that body is
    // valid, so the status alone rejects it. In the last row cache version 8 has an empty tier
    // list and loses to remote 6 despite its higher number.
    const Case cases[] = {
        {"garbage {", 200, nullptr, 6},       // unreadable cache: the remote is still read
        {nullptr, 200, "{\"version\":9}", 3}, // newer but no tiers: never applied or cached
        {nullptr, 500, nullptr, 3},           // a server error yields nothing
        {nullptr, 200, "[1,2]", 3},           // not an object
        {"{\"version\":8,\"tiers\":[]}", 200, nullptr, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cache ? c.cache : c.remote ? c.remote : "status");
        core::ResetStatics();
        SetUp();
        Packaged(Document(3));
        if (c.cache) WriteText(Cache(), c.cache);
        LoopbackServer server(c.status, c.remote ? c.remote : Document(6));
        auto& manager = Start(server.Address());
        EXPECT_EQ(manager.MaxVersion(), c.inForce);
        // Without a cache beforehand, the file may exist only if remote 6 came into force; a
        // rejected answer must leave none.
        if (!c.cache) {
            EXPECT_EQ(std::filesystem::exists(Cache()), c.inForce == 6);
        }
    }
}

TEST_F(AdvertisementConfigTest, LocalePicksTheTier) {
    // The default tier is neither first nor last, so a choice by position would show. "EN_US"
    // differs from "en_us" only in case, and the locale must pick the lower-case one.
    const std::string document = R"({"tierFilters":[{"tierFilter":"ru_ru,be_by"},{"tierFilter":"en_us"}],
        "defaultTier":"fallback","tiers":[{"name":"first"},{"name":"ru_ru,be_by"},{"name":"en_us"},
        {"name":"fallback"},{"name":"EN_US"}]})";
    const core::Json config = Nimbra::DataProcess::Json::Parse(document);
    struct Case {
        const char* locale;
        const char* tierName;
        const char* active;
    };
    const Case cases[] = {
        {"ru_ru", "ru_ru,be_by", "ru_ru,be_by"},
        {"be_by", "ru_ru,be_by", "ru_ru,be_by"},
        {"en_us", "en_us", "en_us"},
        {"de_de", "fallback", "fallback"},
        {"en_en", "fallback", "fallback"},
        {"by", "ru_ru,be_by", "ru_ru,be_by"}, // a substring of a filter text matches
    };
    // For "de_de" no filter text contains the locale, so the name is that of defaultTier. "by" is
    // found inside "ru_ru,be_by", so that whole text becomes the tier name.
    for (const Case& c : cases) {
        LocaleZoneProvider zone(c.locale);
        EXPECT_EQ(zone.GetTierName(config), c.tierName) << c.locale;
        EXPECT_EQ(zone.GetActiveZone(config).Get("name").AsString(), c.active) << c.locale;
    }
    // A default that names no listed tier falls back to the first tier.
    const core::Json unknownDefault =
        Nimbra::DataProcess::Json::Parse(R"({"defaultTier":"none","tiers":[{"name":"a"},{"name":"b"}]})");
    EXPECT_EQ(LocaleZoneProvider("de_de").GetActiveZone(unknownDefault).Get("name").AsString(), "a");
    // With neither filters nor a default, the tier without a name is taken ahead of the first one,
    // "a".
    const core::Json nameless =
        Nimbra::DataProcess::Json::Parse(R"({"tiers":[{"name":"a"},{"rewardDelay":4}]})");
    EXPECT_EQ(LocaleZoneProvider("de_de").GetActiveZone(nameless).Get("rewardDelay").AsInt(), 4);
}

TEST_F(AdvertisementConfigTest, PlacementLookups) {
    // Some numbers are written as strings on purpose: "45", "1" and "5" must read like plain
    // numbers.
    Packaged(R"({"version":2,"tiers":[{"rewardDelay":"45",
        "inter":[{"name":"a","enabled":1,"cooldown":10},{"name":"a","enabled":0,"cooldown":99},
                 {"name":"on","enabled":"1"},{"name":"bool","enabled":true}],
        "reward":[{"name":"FuelRestore","enabled":1,"cooldown":"5"}],
        "defaultInter":{"name":"d","enabled":1,"cooldown":300}}]})");
    auto& manager = Start("");
    EXPECT_EQ(manager.GetRewardDelay(), 45);
    EXPECT_EQ(manager.GetInterstatialPlacement("a").ShowCooldown, 10) << "the first of two equal names";
    EXPECT_TRUE(manager.GetInterstatialPlacement("on").Enabled);
    EXPECT_FALSE(manager.GetInterstatialPlacement("bool").Enabled) << "a JSON boolean reads as disabled";
    // An unlisted interstitial gets the tier's defaultInter whole, including its name, so the name
    // returned can differ from the one asked for.
    const auto unlisted = manager.GetInterstatialPlacement("battle.ended");
    EXPECT_EQ(unlisted.Name, "d");
    EXPECT_EQ(unlisted.ShowCooldown, 300);
    EXPECT_EQ(manager.GetRewardPlacement("FuelRestore").ShowCooldown, 5);
    // Rewards have no such default here: an unknown name yields an empty, disabled placement
    // rather than an error.
    const auto noReward = manager.GetRewardPlacement("Nope");
    EXPECT_EQ(noReward.Name, "");
    EXPECT_FALSE(noReward.Enabled);
    EXPECT_EQ(noReward.ShowCooldown, 0);
}

TEST_F(AdvertisementConfigTest, PackagedConfigurationIsComplete) {
    Packaged(ReadText(std::filesystem::path(TARVOK_SOURCE_DIR) / "content/config/adsConfig.json"));
    for (const char* locale : {"en_us", "ru_ru", "en_en"}) {
        core::ResetStatics();
        SetUp();
        // Written again for each locale because SetUp has just renewed the fixture.
        Packaged(ReadText(std::filesystem::path(TARVOK_SOURCE_DIR) / "content/config/adsConfig.json"));
        auto& manager = Start("", locale);
        EXPECT_GE(manager.MaxVersion(), 1);
        EXPECT_TRUE(manager.GetInterstatialPlacement("battle.ended").Enabled) << locale;
        // An unknown reward comes back with an empty name, so comparing names proves that the
        // placement is really listed in the tier chosen for the locale.
        for (const char* placement : {"Battle.Resurrection", "Battle.DoubleStars", "Battle.TakeFailedRewards",
                                      "FuelRestore", "AdsOffers.View", "AdsOffers.Refresh", "FreeChestSlot"})
            EXPECT_EQ(manager.GetRewardPlacement(placement).Name, placement) << locale;
    }
}

TEST(HttpGetTest, LimitsAndAddresses) {
    {
        // The second limit is the largest body accepted. A body of 4096 bytes passes at exactly
        // 4096; at 4095 the whole answer is refused and the body is empty, not cut short.
        LoopbackServer server(200, std::string(4096, 'x'));
        const auto ok = Nimbra::Remote::HttpGet(server.Address() + "/a", {2000, 4096});
        EXPECT_TRUE(ok.answered);
        EXPECT_EQ(ok.status, 200);
        EXPECT_EQ(ok.body.size(), 4096u);
        const auto big = Nimbra::Remote::HttpGet(server.Address() + "/a", {2000, 4095});
        EXPECT_FALSE(big.answered);
        EXPECT_TRUE(big.body.empty());
    }
    {
        // This server accepts the request but sends no answer. The call must give up by its own
        // limit of 300, well inside the three seconds allowed.
        LoopbackServer silent(200, "", true);
        const auto start = std::chrono::steady_clock::now();
        const auto late = Nimbra::Remote::HttpGet(silent.Address() + "/a", {300, 4096});
        EXPECT_FALSE(late.answered);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    }
    using Nimbra::Remote::JoinUrl;
    // Slashes at the joint are reduced to one, or one is kept, whichever side they come from; the
    // pair after "http:" is untouched.
    EXPECT_EQ(JoinUrl("http://h", "/config/x.json"), "http://h/config/x.json");
    EXPECT_EQ(JoinUrl("http://h/", "config/x.json"), "http://h/config/x.json");
    EXPECT_EQ(JoinUrl("http://h//", "//config/x.json"), "http://h/config/x.json");
}

} // namespace
