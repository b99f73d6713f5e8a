/*
 * Shows a resource's picture with its stored and required counts. SetUp builds the elements, looks
 * the picture up by resource ID and, if the block was given a stored resource, binds UpdateCounts
 * to its count. Otherwise the owner calls UpdateCounts itself, after SetUp has created the label.
 */
#include "apart/kit/ResourceBlock_old.h"

#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

// The ID is kept beside the weak reference because the picture lookup uses it with either
// constructor.
ResourceBlock_old::ResourceBlock_old(Progress::ItemResourse& material, int requiredCount)
    : _resourceID(material.Resource())
    , _resource(&material)
    , _requiredCount(requiredCount) {}

void ResourceBlock_old::SetUp() {
    Chain::SetUp();
    Width(210.0f).Height(215.0f).SetName("ResourceBlock");
    _resourceBack =
        UI::New<UI::TexturedRect>()
            ->SetSprite(UI::Atlas::Sprite("main", "resourceSlot.back"), UI::SpriteSetMode::textureAndSize)
            .Style("center:0;top:0;")
            .SetName("_resourceBack")
            .AppendTo(*this)
            .Ref();
    _resourceIcon = UI::New<UI::TexturedRect>()
                        ->Style("center:0;middle:0;")
                        .SetName("_resourceIcon")
                        .AppendTo(*_resourceBack)
                        .Ref();
    _recourceCount = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(28.0f, UI::UnitType::points),
                                        UI::TextAlign::center, UI::TextVAlign::top)
                         ->Style("width:100%;bottom:42;center:0;")
                         .SetName("_recourceCount")
                         .AppendTo(*this)
                         .Ref();
    _recourceCount->SetColorFilling().SDF_SetThreshold(0.15f, 0.5f);
    // The prefab comes from the game state; without a state, or without a prefab for this ID, the
    // icon keeps no picture.
    if (Progress::Game::HasState())
        if (const Progress::ItemResoursePrefab* prefab =
                Progress::Game::State().Items().GetResource(_resourceID))
            Common::LazyTexture::For(prefab->IconRect(), prefab->IconScale())
                ->SimpleBindTo(*_resourceIcon, kIconScale);
    if (Progress::ItemResourse* material = _resource.Get()) {
        // The lambda holds a plain `this`, so it relies on the binding ending with the block.
        BindWhileAlive(*this, material->CountObservable(), [this](int count) { UpdateCounts(count); });
        _dataBinded = true;
    }
}

void ResourceBlock_old::UpdateCounts(int count) {
    // The closing tag stands before the slash, so only the stored part is coloured: 3 of 10 gives
    // "<* c:fff798;>3</>/10".
    _recourceCount->SetText(kStoredTag + std::to_string(count) + "</>/" + std::to_string(_requiredCount));
}

} // namespace Tarvok::GUI::Components
