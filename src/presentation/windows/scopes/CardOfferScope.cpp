/*
 * Dresses the card face through ApplyCardFace and, in each late update, copies the handler's pose
 * onto the camera holder.
 */
#include "presentation/windows/scopes/CardOfferScope.h"

#include "domain/progress/economy/Reward.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Renderer.h"
#include "presentation/windows/scopes/CardFace.h"

#include <stdexcept>

namespace Tarvok::GUI::Scopes {

// The camera handler is not copied: a copy's camera stays put until SetCameraHandler is called on
// it.
CardOfferScope::CardOfferScope(const CardOfferScope& other)
    : ComponentOf(other)
    , _cameraHolder(other._cameraHolder)
    , _cardRoot(other._cardRoot)
    , _faceRenderer(other._faceRenderer)
    , _commonMaterial(other._commonMaterial)
    , _rareMaterial(other._rareMaterial)
    , _epicMaterial(other._epicMaterial) {}

void CardOfferScope::SetReward(const Progress::Reward& reward) {
    if (!ApplyCardFace(_faceRenderer.Get(), {_commonMaterial, _rareMaterial, _epicMaterial}, reward.Rarity()))
        throw std::invalid_argument(kUnsupportedError);
}

// Both ends are weak and looked up anew each time, so when either is gone the camera keeps its
// last pose.
void CardOfferScope::LateUpdate() {
    engine::SceneObject* handler = _cameraHandler.Get();
    engine::SceneObject* holder = _cameraHolder.Get();
    if (!handler || !holder) return;
    holder->SetPosition(handler->Position());
    holder->SetRotation(handler->Rotation());
}

} // namespace Tarvok::GUI::Scopes
