#include "presentation/kit/windows/settings/AuthPanel.h"

#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/LabelButton.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/windows/settings/SettingsTittle.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/gui/GUI.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI {

namespace UI = Nimbra::UI;
using Components::ButtonStyles;
using Components::LabelButton;

namespace {

constexpr float kCaptionCenterPoints = 45.0f;

} // namespace

SocialPanel::~SocialPanel() = default;

void SocialPanel::SetUp() {
    Chain::SetUp();
    Style("width:360;height:250;");
    // The name keeps to one line above its button, each language wording it short
    // enough for the panel's width. Its line is centred on the panel's top edge (and
    // drawn past its clip there), so that the letters end above the button, which rises
    // to just below them.
    title_ = UI::New<UI::Label>(UIParams::titleFont(),
                                UI::Unit(UIParams::readableTextPoints, UI::UnitType::points),
                                UI::TextAlign::center, UI::TextVAlign::middle)
                 ->Style("width:100%;z-index:4;")
                 .AppendTo(*this)
                 .Ref();
    title_->SetMultyline(false);
    title_->SetOuter(true, nullptr);
    title_->SetText(Nimbra::Common::Localization::GetString(kServiceNameKey));
    BindWhileAlive(*this, _connector->State(), [this](Progress::ConnectorState state) { ShowState(state); });
}

void SocialPanel::ShowState(Progress::ConnectorState state) {
    UI::GUI::Release(button_);
    const Components::RectedButtonStyle* style = &ButtonStyles::RedButton;
    const char* key = "settings.button.off";
    void (Progress::SocialConnector::*act)() = &Progress::SocialConnector::Login;
    if (state == Progress::ConnectorState::Binded) {
        style = &ButtonStyles::LightBlueButton;
        act = &Progress::SocialConnector::Restore;
    } else if (state == Progress::ConnectorState::Connected) {
        style = &ButtonStyles::GreenButton;
        key = "settings.button.on";
        act = &Progress::SocialConnector::Logout;
    }
    button_ = UI::New<LabelButton>(*style, UIParams::readableTextPoints, key, true, UIParams::titleFont());
    button_->Style("width:370;height:140;center:0;top:30;z-index:3;").AppendTo(*this);
    // The caption sits right of the service's icon, clear of it in every language.
    button_->label().Center(kCaptionCenterPoints);
    UI::New<UI::TexturedRect>()
        ->SetSprite(UI::Atlas::Sprite("main", kServiceIcon))
        .Style("center:-107;middle:0;z-index:3;")
        .AppendTo(*button_);
    button_->SetAction([connector = _connector, act] { (connector.Get()->*act)(); }, false);
    button_->Appear();
}

void AuthPanel::SetUp() {
    Chain::SetUp();
    Style("width:100%;height:330;z-index:15;");
    UI::New<Emvironments::Battle::SettingsTittle>("settings.autorization")->Top(0.0f).AppendTo(*this);
    for (const core::Ref<Progress::SocialConnector>& connector : connectors_)
        if (connector) UI::New<SocialPanel>(connector)->Style("center:0;top:140;").AppendTo(*this);
}

} // namespace Tarvok::GUI
