#pragma once
// The "features" section: the tutorial and feature flags. When the player is ready it
// hands over to the tutorials, which live above the profile and are wired at start-up.
#include "domain/progress/features/ProgressFlags.h"
#include "domain/progress/root/ProgressComponent.h"

namespace Tarvok::Progress {

class Features : public ProgressComponent {
public:
    static constexpr const char* JSON_FLAGS = "flg";

    explicit Features(GameProgress& progress);

    ProgressFlags& Flags() { return flags_; }
    const ProgressFlags& Flags() const { return flags_; }

    void PlayerReady() override;
    void Parse(const core::Json& map) override;
    void InitNew() override {}
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    std::string ClassName() const override { return "Tarvok::Progress::Features"; }

private:
    ProgressFlags flags_;
};

} // namespace Tarvok::Progress
