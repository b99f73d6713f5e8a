/*
 * Plays a profile at random and checks that saving and loading keep its state. Eight rounds of
 * thirty steps each pick an action on the wallet, crates, store, pilot or fuel, then move time on
 * and check both balances. At the end of a round the save text is taken, the profile is loaded
 * anew, and its own save text must match. The next round goes on from the loaded profile, so an
 * error that builds up over several reloads shows as well.
 */
#include "core/json/JsonReader.h"
#include "core/json/JsonWriter.h"
#include "core/math/Random.h"
#include "domain/model/EntityEvents.h"
#include "domain/progress/ProgressFixture.h"
#include "domain/progress/career/AchivementData.h"
#include "domain/progress/career/Pilot.h"
#include "domain/progress/consumables/Consumables.h"
#include "domain/progress/economy/ChestSlot.h"
#include "domain/progress/economy/ChestsCollection.h"
#include "domain/progress/economy/Reward.h"
#include "domain/progress/offers/AdsOffers.h"
#include "domain/progress/offers/OfferPrefab.h"
#include "domain/progress/store/StoreState.h"

namespace progress_tests {
namespace {
using namespace Tarvok::Progress;

// A long seeded run over the economy (crates, rewards, offers, the pilot path,
// achievements, advert offers): after every round a save and a reload give back the
// same document (but for the views of taken advert offers), and no balance goes below zero.
class ProfileRoundTripTest : public ProgressFixture {};

TEST_F(ProfileRoundTripTest, ALongSeededRunSurvivesEveryReload) {
    Load();
    // The fixed seed makes this generator repeat the same sequence of actions and amounts on every
    // run.
    core::Random random(20261228);
    for (int round = 0; round < 8; ++round) {
        for (int step = 0; step < 30; ++step) {
            // Fetched afresh in each step, because Load replaces the profile between rounds and
            // the old wallet and slots go with it.
            Consumables& wallet = profile->Consumables();
            const auto& slots = profile->Crates().Slots();
            // Range leaves out its upper bound, which the index into the offers below relies on.
            // The values here run from 0 to 7, and 7 falls to the fuel action under default.
            switch (random.Range(0, 8)) {
            case 0:
                wallet.AddStars(random.Range(0, 3000), "test");
                wallet.AddGold(random.Range(0, 200), "test");
                break;
            case 1:
                // Picks among slots 1 to 4 and passes over one that is not for sale. A purchase
                // refused for lack of funds is a valid step too.
                if (auto* bought =
                        dynamic_cast<BuyableSlot*>(slots[static_cast<size_t>(random.Range(1, 5))].Get()))
                    random.Chance(0.5f) ? bought->BuyOne() : bought->BuyStack();
                break;
            case 2:
                for (const core::Ref<ChestSlot>& slot : slots)
                    if (slot->IsReadyToOpen()) slot->OpenSingle()->Apply(*profile, "crate.storage");
                break;
            case 3: {
                auto* bought = dynamic_cast<BuyableSlot*>(slots[1].Get());
                if (bought->IsReadyToOpenStack())
                    for (const core::Ref<Reward>& reward : bought->OpenStack())
                        reward->Apply(*profile, "crate.storage");
                break;
            }
            case 4: {
                const auto& offers = baseSetup.offers->Offers();
                profile->Store().OffersSection().Fire(
                    *offers[static_cast<size_t>(random.Range(0, static_cast<int>(offers.size())))]);
                // Firing a template need not leave an open offer, so the list is checked before
                // its first entry is bought.
                if (!profile->Store().OffersSection().Offers().empty())
                    profile->Store().OffersSection().Offers().front()->OfferIapFirstProduct()->BuyAction(
                        *profile);
                break;
            }
            case 5: {
                // Raises from 0 to 39 destroyed planes, then asks every achievement for its stage
                // without checking first whether one is complete.
                Tarvok::Model::EntityDestroyed destroyed(Tarvok::Model::EntityDestroyed::kPlaneFlag);
                for (int i = random.Range(0, 40); i > 0; --i)
                    profile->EventBus().RaiseImmediately(destroyed);
                for (const core::Ref<AchivementData>& achievement :
                     profile->Pilot().Achivements().Achivements())
                    achievement->TakeActiveStage();
                profile->Pilot().Path().TryTakeCurrentData();
                break;
            }
            case 6:
                for (const core::Ref<AdsOffer>& offer : *profile->Store().AdsOffers().Offers().Value()) {
                    offer->CountViews();
                    offer->GetReward();
                }
                break;
            default:
                profile->Consumables().Fuel().TrySpendFuel(1);
                break;
            }
            // Up to 199 seconds pass in a step, so cooldowns and other timed parts can change
            // state within a round.
            Tick(random.Range(1, 200));
            Frame();
            ASSERT_GE(profile->Consumables().Stars().Value(), 0);
            ASSERT_GE(profile->Consumables().Gold().Value(), 0);
        }
        // Marked dirty first, so the save does not depend on whether the last step changed
        // anything.
        profile->MarkAsDirty();
        profile->SaveImmedeate();
        // A taken advert offer comes back with its template's views, whatever it saved.
        const core::Json saved = core::ParseJson(profile->GetSaveBlob());
        for (core::Json offer : saved.Get("store").Get("ads_offers").Get("offers").Items())
            if (offer.Get("lotState").AsInt() == static_cast<int>(AdsOfferLotState::Taked))
                offer.Set("viewsLeft", profile->Store()
                                           .AdsOffers()
                                           .GetOfferPrefabByUid(offer.Get("puid").AsString())
                                           ->AdsCount());
        // Both texts pass through the same parser and writer, so a mismatch means different
        // content, not a different layout.
        const std::string before = core::WriteJson(saved);
        Load();
        const std::string after = core::WriteJson(core::ParseJson(profile->GetSaveBlob()));
        // The offset of the first difference, used to print 160 characters around it: one at 200
        // prints from 120, one at 50 from the start.
        const size_t at =
            std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin();
        ASSERT_EQ(after, before) << "round " << round << " at " << before.substr(at > 80 ? at - 80 : 0, 160);
    }
}

} // namespace
} // namespace progress_tests
