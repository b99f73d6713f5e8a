#pragma once
// The heart of an offer scene that shows one reward as a 3-D card: the card face by
// the reward's rarity and the root the card's interface hangs under. Given a handler,
// the camera rig follows it every frame.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Renderer.h"

namespace Tarvok::Progress {
class Reward;
}

namespace Tarvok::GUI::Scopes {

class CardOfferScope : public engine::ComponentOf<CardOfferScope> {
public:
    static constexpr const char* kUnsupportedError = "Unsupported reward type";

    core::Weak<engine::SceneObject> _cameraHolder;
    core::Weak<engine::SceneObject> _cardRoot;
    core::Weak<engine::Renderer> _faceRenderer;
    core::Ref<engine::Material> _commonMaterial, _rareMaterial, _epicMaterial;

    static constexpr auto kFields =
        core::Fields(core::Field("_cameraHolder", &CardOfferScope::_cameraHolder),
                     core::Field("_cardRoot", &CardOfferScope::_cardRoot),
                     core::Field("_faceRenderer", &CardOfferScope::_faceRenderer),
                     core::Field("_commonMaterial", &CardOfferScope::_commonMaterial),
                     core::Field("_rareMaterial", &CardOfferScope::_rareMaterial),
                     core::Field("_epicMaterial", &CardOfferScope::_epicMaterial));

    CardOfferScope() = default;
    CardOfferScope(const CardOfferScope& other);

    engine::SceneObject* CardUIRoot() const { return _cardRoot.Get(); }
    // Throws for a rarity other than Common, Rare and Elite; the face stays.
    void SetReward(const Progress::Reward& reward);
    void SetCameraHandler(engine::SceneObject* handler) { _cameraHandler = handler; }

protected:
    void LateUpdate() override;

private:
    core::Weak<engine::SceneObject> _cameraHandler;
};

} // namespace Tarvok::GUI::Scopes
