#pragma once
// The reward scene's director: it turns over one card at a time, with the opening
// state and face of the reward's rarity, and calls back from the card's opened
// event. A tap may ask the running opening to jump ahead ("skiped"). Every frame the
// scene camera takes the place of the handler it was given (the chest's camera
// anchor), so the camera rides the chest's animation.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Renderer.h"

#include <functional>
#include <string>

namespace engine {
class StateAnimator;
} // namespace engine

namespace Tarvok::Progress {
class Reward;
}

namespace Tarvok::GUI::Scopes {

class RewardOpenScope : public engine::ComponentOf<RewardOpenScope> {
public:
    static constexpr const char* kSkipParameter = "skiped";
    static constexpr const char* kOpenedEvent = "CardOpened";
    static constexpr const char* kUnsupportedError = "Unsupported reward type '";

    core::Weak<engine::SceneObject> _cameraHolder;
    core::Weak<engine::SceneObject> _cardRoot;
    core::Weak<engine::SceneObject> _chestHolder;
    core::Weak<engine::Renderer> _faceRenderer;
    core::Ref<engine::Material> _commonMaterial, _rareMaterial, _epicMaterial;
    std::string _commonOpenState = "OpenCommon";
    std::string _rareOpenState = "OpenRare";
    std::string _epicOpenState = "OpenElite";

    static constexpr auto kFields =
        core::Fields(core::Field("_cameraHolder", &RewardOpenScope::_cameraHolder),
                     core::Field("_cardRoot", &RewardOpenScope::_cardRoot),
                     core::Field("_chestHolder", &RewardOpenScope::_chestHolder),
                     core::Field("_faceRenderer", &RewardOpenScope::_faceRenderer),
                     core::Field("_commonMaterial", &RewardOpenScope::_commonMaterial),
                     core::Field("_rareMaterial", &RewardOpenScope::_rareMaterial),
                     core::Field("_epicMaterial", &RewardOpenScope::_epicMaterial),
                     core::Field("_commonOpenState", &RewardOpenScope::_commonOpenState),
                     core::Field("_rareOpenState", &RewardOpenScope::_rareOpenState),
                     core::Field("_epicOpenState", &RewardOpenScope::_epicOpenState));

    RewardOpenScope() = default;
    RewardOpenScope(const RewardOpenScope& other);

    engine::SceneObject* CardUIRoot() const { return _cardRoot.Get(); }
    engine::SceneObject* ChestHolder() const { return _chestHolder.Get(); }
    void SetCameraHandler(engine::SceneObject* handler) { _cameraHandler = handler; }

    // Throws for a rarity other than Common, Rare and Elite.
    void PlayOpen(const Progress::Reward& nextReward, std::function<void()> onOpened);
    void TrySkip();
    void CardOpened();
    // Whether the camera sees the card's front; from behind it shows its plain back.
    bool CardFacesCamera() const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnAnimationEvent(std::string_view function, std::string_view argument) override;

private:
    engine::StateAnimator* Animator();

    core::Weak<engine::StateAnimator> _animator;
    core::Weak<engine::SceneObject> _cameraHandler;
    std::function<void()> _onOpened;
};

} // namespace Tarvok::GUI::Scopes
