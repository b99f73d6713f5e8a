/*
 * Saves and restores the rate and testing parts of the player's metadata, and the mark that the
 * first gold offer was shown. Each part has its own key and its own fallback in Parse, so one
 * missing or misshapen part does not reset the others.
 */
#include "progress/metadata/PlayerMetadataComponent.h"

#include "core/json/Json.h"
#include "framework/json/JSON_Writer.h"
#include "progress/root/GameProgress.h"

namespace Tarvok::Progress {

PlayerMetadataComponent::PlayerMetadataComponent(GameProgress& progress)
    : ProgressComponent(progress, "metadata")
    , rate_(progress)
    , testing_(progress, progress.Setup().tests.Get()) {}

void PlayerMetadataComponent::FirstGoldOfferShowed() {
    firstGoldOfferShowed_ = true;
    MarkAsDirty();
}

void PlayerMetadataComponent::Parse(const core::Json& map) {
    const core::Json rate = map.Get(JSON_RATE_NAME);
    rate_.Load(rate.IsObject() ? rate : core::Json::NewObject());
    const core::Json testing = map.Get(JSON_TESTING_NAME);
    if (testing.IsObject())
        testing_.Parse(testing);
    else
        testing_.InitNew();
    firstGoldOfferShowed_ = map.Get(JSON_GOLD_OFFER_NAME).AsInt(0) != 0;
}

void PlayerMetadataComponent::InitNew() {
    firstGoldOfferShowed_ = false;
    testing_.InitNew();
}

void PlayerMetadataComponent::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    rate_.Save(writer, JSON_RATE_NAME);
    testing_.Save(writer, JSON_TESTING_NAME);
    // Written only when set: Parse reads a missing key as 0, which gives false again.
    if (firstGoldOfferShowed_) writer.WriteInt(JSON_GOLD_OFFER_NAME, 1);
}

} // namespace Tarvok::Progress
