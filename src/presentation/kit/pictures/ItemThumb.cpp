/*
 * Allocates the thumbnail's texture and makes the inactive model copy.
 */
#include "presentation/kit/pictures/ItemThumb.h"

namespace Tarvok::Common {

// The id is the template's address, so it is unique only among templates alive together.
ItemThumb::ItemThumb(int width, int height, const engine::Template& thumbModel)
    : InstanceID(reinterpret_cast<uintptr_t>(&thumbModel))
    , Image(core::Make<engine::RenderTexture>(width, height, true, 1, "ItemThumb")) {
    Model = engine::Instantiate(thumbModel);
    Model->DontDestroyOnLoad();
    Model->SetActive(false);
}

ItemThumb::~ItemThumb() = default;

} // namespace Tarvok::Common
