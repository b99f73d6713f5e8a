#pragma once
// The three panels of the settings window, each built afresh from the current
// settings whenever its tab is chosen: common (sign-in, volumes, control type,
// language), graphic (empty) and information (data rights, feedback, links).
#include "presentation/kit/widgets/selection/Switcher.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

#include <cstddef>
#include <string>

namespace Nimbra::UI {
class Panel;
class TexturedRect;
} // namespace Nimbra::UI
namespace Tarvok::GUI::Helpers {
class Switcher;
}

namespace Tarvok::GUI {

class CommonSettings : public Nimbra::UI::Chain<CommonSettings, Nimbra::UI::Rect> {
public:
    ~CommonSettings() override;
    Helpers::Switcher& controlsSwitcher() const { return *controlsSwitcher_; }
    Nimbra::UI::Panel& swipesGlow() const { return *swipesButtonGlow_; }
    Nimbra::UI::Panel& directGlow() const { return *directButtonGlow_; }
    Nimbra::UI::TexturedRect& swipesImage() const { return *swipesImage_; }
    Nimbra::UI::TexturedRect& directImage() const { return *directImage_; }

protected:
    void SetUp() override;

private:
    core::Ref<Nimbra::UI::Panel> swipesButtonGlow_, directButtonGlow_;
    core::Ref<Nimbra::UI::TexturedRect> swipesImage_, directImage_;
    core::Ref<Helpers::Switcher> controlsSwitcher_;
};

class GraphicSettings : public Nimbra::UI::Chain<GraphicSettings, Nimbra::UI::Rect> {
protected:
    void SetUp() override;
};

// The links open the game's own privacy policy and terms of use in a text window.
// Each button opens its address where one is set; otherwise it opens the text that
// comes with the game (the data ones always do), naming the data folder where it
// matters. Without a store page the rate button is not shown.
class InformationSettings : public Nimbra::UI::Chain<InformationSettings, Nimbra::UI::Rect> {
public:
    static constexpr const char* kPrivacyTextKey = "info.privacy.text";
    static constexpr const char* kTermsTextKey = "info.terms.text";
    static constexpr const char* kDataRequestTextKey = "info.datarequest.text";
    static constexpr const char* kDataDeletionTextKey = "info.datadeletion.text";
    static constexpr const char* kThirdPartiesTextKey = "info.thirdparties.text";
    static constexpr const char* kSupportTextKey = "info.support.text";
    static constexpr const char* kFaqTextKey = "info.faq.text";
    // Where a page's files are, in words, for the texts that name the data folder.
    static constexpr const char* kPageFolderKey = "info.folder.page";
    // The longest line of the data folder's name in a text window, in characters.
    static constexpr size_t kFolderLineChars = 40;

    // The data folder as the texts show it: in lines that fit the text window, or in
    // words on a page.
    static std::string FolderText();

protected:
    void SetUp() override;
};

} // namespace Tarvok::GUI
