#pragma once
// The base of the shop page's tabs: a 1950-point band under the tab strip. When
// the page brings a tab on screen it announces the tab as a screen, one frame
// later, and tells the progress which shop was opened; a tab switch announces the
// new tab at once and opens no shop.
#include "framework/statistic/NavigationEvents.h"
#include "ui/elements/Rect.h"

#include <functional>
#include <string>

namespace Tarvok::Emvironments::Base {

class ShopSubsection : public Nimbra::UI::Chain<ShopSubsection, Nimbra::UI::Rect>,
                       public Nimbra::Statistic::IScreenView {
public:
    static constexpr const char* blockStr = "<* c:fff;>\xe2\x96\x88</> ";
    static constexpr const char* mainAtlas = "main";
    static constexpr float APPEAR_TIME = 0.09f;
    static constexpr float kDesappearSeconds = 0.1f;
    static constexpr const char* kDesappearTimerName = "Timer StorageSection Desappear endAction";
    static constexpr const char* kNavigationQueueName = "ShopNavigation";

    ShopSubsection();
    ~ShopSubsection() override;

    std::string Name() const override { return SubsectionName(); }
    virtual std::string SubsectionName() const = 0;
    // The shop id the progress hears when the page shows this tab; empty for none.
    virtual std::string ShopId() const { return {}; }

    virtual void Appear() {}
    // Runs `endAction` a little later, when the tab's exit has played.
    virtual void Desappear(std::function<void()> endAction);
    void SendNavigationEvent();

protected:
    void SetUp() override;
    void ShowAction() override;
    void OnRemove() override;
};

} // namespace Tarvok::Emvironments::Base
