#pragma once
// The pilot's tab of the hangar: a placeholder panel with a short note. No tab of
// the strip leads to it.
#include "presentation/home/hangar/HangarSubSection.h"

namespace Tarvok::Emvironments::Base {

class PilotSubSection : public HangarSubSection {
public:
    PilotSubSection();
    ~PilotSubSection() override;

    std::string SubsectionName() const override { return "Hanger.Pilot"; }

protected:
    void SetUp() override;
};

} // namespace Tarvok::Emvironments::Base
