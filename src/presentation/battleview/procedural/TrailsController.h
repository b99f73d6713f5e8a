#pragma once
// Keeps a trail's shape through a pause: while paused nothing of it fades, and after
// the pause it fades on as if no time had passed, its lifetime back to normal once
// the frozen part has gone.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/particles/TrailRenderer.h"
#include "presentation/battleview/entities/FrontOnlyComponent.h"

namespace Tarvok::Battle::FrontEnd {

class TrailsController : public engine::ComponentOf<TrailsController, FrontOnlyComponent> {
public:
    float trailTime = 1.0f;
    float pauseTime = 0.0f;
    float resumeTime = 0.0f;

    static constexpr auto kFields = core::Fields(core::Field("trailTime", &TrailsController::trailTime));

    TrailsController() = default;
    TrailsController(const TrailsController&) = default;

    void PauseResumeAction(bool pause) override;

protected:
    void StartAction() override;
    void UpdateAction() override;

private:
    float Now() const { return static_cast<float>(Time().sinceStartSeconds); }

    core::Weak<engine::TrailRenderer> trail;
    bool _restorePending = false;
    bool _paused = false;
};

} // namespace Tarvok::Battle::FrontEnd
