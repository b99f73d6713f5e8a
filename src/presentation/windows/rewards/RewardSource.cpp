/*
 * Builds the source for a crate, reading its model path before the pointer is moved away; a null
 * chest keeps the default model.
 */
#include "presentation/windows/rewards/RewardSource.h"

#include "domain/progress/economy/Chest.h"

namespace Tarvok::GUI::Components {

RewardSource RewardSource::FromCrate(core::Ref<Progress::Chest> chest) {
    RewardSource source;
    if (chest) source.modelPath = chest->ModelPath();
    source.crate = std::move(chest);
    return source;
}

} // namespace Tarvok::GUI::Components
