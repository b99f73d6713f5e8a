#pragma once
// The common base of the storage page's tabs: the tab's area under the strip, its
// title line (each tab sets the text) and the tab's entrance and exit. A tab shown
// with the page announces itself a frame later; a tab built by a switch announces
// itself at once through SendNavigationEvent.
#include "framework/statistic/NavigationEvents.h"
#include "presentation/kit/labels/TitleLine.h"
#include "ui/elements/Rect.h"

#include <functional>
#include <string>

namespace Tarvok::Emvironments::Base {

class StorageSection;

class StorageSubsection : public Nimbra::UI::Chain<StorageSubsection, Nimbra::UI::Rect>,
                          public Nimbra::Statistic::IScreenView {
public:
    // The fade of the tabs' own parts, in seconds.
    static constexpr float APPEAR_TIME = 0.09f;
    static constexpr float kDesappearSeconds = 0.1f;
    static constexpr float kTitleSlidePoints = 124.0f;
    static constexpr const char* kDesappearTimerName = "Timer StorageSection Desappear endAction";
    static constexpr const char* kNavigationActionName = "HangerNavigation";

    explicit StorageSubsection(StorageSection& storageSection);
    ~StorageSubsection() override;

    std::string Name() const override { return SubsectionName(); }
    // The name announced when the tab shows; empty announces nothing.
    virtual std::string SubsectionName() const = 0;
    virtual void Appear();
    // Hides the title at once; `endAction` runs once the tab has faded.
    virtual void Desappear(std::function<void()> endAction);

    // Pushes the title up by `progress` of its height; a negative progress is none.
    void SlideTitle(float progress);
    void SendNavigationEvent();

    StorageSection* Section() const;
    GUI::Helpers::TitleLine& titleLine() const { return *titleLine_; }

protected:
    void SetUp() override;
    void ShowAction() override;
    void OnRemove() override;

private:
    core::Weak<StorageSection> section_;
    core::Ref<GUI::Helpers::TitleLine> titleLine_;
};

} // namespace Tarvok::Emvironments::Base
