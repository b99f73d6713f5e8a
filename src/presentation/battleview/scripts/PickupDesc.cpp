/*
 * Plays the collect sound, if there is one, with a fresh random volume and pitch each time.
 */
#include "presentation/battleview/scripts/PickupDesc.h"

#include "core/math/Random.h"
#include "framework/audio/SoundManager.h"

namespace Tarvok::Battle::FrontEnd {

void PickupDesc::Consumed() {
    if (!_collectSound) return;
    core::Random& random = core::SharedRandom();
    // The factor gives a volume from 0.54 to 0.6.
    const float volume = kVolume * random.Range(kMinVolumeFactor, 1.0f);
    Nimbra::Common::SoundManager::PlayIntarface(_collectSound, volume, false, 0.0f,
                                                random.Range(kMinPitch, kMaxPitch));
}

} // namespace Tarvok::Battle::FrontEnd
