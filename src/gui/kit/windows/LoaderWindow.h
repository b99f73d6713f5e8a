#pragma once
// The loading screen between a mission's start and the running battle: a turning
// radar over the hangar background with a rotating line of advice. It stays up at
// least five seconds; TryRemove waits out the rest.
#include "gui/kit/windows/FullScreenWindow.h"
#include "ui/text/label/Label.h"

#include <functional>
#include <string>

namespace Tarvok::GUI::Components {

// A line of advice that changes every six seconds, in an order shuffled once a run
// and continued by the next loading screen.
class AdviceHolder : public Nimbra::UI::Chain<AdviceHolder, Nimbra::UI::Rect> {
public:
    static constexpr int kAdviceCount = 6;
    static constexpr double kChangeSeconds = 6.0;

    ~AdviceHolder() override;
    static std::string GetNextAdvice();
    Nimbra::UI::Label& label() const { return *label_; }

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    double _next = 0.0;
    core::Ref<Nimbra::UI::Label> label_;
};

class LoaderWindow : public FullScreenWindow {
public:
    static constexpr int kDepth = 700;
    static constexpr double kMinimumSeconds = 5.0;
    static constexpr const char* kRemoveTimerName = "loaderRemoveTimer";

    LoaderWindow()
        : FullScreenWindow(false) {}
    ~LoaderWindow() override;

    std::string WindowsName() const override { return {}; }
    // Removes the window once it has been up five seconds, then runs the callback.
    void TryRemove(std::function<void()> onRemoved = nullptr);

    AdviceHolder& advice() const { return *advice_; }
    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    void RemoveNow(const std::function<void()>& onRemoved);

    double _expireTime = 0.0;
    core::Ref<Nimbra::UI::TexturedRect> radar_;
    float pulse_ = 0.0f;
    core::Ref<AdviceHolder> advice_;
};

} // namespace Tarvok::GUI::Components
