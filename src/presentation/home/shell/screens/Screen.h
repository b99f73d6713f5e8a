#pragma once
// One screen of a GUI root: a full-size container that is shown, hidden and removed
// with completion callbacks. A screen whose activation or deactivation takes time
// returns true from its action and calls the completion itself later.
#include "core/Ref.h"
#include "domain/progress/root/OwnedValue.h"
#include "ui/elements/Rect.h"

#include <functional>
#include <string>

#include "ui/elements/Rect.h"

namespace Tarvok::GUI::Screen {

class ScreenManager;

class Screen : public core::Object {
public:
    using Completion = std::function<void()>;

    explicit Screen(std::string name);
    ~Screen() override;

    const std::string& Name() const { return name_; }
    Nimbra::UI::Rect& Container() const { return *container_; }
    Nimbra::Common::IObservableValueProvider<bool>& Activated() const { return activated_.Get(); }
    ScreenManager* Owner() const;
    bool Removed() const { return IsRemoved(); }

    // Attaches the container to the manager's GUI root.
    void SetManager(ScreenManager& owner);
    void Activation(Completion onComplited);
    void Deactivation(Completion onComplited);

    virtual bool TryDeactivate() { return true; }
    // Every frame while the screen is current.
    virtual void Update() {}
    // The screen's text form, for reports.
    virtual std::string TypeName() const { return "Screen"; }

protected:
    virtual bool ActivationAction(const Completion& onComplited);
    virtual bool DeactivationAction(const Completion& onComplited);
    void OnRemove() override;

private:
    std::string name_;
    Progress::OwnedValue<bool> activated_{"screenActivated", false};
    core::Ref<Nimbra::UI::Rect> container_;
    core::Weak<ScreenManager> owner_;
};

// A screen over an opaque dark backdrop.
class CanvasScreen : public Screen {
public:
    explicit CanvasScreen(std::string name);
    ~CanvasScreen() override;

    Nimbra::UI::Element& backCanvas() const;

private:
    core::Ref<Nimbra::UI::Element> backCanvas_;
};

} // namespace Tarvok::GUI::Screen
