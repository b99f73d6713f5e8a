/*
 * Builds a card from a localized name label and a large resource block, both created in SetUp, so
 * name() and resourceLargeBlock() may be called only after it has run.
 */
#include "presentation/kit/resources/ExtendedResourceBlock.h"

#include "framework/localization/Localization.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

void ExtendedResourceBlock::SetUp() {
    QuadApi::SetUp();
    SetSprite(UI::Atlas::Sprite("main", "resourceSlot.extended.back"), UI::SpriteSetMode::textureAndSize);
    Style("width:306;height:365;").SetName("ExtendedResourceBlock");
    // The name is looked up once, when the card is built.
    name_ = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(38.0f, UI::UnitType::points),
                               UI::TextAlign::center, UI::TextVAlign::top)
                ->SetText(Nimbra::Common::Localization::GetString("resource.name." +
                                                                  Progress::ResourceName(_resourceID)))
                .Style("top:16;center:14;")
                .SetName("_name")
                .AppendTo(*this)
                .Ref();
    // A count given at construction, 0 included, is shown as fixed; without one the block follows
    // the stored amount. A negative count would be taken by the block as no fixed count.
    resourceLargeBlock_ =
        count_ ? UI::New<ResourceLargeBlock>(_resourceID, *count_) : UI::New<ResourceLargeBlock>(_resourceID);
    resourceLargeBlock_->Bottom(0.0f).Center(0.0f).AppendTo(*this);
}

} // namespace Tarvok::GUI::Components
