/*
 * Steps through a fixed list of language codes and makes the chosen one current. Setup takes the
 * starting place from the localization prefix, so the slider opens on the language already loaded.
 * An arrow tap goes to Slide, which moves the index, stores a changed code, reloads the string
 * tables and only then rewrites the label. The index must stay inside the list, since currentCode
 * reads it without a bounds check.
 */
#include "presentation/kit/windows/settings/LanguageSlider.h"

#include "core/Deferred.h"
#include "engine/device/Preferences.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/services/KitServices.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Nimbra::Common::Localization;

LanguageSlider::~LanguageSlider() = default;

void LanguageSlider::ApplyLanguage(const std::string& code) {
    // The reload merges English under the new table before it tells the labels, so
    // none of them shows an undefined key on the way.
    Localization::ReloadLocalization(code, "local/" + code + "/strings/");
}

core::Ref<SpriteButton> LanguageSlider::MakeArrow(bool left) {
    const std::string name = left ? "_leftButton" : "_rightButton";
    auto button = UI::New<SpriteButton>(left ? ButtonStyles::LeftButton : ButtonStyles::RightButton,
                                        HoveringType::SizeAndStyle, 1.0f);
    button->Top(92.0f).Center(left ? -330.0f : 330.0f).SetName(name).AppendTo(*this);
    // The adapter gives the arrow an event area of 500 by 400, whatever the size of its sprite.
    // With the arrows centred at -330 and 330 the areas span -580 to -80 and 80 to 580, so they
    // never meet.
    auto& adapter = UI::New<UI::Rect>()
                        ->Style("center:0;middle:0;width:500;height:400;")
                        .SetName(name + " Adapter")
                        .AppendTo(*button);
    adapter.SetOuter(*this);
    button->BindEventAdapter(adapter);
    button->Appear();
    const int delta = left ? -1 : 1;
    // The slider holds the button, so the action reaches back weakly; a strong hold would tie the
    // two in a cycle.
    button->SetAction(core::Weakly(this, [delta](LanguageSlider& self) { self.Slide(delta); }), false);
    return button;
}

void LanguageSlider::SetUp() {
    Chain::SetUp();
    Style("width:1000;height:300;center:0;").SetName("LanguageSlider");
    const std::string& prefix = Localization::prefix();
    // With the prefix "fr" the index becomes 2; a prefix that is not in the list leaves it at 0,
    // "en".
    for (size_t i = 0; i < _locals.size(); ++i)
        if (_locals[i] == prefix) _curLocalIndex = static_cast<int>(i);
    leftButton_ = MakeArrow(true);
    rightButton_ = MakeArrow(false);
    languageLabel_ = UI::New<UI::Label>(UIParams::titleFont(), UI::Unit(65.0f, UI::UnitType::points),
                                        UI::TextAlign::center, UI::TextVAlign::top)
                         ->Style("top:102;center:0;width:100%;")
                         .SetName("_languageLabel")
                         .AppendTo(*this)
                         .Ref();
    languageLabel_->SetText(Localization::GetString("settings.language." + currentCode()));
}

void LanguageSlider::Slide(int delta) {
    const int count = static_cast<int>(_locals.size());
    // Wraps at both ends for steps of one: from 0, a step of -1 gives -1 and lands on 2; from 2, a
    // step of 1 gives 3 and lands on 0.
    _curLocalIndex += delta;
    if (_curLocalIndex < 0) _curLocalIndex = count - 1;
    if (_curLocalIndex >= count) _curLocalIndex = 0;
    const std::string code = currentCode();
    if (code != Localization::prefix()) {
        // Without a preference store the language still changes; it is just not stored.
        if (engine::Preferences* prefs = KitServices::Get().playerPrefs) {
            prefs->SetString(kPreferenceKey, code);
            prefs->Save();
        }
        ApplyLanguage(code);
    }
    // Named after the switch, in the language the page around it now speaks.
    languageLabel_->SetText(Localization::GetString("settings.language." + code));
}

} // namespace Tarvok::GUI::Components
