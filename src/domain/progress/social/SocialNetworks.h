#pragma once
// The "social" section: the account connectors. The game has one, for the platform's
// games service; a remembered account is restored when the player is ready.
#include "domain/progress/root/ProgressComponent.h"
#include "domain/progress/social/SocialConnector.h"

#include <array>
#include <vector>

namespace Tarvok::Progress {

class SocialNetworks : public ProgressComponent {
public:
    static constexpr const char* JSON_CONNECTORS = "cntr";
    static constexpr size_t kIdCount = 15;

    explicit SocialNetworks(GameProgress& progress);

    const std::vector<core::Ref<SocialConnector>>& Connectors() const { return connectors_; }

    void PlayerReady() override;
    void Parse(const core::Json& map) override;
    void InitNew() override;
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    std::string ClassName() const override { return "Tarvok::Progress::SocialNetworks"; }

private:
    std::vector<core::Ref<SocialConnector>> connectors_;
    std::array<SocialConnector*, kIdCount> connectorsByID_{};
};

} // namespace Tarvok::Progress
