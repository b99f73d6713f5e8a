#pragma once
// The "pilot" section: the pilot path and the achievements with the player rank,
// saved as {"path": {...}, "achiv": {...}}.
#include "domain/progress/career/AchivementsCollection.h"
#include "domain/progress/career/PilotPath.h"
#include "domain/progress/root/ProgressComponent.h"

namespace Tarvok::Progress {

class Pilot : public ProgressComponent {
public:
    static constexpr const char* JSON_PATH = "path";
    static constexpr const char* JSON_ACHIVEMENTS = "achiv";

    explicit Pilot(GameProgress& progress);

    PilotPath& Path() { return path_; }
    AchivementsCollection& Achivements() { return _achivements; }

    void InitNew() override;
    void PlayerReady() override;
    void Parse(const core::Json& map) override;
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    void PushRequest(NotificationRequest& request) override;
    std::string ClassName() const override { return "Tarvok::Progress::Pilot"; }

private:
    PilotPath path_;
    AchivementsCollection _achivements;
};

} // namespace Tarvok::Progress
