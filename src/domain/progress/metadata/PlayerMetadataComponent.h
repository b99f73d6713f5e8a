/*
 * Declares the component that owns the player's rate request and testing group and saves them
 * together with one flag. Callers work on both through references.
 */
#pragma once
// The "metadata" section: the rate request, the testing group and whether the first
// not-enough-gold offer has been shown.
#include "domain/progress/metadata/Rate.h"
#include "domain/progress/metadata/Testing.h"
#include "domain/progress/root/ProgressComponent.h"

namespace Tarvok::Progress {

class PlayerMetadataComponent : public ProgressComponent {
public:
    static constexpr const char* JSON_RATE_NAME = "rate";
    static constexpr const char* JSON_TESTING_NAME = "testing";
    static constexpr const char* JSON_GOLD_OFFER_NAME = "firstGOffer";

    explicit PlayerMetadataComponent(GameProgress& progress);

    // Later and SetRated mark the profile dirty themselves, so a caller need not.
    Tarvok::Game::Rate& Rate() { return rate_; }
    Progress::Testing& Testing() { return testing_; }
    bool IsFirstGoldOfferShowed() const { return firstGoldOfferShowed_; }
    // Goes one way: after this call only InitNew or a parsed profile can clear the flag.
    void FirstGoldOfferShowed();

    void Parse(const core::Json& map) override;
    void InitNew() override;
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    std::string ClassName() const override { return "Tarvok::Progress::PlayerMetadataComponent"; }

private:
    Tarvok::Game::Rate rate_;
    bool firstGoldOfferShowed_ = false;
    // Built from the tests in the progress setup, so that setup must be in place first.
    Progress::Testing testing_;
};

} // namespace Tarvok::Progress
