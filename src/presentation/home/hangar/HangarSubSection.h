#pragma once
// The base of the hangar's tabs: a full-size rectangle whose widgets live in a
// container starting below the title block and the tab strip. Each time it becomes
// visible it announces itself as a screen, a frame late.
#include "framework/statistic/NavigationEvents.h"
#include "ui/elements/Rect.h"

#include <string>

namespace Tarvok::Emvironments::Base {

class HangarSubSection : public Nimbra::UI::Rect, public Nimbra::Statistic::IScreenView {
public:
    static constexpr const char* kNavigationQueueName = "HangerNavigation";

    ~HangarSubSection() override;

    std::string Name() const override { return SubsectionName(); }
    // The analytics name; empty for a tab that never announces itself.
    virtual std::string SubsectionName() const = 0;
    Nimbra::UI::Rect& Container() const { return *container_; }
    void SendNavigationEvent();

protected:
    HangarSubSection();
    void SetUp() override;
    void ShowAction() override;
    void OnRemove() override;

private:
    core::Ref<Nimbra::UI::Rect> container_;
};

} // namespace Tarvok::Emvironments::Base
