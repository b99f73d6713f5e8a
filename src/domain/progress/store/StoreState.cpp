/*
 * Passes the new-game, load, save and ready calls on to the special offers and then to the advert
 * offers, while the currency lots are built once from the setup.
 */
#include "domain/progress/store/StoreState.h"

#include "domain/progress/root/GameProgress.h"
#include "framework/save/SavedFields.h"

namespace Tarvok::Progress {
namespace {
// An absent part reads as empty; one of another kind is damage.
core::Json ObjectOrEmpty(const core::Json& map, const char* key) {
    return Nimbra::DataProcess::Saved::Object(map, key);
}
} // namespace

// The setup's inaps must be set, as it is dereferenced here.
StoreState::StoreState(GameProgress& progress)
    : ProgressComponent(progress, "store")
    , currency_(*progress.Setup().inaps)
    , offers_(progress, progress.Setup().offers)
    , adsOffers_(progress, progress.Setup().adsOffers) {}

void StoreState::InitNew() {
    offers_.InitNew();
    adsOffers_.InitNew();
}

void StoreState::Parse(const core::Json& map) {
    offers_.Parse(ObjectOrEmpty(map, JSON_OFFERS));
    adsOffers_.Parce(ObjectOrEmpty(map, JSON_ADS_OFFERS));
}

// The keys must be the ones Parse reads; under another key a part would load as empty.
void StoreState::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    offers_.WriteJSON(writer, JSON_OFFERS);
    adsOffers_.WriteJSON(writer, JSON_ADS_OFFERS);
}

void StoreState::PlayerReady() {
    offers_.PlayerReady();
    adsOffers_.PlayerReady();
}

void StoreState::PushRequest(NotificationRequest& request) { adsOffers_.PushRequest(request); }

} // namespace Tarvok::Progress
