/*
 * Builds a tile from a resource: a name label, an icon element without a picture and a count label
 * bound to the stored count. Tapping is optional and is added from outside through
 * SetAsInterractale.
 */
#include "apart/home/ResourceSlot_old.h"

#include "core/Deferred.h"
#include "engine/audio/AudioClip.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

#include <string>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

ResourceSlot_old::~ResourceSlot_old() = default;

void ResourceSlot_old::SetUp() {
    QuadApi::SetUp();
    SetSprite(UI::Atlas::Sprite("home", "storage.resourceSlot")).SetName("ResourceSlot_old");
    nameLabel_ =
        UI::New<UI::Label>(UIParams::mainFont(), Points(37), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;top:16;padding:0,0,0,25;")
            .SetName("_nameLabel")
            .AppendTo(*this)
            .Ref();
    // The text ID ends in the resource's numeric value, so renumbering the enum would change which
    // name is shown.
    nameLabel_->SetTextByID("resource.name." + std::to_string(static_cast<int>(resource_->Resource())));
    icon_ = UI::New<UI::TexturedRect>()
                ->Style("center:12;top:100;")
                .SetName("_resourceIcon")
                .AppendTo(*this)
                .Ref();
    countLabel_ =
        UI::New<UI::Label>(UIParams::mainFont(), Points(50), UI::TextAlign::right, UI::TextVAlign::top)
            ->Style("width:100%;bottom:95;right:25;z-index:5;")
            .SetName("_recourceCount")
            .AppendTo(*this)
            .Ref();
    // The callback writes to countLabel_, so the binding is made after the label exists.
    GUI::BindWhileAlive<int>(*this, resource_->CountObservable(),
                             core::Weakly(this, [](ResourceSlot_old& self, int n) {
                                 self.countLabel_->SetText(std::to_string(n));
                             }));
}

void ResourceSlot_old::SetAsInterractale(std::function<void()> tapAction) {
    // The controller is created on the first call and reused afterwards, so calling again replaces
    // the action without adding a second component. Until then tapController() returns null.
    if (!tapController_) tapController_ = &AddComponent<GUI::Components::TapController>();
    tapController_->SetAction(std::move(tapAction), false);
    tapController_->SetClickSound(
        Nimbra::Common::Utillities::LoadResource<engine::AudioClip>("sound/gui/button_click"));
}

} // namespace Tarvok::Emvironments::Base
