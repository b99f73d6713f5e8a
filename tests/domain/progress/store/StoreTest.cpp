/*
 * Checks the store from loaded configuration to granted goods: currency packs, triggered offers,
 * offers opened automatically and offers paid for by watching adverts. Most tests load a profile,
 * move its clock with Tick and let Frame evaluate triggers that wait for a frame, then load again
 * to see what the save kept. A recording presenter and plain window objects take the place of the
 * screens, so purchases and openings can be checked without any interface. The configuration tests
 * feed JSON straight to the parsers.
 */
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "core/math/Random.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/AmountRewards.h"
#include "domain/progress/economy/RewardPrefab.h"
#include "domain/progress/economy/RewardSourceModel.h"
#include "domain/progress/features/Features.h"
#include "domain/progress/features/ProgressFlags.h"
#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/journey/DifficultyProgress.h"
#include "domain/progress/journey/Journay.h"
#include "domain/progress/offers/AdsOffers.h"
#include "domain/progress/offers/ExpireMethod.h"
#include "domain/progress/offers/Offer.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/offers/OfferTemplates.h"
#include "domain/progress/offers/OffersSection.h"
#include "domain/progress/root/IProgressPresenter.h"
#include "domain/progress/root/NotificationRequest.h"
#include "domain/progress/store/StoreProduct.h"
#include "domain/progress/store/StoreState.h"
#include "framework/common/Timer.h"
#include "support/LogGuard.h"

#include <fmt/format.h>
#include <set>

namespace progress_tests {
namespace {
using namespace Tarvok::Progress;

// Counts what the profile asked the screens to show.
class RecordingPresenter : public IProgressPresenter {
public:
    void CloseAllPopUps() override { ++closed; }
    // Keeps the list of each call but just the latest model path, so shown.size() also counts the
    // calls.
    void ShowRewards(const std::vector<core::Ref<Reward>>& rewards,
                     const IRewardSourceModel& source) override {
        shown.push_back(rewards);
        model = source.ModelPath();
    }
    int closed = 0;
    std::vector<std::vector<core::Ref<Reward>>> shown;
    std::string model;
};

// Stands in for the window classes: each template's window is a plain object, and
// the builder notes which class was asked for.
class NamedWindows : public IOfferWindows {
public:
    core::Ref<core::Object> OfferJetWindow(const JetOfferWindowPrefab&, Offer&) override {
        return Made("jet");
    }
    core::Ref<core::Object> OneToChooseWindow(const OneToChooseWindowPrefab&, Offer&) override {
        return Made("oneToChoose");
    }
    core::Ref<core::Object> ScopedWindow(const RenderScopeWindowPrefab&, Offer&) override {
        return Made("scoped");
    }
    core::Ref<core::Object> SingleCardScopedWindow(const RenderScopeCardWindow&, Offer&) override {
        return Made("card");
    }
    core::Ref<core::Object> SimplePictureWindow(const SimplePictureWindowPrefab&, Offer&) override {
        return Made("picture");
    }
    std::vector<std::string> made;

private:
    // Returns a real object because the tests read a null window as an offer that did not open.
    core::Ref<core::Object> Made(const char* name) {
        made.push_back(name);
        return core::Make<core::Object>();
    }
};

// Shares the recording presenter and short ways to the offers among the store tests. Each test
// calls Load itself when it needs a profile, which leaves room to set things up beforehand.
class StoreTest : public ProgressFixture {
protected:
    // The base is set up first and its presenter replaced afterwards, before a test calls Load.
    // The recorder shares ownership with the base's pointer and keeps the concrete type, so tests
    // can read its counters.
    void SetUp() override {
        ProgressFixture::SetUp();
        recorder = std::make_shared<RecordingPresenter>();
        presenter = recorder;
    }
    // Looks the section up through the profile on each call, so it stays right after a Load in the
    // middle of a test. A reference held across a Load does not follow the profile.
    OffersSection& Offers() { return profile->Store().OffersSection(); }
    // Dereferences the lookup without a check, so the name must exist in the loaded configuration.
    OfferPrefab& Prefab(std::string_view name) { return *Offers().GetPrefabByName(name); }
    std::shared_ptr<RecordingPresenter> recorder;
};

TEST_F(StoreTest, PacksGrantTheirCountAndShowOneCard) {
    Load();
    const CurrencySection& currency = profile->Store().Currency();
    // The test buys the lot at index 2, so at least three must be configured.
    ASSERT_GE(currency.GoldLots().size(), 3u);
    GoldInap& lot = *currency.GoldLots()[2];
    lot.BuyAction(*profile);
    EXPECT_EQ(profile->Consumables().Gold().Value(), lot.Count());
    ASSERT_EQ(recorder->shown.size(), 1u);
    EXPECT_EQ(recorder->model, "crate.hidden");
    EXPECT_EQ(recorder->closed, 1);

    ItemResourse& uranium = *profile->Inventory().Storage().GetResource(ResourceID::Uranium);
    // Brings the stock to exactly 980 whatever the start was. A pack of 20 or more then reaches at
    // least 1000, and the stock must stop at its limit of 999.
    uranium.AddCount(980 - uranium.Count(), "test");
    UraniumInap& pack = *currency.UraniumLots().back();
    ASSERT_GE(pack.Count(), 20);
    pack.BuyAction(*profile);
    EXPECT_EQ(uranium.Count(), 999);
    // The card shows the full size of the pack even though the limit cut what was added to the
    // stock.
    EXPECT_EQ(recorder->shown.back().front().As<AmountReward>()->MinCount(), pack.Count());

    // A plain config of the base type matches no pack and yields null, while the typed gold and
    // uranium configs yield their own classes. The factory also accepts a null config and answers
    // with null.
    EXPECT_FALSE(ClientConsumableInap::Create(core::Make<InappConfig>()));
    EXPECT_TRUE(ClientConsumableInap::Create(baseSetup.inaps->GoldConfig().front()).As<GoldInap>());
    EXPECT_FALSE(InapFactory::Create(core::Make<InappConfig>()));
    EXPECT_FALSE(InapFactory::Create(nullptr));
    EXPECT_TRUE(InapFactory::Create(baseSetup.inaps->UraniumConfig().front()).As<UraniumInap>());
}

TEST_F(StoreTest, AnOfferFiresOnceAndIsBoughtOut) {
    Load();
    EXPECT_TRUE(Offers().Offers().empty());
    OfferPrefab& gold = Prefab("notEnoughGold");
    ASSERT_TRUE(dynamic_cast<OfferPrefabOneToChoose*>(&gold));
    ASSERT_EQ(gold.OfferConfigs().front()->RewardsPrefabs().front()->RewardType(), RewardType::Gold);
    int added = 0, removed = 0;
    // These handlers are connected to the section of the first load. That matters after the reload
    // below, where the removal is not counted by them.
    Offers().OnOfferAdded.Connect([&](Offer&) { ++added; });
    Offers().OnOfferRemoved.Connect([&](Offer&) { ++removed; });
    Offer* offer = Offers().Fire(gold);
    ASSERT_TRUE(offer);
    // A second Fire of the same template returns null and raises no second added event, so callers
    // have to expect null.
    EXPECT_EQ(Offers().Fire(gold), nullptr);
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(offer->NeedForcedShow());
    ASSERT_TRUE(offer->ExpireMethod().As<TimerExpired>());
    const int32_t expires = offer->ExpireMethod().As<TimerExpired>()->ExpireTime();
    // The timer holds an absolute time: the moment of firing plus 24 * 3600 = 86400 seconds.
    EXPECT_EQ(expires, Now() + 24 * 3600);
    // The template's event count goes with its fire time.
    EXPECT_EQ(Offers().EventTick(gold), 1);
    EXPECT_EQ(Offers().EventTick(gold), 2);

    // The tick writes the offer to the save before the reload reads it.
    Tick();
    Load();
    ASSERT_EQ(Offers().Offers().size(), 1u);
    EXPECT_EQ(Offers().Fire(Prefab("notEnoughGold")), nullptr);
    // The count was 2 before the reload, so 3 proves that it is saved and goes on, even for a
    // template that can no longer fire.
    EXPECT_EQ(Offers().EventTick(Prefab("notEnoughGold")), 3);
    Offer& loaded = *Offers().Offers().front();
    EXPECT_EQ(loaded.ExpireMethod().As<TimerExpired>()->ExpireTime(), expires);

    const int before = profile->Consumables().Gold().Value();
    const int granted = loaded.Rewards().front().As<AmountReward>()->MinCount();
    // The purchase takes the offer out of the section. This reference keeps the object alive,
    // since the checks below still use it after the section has let go.
    core::Ref<Offer> keep(&loaded);
    loaded.OfferIapFirstProduct()->BuyAction(*profile);
    EXPECT_EQ(profile->Consumables().Gold().Value(), before + granted);
    // Stays at zero although the offer is gone, because the handler was connected before the
    // reload and the loaded section knows nothing of it.
    EXPECT_EQ(removed, 0);
    EXPECT_TRUE(keep->Removed());
    EXPECT_TRUE(Offers().Offers().empty());
    EXPECT_EQ(Offers().GetOfferByPrefab(Prefab("notEnoughGold")), nullptr);
    // A product of an offer that is gone grants nothing.
    keep->OfferIapFirstProduct()->BuyAction(*profile);
    EXPECT_EQ(profile->Consumables().Gold().Value(), before + granted);

    // The timer runs out after its last second, and the next load drops the offer.
    Offer* vip = Offers().Fire(Prefab("condorJet"));
    ASSERT_TRUE(vip);
    const int32_t end = vip->ExpireMethod().As<TimerExpired>()->ExpireTime();
    // Lands exactly on the expiry time, which still counts as valid. One more second makes the
    // offer expired, so the comparison is strict.
    Tick(end - Now());
    EXPECT_FALSE(vip->IsExpired());
    Tick();
    EXPECT_TRUE(vip->IsExpired());
    Load();
    EXPECT_EQ(Offers().GetByName("condorJet"), nullptr);
}

TEST_F(StoreTest, TriggersFireFromTheJourneyFlagsAndTheClock) {
    Load();
    // Five seconds after the player is ready.
    Tick(4);
    // Four seconds are too early. The two further ticks of the clock bring it to six, past the
    // five that the trigger waits for.
    Frame();
    EXPECT_FALSE(Offers().GetByName("welcomePack"));
    Tick(2);
    Frame();
    EXPECT_TRUE(Offers().GetByName("welcomePack"));
    EXPECT_FALSE(Offers().GetByName("noviceEngineer"));
    // Setting the flag does not fire the offer by itself. The trigger is evaluated in the next
    // frame, hence one check before Frame and one after.
    profile->Features().Flags().SetFlag(TutorialFlags::EquipmentUpgrade);
    EXPECT_FALSE(Offers().GetByName("noviceEngineer"));
    Frame();
    EXPECT_TRUE(Offers().GetByName("noviceEngineer"));

    // Three losses on Normal of the third level.
    DifficultyProgress& normal = profile->Journey().Chapters().front().Levels()[2]->GetDifficultyProgress(
        Tarvok::Model::Difficulty::Normal);
    // Two losses stay below the threshold. The third one, after the loop, fires the offer inside
    // Failed, with no frame needed.
    for (int i = 0; i < 2; ++i) {
        normal.Started();
        normal.Failed({}, nullptr);
    }
    EXPECT_FALSE(Offers().GetByName("comeback"));
    normal.Started();
    normal.Failed({}, nullptr);
    EXPECT_TRUE(Offers().GetByName("comeback"));

    // Opening the level fires its offer at once, so the lookup follows without a Frame.
    profile->Journey().Chapters().front().GetLevelByID("company_1_04")->Opened.Set(true);
    Offer* set = Offers().GetByName("bumblebeeSet");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Rewards().size(), 3u);
    // The count rule of the set expires it after one purchase.
    set->OfferIapFirstProduct()->BuyAction(*profile);
    EXPECT_FALSE(Offers().GetByName("bumblebeeSet"));

    Frame();
    Tick();
    Load();
    // Lets the five seconds of the welcome pack pass again in the new session. If fired templates
    // were not remembered in the save, a second pack would appear here.
    Tick(6);
    Frame();
    // Fired templates never fire again, even after a reload.
    int welcome = 0;
    for (const core::Ref<Offer>& offer : Offers().Offers())
        welcome += offer->Name() == "welcomePack";
    EXPECT_EQ(welcome, 1);
}

// Offers the game itself sells, one for nothing and one for stars with windows, and
// one for nothing without a window.
core::Ref<OffersCollection> GameSoldOffers(GameProgress& profile) {
    // Builds one offer as JSON text. Its condition never comes true, so the offer gets into the
    // section only when a test registers it.
    const auto offer = [](int uid, const char* name, const char* price, bool window) {
        // Doubled braces come out as single ones. The window and price texts are passed in as
        // arguments, so their own braces stay single. The reward id is the offer id with a 1
        // behind it: 901 gives 9011.
        return fmt::format(
            R"({{"uid": {0}, "name": "{1}", "kind": "bundle", "condition": {{"kind": "never"}},
            "expire": {{"kind": "forever"}}{2},
            "products": [{{"unifyId": "{1}", "storeId": "tarvok.{1}", {3},
            "rewards": [{{"uid": {0}1, "type": 4, "rarity": 1, "min": 7, "max": 7}}]}}]}})",
            uid, name,
            window ? R"(, "window": {"kind": "simplePicture", "title": "offer.noviceEngineer.title"})" : "",
            price);
    };
    const std::string json = "{\"offers\": [" + offer(901, "free", R"("price": "free")", true) + ", " +
                             offer(902, "stars", R"("price": "stars", "cost": 5)", true) + ", " +
                             offer(903, "bare", R"("price": "free")", false) + "]}";
    // The context points into the given profile's items, ships and crates, so the profile must be
    // loaded before this is called.
    const RewardPrefabContext context{profile.Items(), &profile.Ships(), &profile.CratesData()};
    return OffersCollection::FromJson(core::ParseJson(json), "offers", context);
}

// Only offers the player can take open by themselves: the cycle of forced showings
// goes through those with a window and passes over those sold for money alone, which
// open only when the player asks.
TEST_F(StoreTest, AutoShowCyclesThroughTheOffersThePlayerCanTake) {
    Load();
    const core::Ref<OffersCollection> own = GameSoldOffers(*profile);
    // Takes the place of Fire, which these templates would never reach by their condition: create
    // the offer, initialise it as new, then register it.
    for (const auto& prefab : own->Offers()) {
        core::Ref<Offer> offer = prefab->CreateOffer();
        offer->InitNew();
        Offers().RegisterOffer(offer);
    }
    Offer* jet = Offers().Fire(Prefab("condorJet"));
    Offer* sale = Offers().Fire(Prefab("notEnoughGold"));
    ASSERT_TRUE(jet && sale);
    EXPECT_FALSE(jet->CanBeTaken());
    EXPECT_FALSE(sale->ShowsItself()) << "sold for money alone";
    std::set<std::string> shown;
    NamedWindows windows;
    // Two of the five offers qualify: the free one and the one for stars. The third game-sold
    // offer has no window, and the other two cost money.
    for (int i = 0; i < 2; ++i) {
        Offer* next = Offers().GetOfferForAutoShow();
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->ShowsItself()) << next->Name();
        // Opening the window is what marks the offer as seen. It clears both the new and the
        // forced flag, and the set below shows that the second pass then picks the other offer.
        EXPECT_TRUE(next->CreateWindow(windows, true));
        EXPECT_FALSE(next->IsNew().Value());
        EXPECT_FALSE(next->NeedForcedShow());
        shown.insert(next->Name());
    }
    EXPECT_EQ(shown, (std::set<std::string>{"free", "stars"}));
    EXPECT_EQ(windows.made.size(), 2u);
    // A new cycle starts once each offer that shows itself has been shown.
    Offer* again = Offers().GetOfferForAutoShow();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->ShowsItself());
    EXPECT_EQ(Offers().GetNewOfferToShow(), nullptr) << "the new offers left are sold for money";
    // When the filter rejects all offers the result is null and not some fallback offer.
    EXPECT_EQ(Offers().GetRandomOffer([](const Offer&) { return false; }), nullptr);

    // An automatic opening of an offer sold for money makes no window and changes
    // nothing; the player's own opening does.
    EXPECT_FALSE(jet->CreateWindow(windows, true));
    EXPECT_TRUE(jet->IsNew().Value());
    EXPECT_TRUE(jet->NeedForcedShow());
    EXPECT_TRUE(jet->CreateWindow(windows, false));
    EXPECT_FALSE(jet->IsNew().Value());
}

TEST_F(StoreTest, AdvertOffersDrawFiveAndRedrawByDayOrAdvert) {
    Load();
    AdsOffersCollection& ads = profile->Store().AdsOffers();
    // Goes through the profile on each call instead of using the reference above, so the same
    // lambda serves after the reloads.
    auto names = [&] {
        std::vector<std::string> list;
        for (const core::Ref<AdsOffer>& offer : *profile->Store().AdsOffers().Offers().Value())
            list.push_back(offer->Prefab().Id());
        return list;
    };
    const std::vector<std::string> first = names();
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 5u);
    EXPECT_EQ(ads.RefreshTime(), Now() + 86400);
    // Right after the draw a redraw by advert is not yet offered. The flag turns true with the
    // next tick.
    EXPECT_FALSE(ads.AbleRefresh().Value());
    Tick();
    EXPECT_TRUE(ads.AbleRefresh().Value());

    AdsOffer& offer = *ads.Offers().Value()->front();
    // The state is checked before each view. With two views needed it reads Adsing twice, and the
    // second view turns it to RewardReady.
    for (int i = 0; i < offer.Prefab().AdsCount(); ++i) {
        EXPECT_EQ(offer.State().Value(), AdsOfferLotState::Adsing);
        offer.CountViews();
    }
    EXPECT_EQ(offer.State().Value(), AdsOfferLotState::RewardReady);
    // The reward can be taken once. The second call finds the offer already taken and returns
    // false.
    EXPECT_TRUE(offer.GetReward());
    EXPECT_EQ(offer.State().Value(), AdsOfferLotState::Taked);
    EXPECT_FALSE(offer.GetReward());

    Tick();
    Load();
    AdsOffersCollection& loaded = profile->Store().AdsOffers();
    EXPECT_EQ(names(), first);
    EXPECT_EQ(loaded.Offers().Value()->front()->State().Value(), AdsOfferLotState::Taked);

    const int32_t redrawAt = Now();
    // Keeps hold of the old list for the comparison. The redraw has to publish a new list object,
    // so the check compares the objects and not the offers in them.
    const auto before = loaded.Offers().Value();
    loaded.RefreshByAds();
    EXPECT_NE(loaded.Offers().Value(), before);
    // An advert redraw starts a wait of 21600 seconds, six hours, and AbleRefresh stays false
    // meanwhile. The second call leaves that time as it is.
    EXPECT_EQ(loaded.ForcedRefreshTime(), redrawAt + 21600);
    EXPECT_FALSE(loaded.AbleRefresh().Value());
    loaded.RefreshByAds();
    EXPECT_EQ(loaded.ForcedRefreshTime(), redrawAt + 21600);

    NotificationRequest request;
    profile->PushNotificationsRequest(request);
    // A type that was not requested reads as 0 from the map, so a notification that is absent
    // fails the checks below.
    std::map<std::string, int> delays;
    for (const PushNotification& n : request.Notifications())
        delays[n.type] = n.delaySeconds;
    EXPECT_EQ(delays["push.offers.ads.ready"], 21600);
    // The full 86400 shows that the advert redraw restarted the daily timer too. Counted from the
    // first draw, the ticks since then would have left less than a day.
    EXPECT_EQ(delays["push.offers.ads.readyForUpdate"], 86400);

    // A day later the next load draws a new set and saves it.
    Tick(86400);
    Load();
    EXPECT_NE(names(), first);
    EXPECT_TRUE(profile->IsDirty());
}

TEST_F(StoreTest, SavedAdvertOfferReloadsItsViewsOnlyWhileOpen) {
    Load();
    AdsOffersCollection& ads = profile->Store().AdsOffers();
    AdsOffersPrefab* prefab = nullptr;
    // Takes the first template that needs two views or more. With a single view, a saved viewsLeft
    // of 1 would equal the template's count and the cases could not tell them apart.
    for (const AdsOffersScripablePool& pool : baseSetup.adsOffers->Pools())
        for (const core::Ref<AdsOffersPrefab>& candidate : pool.Rewards)
            if (!prefab && candidate->AdsCount() >= 2) prefab = candidate.Get();
    ASSERT_TRUE(prefab) << "needs a template of two views or more";
    const int all = prefab->AdsCount();
    // Holds the saved entry, then the state and the remaining views expected after reading it. An
    // entry saved as open with no views left must come back as ready for its reward.
    struct Case {
        const char* saved;
        int state;
        int views;
    };
    const Case cases[] = {
        {R"({})", 0, all},
        {R"({"lotState":0,"viewsLeft":1})", 0, 1},
        {R"({"lotState":0,"viewsLeft":0})", 1, 0},
        {R"({"lotState":1,"viewsLeft":0})", 1, 0},
        {R"({"lotState":1,"viewsLeft":-2})", 1, -2},
        // A taken offer shows its template's views, whatever was saved.
        {R"({"lotState":2,"viewsLeft":0})", 2, all},
        {R"({"lotState":2,"viewsLeft":1})", 2, all},
        // An unknown state stays as saved and reloads nothing.
        {R"({"lotState":7,"viewsLeft":0})", 7, all},
        {R"({"lotState":-1,"viewsLeft":1})", -1, all},
    };
    for (const Case& c : cases) {
        // A new offer for each case, so that no state carries over from the entry read before.
        auto offer = core::Make<AdsOffer>(0, ads, core::Ref(prefab));
        offer->Parce(core::ParseJson(c.saved));
        EXPECT_EQ(static_cast<int>(offer->State().Value()), c.state) << c.saved;
        EXPECT_EQ(offer->ViewsLeft().Value(), c.views) << c.saved;
        std::string text;
        // WriteJSON writes one element of a list, so the writer needs a document and an open array
        // around it.
        Nimbra::DataProcess::JSON_Writer writer(text);
        writer.BeginDocument();
        writer.BeginArray("offers");
        offer->WriteJSON(writer);
        writer.EndArray();
        writer.EndDocument();
        // The default of 99 matches none of the expected states, so a missing field fails the
        // check.
        EXPECT_EQ(core::ParseJson(text).Get("offers").Items().front().Get("lotState").AsInt(99), c.state)
            << c.saved;
    }
}

// An advert offer is drawn for the player and its reward with it: the amount is drawn
// then and saved with the offer, so the card seen over the days of adverts is what the
// last advert grants. A file from before amounts were saved loads with a fresh draw.
TEST_F(StoreTest, AnAdvertOffersAmountIsDrawnOnceAndKeptInTheSave) {
    Load();
    AdsOffersCollection& ads = profile->Store().AdsOffers();
    const RewardPrefabContext context{*items, ships.Get(), crates.Get()};
    // One offer with a wide range to observe the draw. Four fixed ones follow, because a
    // collection with fewer than five distinct offers is refused.
    std::string offers = R"({"id":"ranged","ads":1,"reward":{"type":5,"min":10,"max":1000}})";
    for (int i = 0; i < 4; ++i)
        offers += fmt::format(R"(, {{"id":"fixed{}","ads":1,"reward":{{"type":5,"min":5,"max":5}}}})", i);
    const auto config = AdsOffersCollectionPrefab::FromJson(
        core::ParseJson(R"({"pools":[{"name":"a","weight":10,"offers":[)" + offers + "]}]}"), "ads", context);
    const core::Ref<AdsOffersPrefab> ranged(config->GetByUid("ranged"));
    ASSERT_TRUE(ranged);
    const auto amountOf = [](const AdsOffer& offer) { return offer.Reward().As<AmountReward>(); };
    const auto saved = [](const AdsOffer& offer) {
        std::string text;
        Nimbra::DataProcess::JSON_Writer writer(text);
        writer.BeginDocument();
        writer.BeginArray("offers");
        offer.WriteJSON(writer);
        writer.EndArray();
        writer.EndDocument();
        return core::ParseJson(text).Get("offers").Items().front();
    };

    // A fixed seed makes the amount drawn on creation repeatable.
    core::SharedRandom().Seed(3);
    auto offer = core::Make<AdsOffer>(0, ads, ranged);
    ASSERT_TRUE(amountOf(*offer)->IsDrawn());
    const int drawn = amountOf(*offer)->Amount();
    const core::Json entry = saved(*offer);
    EXPECT_EQ(entry.Get("amt").AsInt(-1), drawn);

    // Another seed gives the second offer a different amount of its own. Without that difference,
    // the match after Parce would prove nothing.
    core::SharedRandom().Seed(4);
    auto reloaded = core::Make<AdsOffer>(0, ads, ranged);
    ASSERT_NE(amountOf(*reloaded)->Amount(), drawn) << "another seed, another draw";
    reloaded->Parce(entry);
    EXPECT_EQ(amountOf(*reloaded)->Amount(), drawn);
    // The template asks for one advert, so a single view makes the reward ready.
    reloaded->CountViews();
    const int gold = profile->Consumables().Gold().Value();
    ASSERT_TRUE(reloaded->GetReward());
    EXPECT_EQ(profile->Consumables().Gold().Value(), gold + drawn);

    // An older file has no amount; one of another kind, or out of range, is not taken.
    for (const char* older : {R"({"lotState":0,"viewsLeft":1})", R"({"lotState":0,"amt":"lots"})",
                              R"({"lotState":0,"amt":5000})"}) {
        auto read = core::Make<AdsOffer>(0, ads, ranged);
        // Remembers the amount drawn on creation, which has to stay when the entry holds none or
        // holds text.
        const int own = amountOf(*read)->Amount();
        read->Parce(core::ParseJson(older));
        const int amount = amountOf(*read)->Amount();
        // The entry with 5000 is let off the comparison with the offer's own draw. It must still
        // end up between 10 and 999 like the others.
        EXPECT_TRUE(amount == own || std::string(older).find("5000") != std::string::npos) << older;
        EXPECT_GE(amount, 10) << older;
        EXPECT_LE(amount, 999) << older;
        EXPECT_EQ(saved(*read).Get("amt").AsInt(-1), amount) << older;
    }
}

TEST_F(StoreTest, OfferAndAdvertConfigurationFaultsNameTheirPlace) {
    // Uses the fixture's own items, ships and crates, so no profile has to be loaded to test the
    // parsers.
    const RewardPrefabContext context{*items, ships.Get(), crates.Get()};
    struct Case {
        const char* json;
        const char* error;
        bool ads;
    };
    // In order: too few distinct offers, an empty pool, an unknown condition kind, and a banner
    // for three on an offer with a single product.
    const Case cases[] = {
        {R"({"pools":[{"name":"a","weight":10,"offers":[{"id":"x","ads":1,"reward":{"type":5,"min":1,"max":1}}]}]})",
         "at least 5 distinct", true},
        {R"({"pools":[{"name":"a","weight":10,"offers":[]}]})", "pools[0].offers: must not be empty", true},
        {R"({"offers":[{"uid":1,"name":"a","kind":"bundle","condition":{"kind":"soon"},"expire":{"kind":"forever"},
            "products":[]}]})",
         "offers[0].condition.kind", false},
        {R"({"offers":[{"uid":1,"name":"a","kind":"bundle","condition":{"kind":"never"},"expire":{"kind":"forever"},
            "banner":{"kind":"setOf3"},"products":[{"unifyId":"u","storeId":"s","rewards":[]}]}]})",
         "offers[0].banner", false},
    };
    for (const Case& c : cases) {
        try {
            if (c.ads)
                AdsOffersCollectionPrefab::FromJson(core::ParseJson(c.json), "ads", context);
            else
                OffersCollection::FromJson(core::ParseJson(c.json), "offers", context);
            // Reached when the parser accepts the faulty text. Without this line such a case would
            // pass unnoticed.
            ADD_FAILURE() << c.json;
        } catch (const ConfigError& failure) {
            // Looks for a part of the message, usually the path of the faulty entry, so the rest
            // of the wording may change.
            EXPECT_NE(std::string(failure.what()).find(c.error), std::string::npos) << failure.what();
        }
    }
}

} // namespace
} // namespace progress_tests
