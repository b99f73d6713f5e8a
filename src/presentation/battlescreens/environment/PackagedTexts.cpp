#include "presentation/battlescreens/environment/PackagedTexts.h"

#include "engine/assets/TextAsset.h"
#include "framework/common/Utillities.h"

namespace Tarvok::Emvironments {

std::optional<std::string> PackagedTexts::Load(std::string_view path) const {
    using Nimbra::Common::Utillities;
    if (!Utillities::HasResources()) return std::nullopt;
    core::Ref<engine::TextAsset> text = Utillities::Resources().Load<engine::TextAsset>(path);
    if (!text) return std::nullopt;
    std::string copy(text->Text());
    // Level files are read once a battle; keeping them cached would only hold memory.
    Utillities::Resources().Unload(path);
    return copy;
}

} // namespace Tarvok::Emvironments
