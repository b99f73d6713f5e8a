/*
 * Runs one card's opening from request to callback. PlayOpen stores the callback, dresses the face
 * and starts the rarity's state; TrySkip may raise the skip flag meanwhile; the opened event ends
 * in the callback. Apart from that, each late update moves the camera and then shows or hides the
 * card root by which side the camera sees.
 */
#include "presentation/windows/scopes/RewardOpenScope.h"

#include "core/Log.h"
#include "domain/progress/economy/Reward.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Renderer.h"
#include "presentation/windows/scopes/CardFace.h"

#include <glm/geometric.hpp>
#include <stdexcept>

namespace Tarvok::GUI::Scopes {

// Only the authored fields are copied; the animator, camera handler and callback start empty, so a
// copy never reports to the original's opener.
RewardOpenScope::RewardOpenScope(const RewardOpenScope& other)
    : ComponentOf(other)
    , _cameraHolder(other._cameraHolder)
    , _cardRoot(other._cardRoot)
    , _chestHolder(other._chestHolder)
    , _faceRenderer(other._faceRenderer)
    , _commonMaterial(other._commonMaterial)
    , _rareMaterial(other._rareMaterial)
    , _epicMaterial(other._epicMaterial)
    , _commonOpenState(other._commonOpenState)
    , _rareOpenState(other._rareOpenState)
    , _epicOpenState(other._epicOpenState) {}

void RewardOpenScope::Awake() { _animator = Owner().GetComponent<engine::StateAnimator>(); }

engine::StateAnimator* RewardOpenScope::Animator() {
    if (!_animator) _animator = Owner().GetComponent<engine::StateAnimator>();
    return _animator.Get();
}

void RewardOpenScope::PlayOpen(const Progress::Reward& nextReward, std::function<void()> onOpened) {
    _onOpened = std::move(onOpened);
    engine::StateAnimator* animator = Animator();
    // A skip left over from an earlier tap would otherwise hurry this card too.
    if (animator) animator->SetBool(kSkipParameter, false);
    const std::string* state = nullptr;
    switch (nextReward.Rarity()) {
    case Progress::ItemRarity::Common:
        state = &_commonOpenState;
        break;
    case Progress::ItemRarity::Rare:
        state = &_rareOpenState;
        break;
    case Progress::ItemRarity::Elite:
        state = &_epicOpenState;
        break;
    }
    // Thrown before the face or the animator's state is touched, though the new callback is
    // already stored. Past this point the rarity is one of the three, so the result of
    // ApplyCardFace needs no check.
    if (!state) throw std::invalid_argument(kUnsupportedError + RarityName(nextReward.Rarity()) + "'");
    core::Log::Message("Play {} {}", RarityName(nextReward.Rarity()), *state);
    ApplyCardFace(_faceRenderer.Get(), {_commonMaterial, _rareMaterial, _epicMaterial}, nextReward.Rarity());
    if (animator) animator->Play(*state);
}

void RewardOpenScope::TrySkip() {
    if (engine::StateAnimator* animator = Animator()) animator->SetBool(kSkipParameter, true);
}

void RewardOpenScope::CardOpened() {
    core::Log::Message("Card Opened!");
    // A copy: the callback may start the next card, which replaces it.
    if (std::function<void()> done = _onOpened) done();
}

// With the camera at z = -5 and the card at 0 facing forward along +z, the product is 5 and the
// front is seen. Turned half round it is -5, and edge-on it is 0; both count as not facing. With
// no card or camera the answer is true, so nothing is hidden for want of one.
bool RewardOpenScope::CardFacesCamera() const {
    const engine::SceneObject* card = _cardRoot.Get();
    const engine::SceneObject* camera = _cameraHolder.Get();
    if (!card || !camera) return true;
    // The face's interface looks down the card's -z.
    return glm::dot(card->Forward(), card->Position() - camera->Position()) > 0.0f;
}

void RewardOpenScope::LateUpdate() {
    engine::SceneObject* handler = _cameraHandler.Get();
    engine::SceneObject* holder = _cameraHolder.Get();
    // The camera moves before the facing test below, so the test uses this frame's position and
    // not the last one's.
    if (handler && holder) {
        holder->SetPosition(handler->Position());
        holder->SetRotation(handler->Rotation());
    }
    // Half-way through a turn the camera looks at the card's back, where the face's
    // interface would show mirrored; the interface hangs on the card root and goes with it.
    if (engine::SceneObject* card = _cardRoot.Get()) card->SetActive(CardFacesCamera());
}

void RewardOpenScope::OnAnimationEvent(std::string_view function, std::string_view) {
    if (function == kOpenedEvent) CardOpened();
}

} // namespace Tarvok::GUI::Scopes
