#pragma once
// The green button of the jet list that makes the selected jet the one taken into
// battle; as wide as its caption in the current language, plus a margin.
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/LabelButton.h"

namespace Tarvok::Emvironments::Base {

class MakeMainButton : public Nimbra::UI::Chain<MakeMainButton, GUI::Components::LabelButton> {
public:
    static constexpr float kMarginPoints = 80.0f;
    static constexpr const char* kCaptionID = "hangar.jetlist.makemain";

    MakeMainButton();
    ~MakeMainButton() override;

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void ApplyCaption();
    void OnLanguageChanged(Nimbra::Common::LocalizationChanged& change);
};

} // namespace Tarvok::Emvironments::Base
