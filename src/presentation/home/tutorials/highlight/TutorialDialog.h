#pragma once
// The highlight the tutorials show: the overlay with its hole, a message box with the
// guide's portrait across the screen, and the bobbing arrow over the target's top
// edge. A positive position puts the box that far below the top of the screen, a
// negative one that far above the bottom.
#include "presentation/home/tutorials/highlight/Arrow.h"
#include "presentation/home/tutorials/highlight/ElementHighliter.h"
#include "ui/drawables/Panel.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::GUI::Tutorial {

class TutorialDialog : public ElementHighliter {
public:
    static constexpr const char* kSoftSprite = "tutorial.highlight.soft";
    static constexpr float kSpriteBorderPixels = 61.0f;
    static constexpr float kBandPoints = 250.0f;
    static constexpr float kPaddingPoints = 50.0f;
    static constexpr float kOverlayAlpha = 0.7f;
    static constexpr float kArrowLiftPoints = 25.0f;
    static constexpr float kCanvasWidth = 1160.0f;

    TutorialDialog(Nimbra::UI::Element* target, std::string messageID, float dialogPosition);
    ~TutorialDialog() override;

    ElementHighliter& SetOverlayType(HighlighterOverlay type) override;

    const std::string& messageID() const { return _messageID; }
    float dialogPosition() const { return _dialogPosition; }
    Arrow& arrow() const { return *_arrow; }
    Nimbra::UI::Panel& messageCanvas() const { return *_messageCanvas; }
    Nimbra::UI::Label& messageText() const { return *_messageText; }
    Nimbra::UI::TexturedRect& baba() const { return *_baba; }

protected:
    void SetUp() override;

private:
    void DialogInit();
    void CreateMessage();
    void ShowMessage(float position);
    void BindEvens();
    void PlaceArrow();

    std::string _messageID;
    float _dialogPosition = 0.0f;
    core::Ref<Arrow> _arrow;
    core::Ref<Nimbra::UI::Panel> _messageCanvas;
    core::Ref<Nimbra::UI::TexturedRect> _baba, _messageTopGlow, _messageBottomGlow;
    core::Ref<Nimbra::UI::Label> _messageText;
};

} // namespace Tarvok::GUI::Tutorial
