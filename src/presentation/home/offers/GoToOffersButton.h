#pragma once
// The free offers banner's button: opens a new free offers window on each tap, and
// keeps its width wrapped round its caption in every language.
#include "presentation/kit/buttons/LabelButton.h"

namespace Nimbra::Common {
class LocalizationChanged;
}
namespace Tarvok::Progress {
class AdsOffersCollection;
}

namespace Tarvok::Emvironments::Base {

class GoToOffersButton : public GUI::Components::LabelButton {
public:
    static constexpr const char* kCaption = "button.goto";
    // Room on each side of the caption.
    static constexpr float kSidePoints = 40.0f;

    explicit GoToOffersButton(Progress::AdsOffersCollection& offers);
    ~GoToOffersButton() override;

    // The caption read again in the current language, the width following it.
    void UpdateLabel();

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void OnLanguageChanged(Nimbra::Common::LocalizationChanged& change);

    Progress::AdsOffersCollection* _offers;
    bool _languageBound = false;
};

} // namespace Tarvok::Emvironments::Base
