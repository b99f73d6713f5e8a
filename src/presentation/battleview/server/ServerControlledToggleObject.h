#pragma once
// Switches scene objects on and off: each trigger flips every target, the start
// event switches them all on and the stop event all off.
#include "presentation/battleview/server/ServerControlledEffect.h"

#include <optional>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class ServerControlledToggleObject : public ViewOf<ServerControlledToggleObject, ServerControlledEffect> {
public:
    static constexpr int kStopEvent = Core::ComponentEvents::kEffectStop;
    static constexpr int kStartEvent = Core::ComponentEvents::kEffectStart;

    std::vector<core::Weak<engine::SceneObject>> _targets;

    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_targets", &ServerControlledToggleObject::_targets));

    ServerControlledToggleObject() = default;
    ServerControlledToggleObject(const ServerControlledToggleObject& other)
        : ViewOf(other)
        , _targets(other._targets) {}

    void CustomStartActon() override;
    void ProcessEvent(const Core::ComponentEvent& simpleAction) override;
    void CustomDisableAction() override { StopEffect(); }
    void PlayEffect() override;
    void StopEffect() override;
    void StartEffect() override;

private:
    void SetAll(bool active);

    std::optional<std::vector<bool>> _toggle;
};

} // namespace Tarvok::Battle::FrontEnd
