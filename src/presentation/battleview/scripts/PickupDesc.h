#pragma once
// The collect sound of a pickup's template, played when the pickup is consumed.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Tarvok::Battle::FrontEnd {

class PickupDesc : public engine::ComponentOf<PickupDesc> {
public:
    static constexpr float kVolume = 0.6f;
    static constexpr float kMinVolumeFactor = 0.9f;
    static constexpr float kMinPitch = 0.94f;
    static constexpr float kMaxPitch = 1.06f;

    core::Ref<engine::AudioClip> _collectSound;

    static constexpr auto kFields = core::Fields(core::Field("_collectSound", &PickupDesc::_collectSound));

    const core::Ref<engine::AudioClip>& CollectedSound() const { return _collectSound; }
    void Consumed();
};

} // namespace Tarvok::Battle::FrontEnd
