/*
 * Builds a large resource picture with a count and decides in SetUp where the count comes from. A
 * fixed count of zero or more is written once; otherwise the label is bound to the stored stack,
 * whose changes arrive through UpdateCounts. The opacity methods work on the back, the icon and
 * the label one by one, so they need SetUp to have created them.
 */
#include "presentation/kit/resources/ResourceLargeBlock.h"

#include "domain/progress/items/Inventory.h"
#include "domain/progress/items/ItemRegistry.h"
#include "domain/progress/items/StackItems.h"
#include "domain/progress/items/Storage.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/pictures/LazyTexture.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

void ResourceLargeBlock::SetUp() {
    Chain::SetUp();
    Width(305.0f).Height(306.0f).SetName("ResourceLargeBlock");
    _resourceBack = UI::New<UI::TexturedRect>()
                        ->SetSprite(UI::Atlas::Sprite("main", "resourceSlot.large.back"),
                                    UI::SpriteSetMode::textureAndSize)
                        .Style("center:0;top:0;")
                        .SetName("_resourceBack")
                        .AppendTo(*this)
                        .Ref();
    _resourceIcon = UI::New<UI::TexturedRect>()
                        ->Style("center:12;middle:-7;")
                        .SetName("_resourceIcon")
                        .AppendTo(*_resourceBack)
                        .Ref();
    _recourceCount = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(50.0f, UI::UnitType::points),
                                        UI::TextAlign::right, UI::TextVAlign::top)
                         ->Style("width:100%;bottom:87;right:13;z-index:5;")
                         .SetName("_recourceCount")
                         .AppendTo(*this)
                         .Ref();
    _recourceCount->SetColorFilling().SDF_SetThreshold(0.15f, 0.5f);
    // Without game state there is neither a picture to look up nor a stack to follow, but a fixed
    // count can still be written.
    if (!Progress::Game::HasState()) {
        if (fixedCount_ >= 0) UpdateCounts(fixedCount_);
        return;
    }
    Progress::GameProgress& state = Progress::Game::State();
    // Resource pictures are lazy textures of the item configuration.
    if (const Progress::ItemResoursePrefab* prefab = state.Items().GetResource(_resourceID))
        Common::LazyTexture::For(prefab->IconRect(), prefab->IconScale())
            ->SimpleBindTo(*_resourceIcon, kIconScale);
    // Comes after the icon, which both kinds of block need, and before the stack lookup, so a
    // fixed count is never overwritten by a stored one and dataBinded() stays false.
    if (fixedCount_ >= 0) {
        UpdateCounts(fixedCount_);
        return;
    }
    Progress::ItemResourse* stack = state.Inventory().Storage().GetResource(_resourceID);
    // With no stack for the resource the label gets no text, and dataBinded() tells the caller
    // that nothing is followed.
    if (!stack) return;
    // The callback uses a bare this, which relies on the binding ending with the block.
    BindWhileAlive(*this, stack->CountObservable(), [this](int count) { UpdateCounts(count); });
    _dataBinded = true;
}

void ResourceLargeBlock::UpdateCounts(int count) { _recourceCount->SetText(std::to_string(count)); }

// Sets the opacity at once, without a fade, so that a later Appear has something to raise; returns
// the block for chaining.
ResourceLargeBlock& ResourceLargeBlock::SetZeroOpacity() {
    _resourceBack->SetOpacity(0.0f);
    _resourceIcon->SetOpacity(0.0f);
    _recourceCount->SetOpacity(0.0f);
    return *this;
}

// The casts give the braced list a single element type, since the refs point to different classes.
void ResourceLargeBlock::Appear(float time) {
    for (UI::Element* e :
         {static_cast<UI::Element*>(_resourceBack.Get()), static_cast<UI::Element*>(_resourceIcon.Get()),
          static_cast<UI::Element*>(_recourceCount.Get())})
        FadeTo(*e, 1.0f, time);
}

// Only fades: the elements stay attached, and Appear can bring them back.
void ResourceLargeBlock::Desappear(float time) {
    for (UI::Element* e :
         {static_cast<UI::Element*>(_resourceBack.Get()), static_cast<UI::Element*>(_resourceIcon.Get()),
          static_cast<UI::Element*>(_recourceCount.Get())})
        FadeTo(*e, 0.0f, time);
}

} // namespace Tarvok::GUI::Components
