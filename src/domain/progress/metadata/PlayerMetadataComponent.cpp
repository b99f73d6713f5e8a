/*
 * Reads, starts and writes the metadata section, passing the rate request and the testing group
 * their own parts and keeping the gold offer flag itself. A profile goes through either Parse or
 * InitNew, and both leave the testing group with an id.
 */
#include "domain/progress/metadata/PlayerMetadataComponent.h"

#include "core/json/Json.h"
#include "domain/progress/root/GameProgress.h"
#include "framework/json/JSON_Writer.h"
#include "framework/save/SavedFields.h"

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
    namespace Saved = Nimbra::DataProcess::Saved;
    rate_.Load(Saved::Object(map, JSON_RATE_NAME));
    const core::Json* testing = Saved::Find(map, JSON_TESTING_NAME);
    if (testing && !testing->IsObject()) Saved::Fail(JSON_TESTING_NAME, *testing, "an object");
    // A profile saved without a testing part draws an id as a new player does, while a part that
    // is not an object has already been refused above.
    if (testing)
        testing_.Parse(*testing);
    else
        testing_.InitNew();
    firstGoldOfferShowed_ = Saved::AnyInt(map, JSON_GOLD_OFFER_NAME) != 0;
}

void PlayerMetadataComponent::InitNew() {
    firstGoldOfferShowed_ = false;
    testing_.InitNew();
}

void PlayerMetadataComponent::SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) {
    rate_.Save(writer, JSON_RATE_NAME);
    testing_.Save(writer, JSON_TESTING_NAME);
    // The key appears only once the offer has been shown.
    if (firstGoldOfferShowed_) writer.WriteInt(JSON_GOLD_OFFER_NAME, 1);
}

} // namespace Tarvok::Progress
