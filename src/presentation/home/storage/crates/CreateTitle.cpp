/*
 * Lays out the crate header and fills it for whichever crate SetChest receives. SetUp creates the
 * labels and the info button, so it must run before SetChest. The crate is shared state: SetChest
 * stores it, and the info button reads it at the moment of the tap.
 */
#include "presentation/home/storage/crates/CreateTitle.h"

#include "core/Deferred.h"
#include "domain/progress/economy/Chest.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/windows/rewards/CrateWindows.h"
#include "ui/elements/Rect.h"
#include "ui/elements/WhenShown.h"
#include "ui/text/label/Label.h"

#include <algorithm>

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;
using GUI::UIParams;
using GUI::Components::ButtonStyles;
using GUI::Components::HoveringType;
using GUI::Components::SpriteButton;

namespace {

// The colour tag closes before the space, so the crate's name after it keeps the label's own
// colour.
constexpr const char* kBlock = "<* c:fff;>\xe2\x96\x88</> ";

core::Ref<UI::Label> TitleLabel(UI::Element& parent, float size, UI::TextVAlign valign, const char* style,
                                const char* name) {
    core::Ref<UI::Label> label =
        UI::New<UI::Label>(UIParams::titleFont(), UI::Unit(size, UI::UnitType::points), UI::TextAlign::center,
                           valign)
            ->Style(style)
            .SetName(name)
            .AppendTo(parent)
            .Ref();
    label->SDF_SetThreshold(0.1f, 0.42f);
    // The labels take no touches of their own.
    label->IgnoreEvents(true);
    return label;
}

} // namespace

CreateTitle::CreateTitle() = default;
CreateTitle::~CreateTitle() = default;

void CreateTitle::SetUp() {
    QuadApi::SetUp();
    // The storage page builds its crates tab whether or not the player ever opens it.
    UI::WhenFirstShown(*this, core::Weakly(this, [](CreateTitle& self) {
        self._backTexture = Nimbra::Common::Utillities::LoadResource<engine::Texture>(kTexturePath);
        // If the picture cannot be loaded the header keeps its labels and button and sets no
        // texture.
        if (self._backTexture) self.SetTexture(self._backTexture);
    }));
    Style("width:1010;height:291;").SetName("CratesTitle");
    _nameLabel = TitleLabel(*this, 50.0f, UI::TextVAlign::top, "width:100%;top:32;", "_nameLabel");
    // Works together with SetChest, which turns line breaks in the name into spaces.
    _nameLabel->SetMultyline(false);
    _descLabel = TitleLabel(*this, 30.0f, UI::TextVAlign::middle, "top:110;center:8;width:92%;height:90;",
                            "_descLabel");

    _infoButton = UI::New<SpriteButton>(ButtonStyles::InfoButton, HoveringType::SizeAndStyle);
    _infoButton->Style("top:10;right:10;").SetName("infoButton").AppendTo(*this);
    // A 250 by 250 touch area that reaches 40 past the button's top and right edges; the button
    // takes its events from it, so a tap need not hit the small mark itself.
    UI::Element& zone = UI::New<UI::Rect>()
                            ->Style("width:250;height:250;top:-40;right:-40;z-index:10;")
                            .SetName("button_eventAdapter")
                            .AppendTo(*_infoButton);
    zone.SetOuter(true, nullptr);
    _infoButton->BindEventAdapter(zone);
    _infoButton->SetAction(core::Weakly(this, [](CreateTitle& self) {
        // Before the first SetChest there is no crate, and a tap does nothing.
        if (self._currentCrate) UI::New<GUI::Components::CrateContantInfo>(*self._currentCrate);
    }));
    _infoButton->Appear();
}

void CreateTitle::SetChest(Progress::Chest& crate) {
    // Held by a strong reference, so the crate outlives the header's use of it.
    _currentCrate = &crate;
    // The callback reshapes the text it is handed, not the id: "Big\nCrate" becomes the block
    // followed by "Big Crate".
    _nameLabel->SetTextByID(crate.Prefab().Name(), [](const std::string& text) {
        std::string line = text;
        std::replace(line.begin(), line.end(), '\n', ' ');
        return kBlock + line;
    });
    _descLabel->SetTextByID(crate.Prefab().Description());
}

} // namespace Tarvok::Emvironments::Base
