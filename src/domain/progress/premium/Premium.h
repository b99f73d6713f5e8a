#pragma once
// The "premium" section: the end of a bought period without interstitial adverts.
// The advert service lives beside the profile and hears the end through the setup.
#include "domain/progress/root/ProgressComponent.h"

#include <cstdint>

namespace Tarvok::Progress {

class Premium : public ProgressComponent {
public:
    explicit Premium(GameProgress& progress);

    int32_t NoAdsEndTime() const { return adsSuppressEndTime_; }
    // A period of so many seconds from now; a shorter one never cuts a running one short.
    void SetNoAdsTime(int32_t untilTime);

    void PlayerReady() override;
    void Parse(const core::Json& map) override;
    void InitNew() override { adsSuppressEndTime_ = 0; }
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    std::string ClassName() const override { return "Tarvok::Progress::Premium"; }

private:
    void Suppress() const;
    int32_t adsSuppressEndTime_ = 0;
};

} // namespace Tarvok::Progress
