#pragma once
// The opening of a map level icon: when the icon's animator enters the opening
// state, the icon swells and turns once and settles back to its rest pose.
#include "core/fields/Field.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarvok::Emvironments::Base {

class MapIconOpeningMotion : public engine::ComponentOf<MapIconOpeningMotion> {
public:
    std::string _state = "opening";
    std::string _restState = "opened";
    float _seconds = 0.9f;
    float _swell = 0.45f;
    static constexpr auto kFields = core::Fields(core::Field("_state", &MapIconOpeningMotion::_state),
                                                 core::Field("_restState", &MapIconOpeningMotion::_restState),
                                                 core::Field("_seconds", &MapIconOpeningMotion::_seconds),
                                                 core::Field("_swell", &MapIconOpeningMotion::_swell));

    bool Running() const { return running_; }

protected:
    void OnStateEntered(engine::StateAnimator& animator, std::string_view state) override;
    void Update() override;

private:
    void Finish();

    bool running_ = false;
    float time_ = 0.0f;
    engine::StateAnimator* animator_ = nullptr;
};

} // namespace Tarvok::Emvironments::Base
