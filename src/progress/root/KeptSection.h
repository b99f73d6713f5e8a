#pragma once
// A section whose rules this build does not run yet: it keeps the object it was
// saved with and writes it back unchanged, so nothing a player earned is lost.
#include "progress/root/ProgressComponent.h"

namespace Tarvok::Progress {

class KeptSection : public ProgressComponent {
public:
    KeptSection(GameProgress& progress, std::string name);

    void Parse(const core::Json& map) override;
    void InitNew() override;
    void SaveCustomData(Nimbra::DataProcess::JSON_Writer& writer) override;
    std::string ClassName() const override { return "Tarvok::Progress::KeptSection(" + Name() + ")"; }

    const core::Json& Data() const { return data_; }

private:
    core::Json data_ = core::Json::NewObject();
};

} // namespace Tarvok::Progress
