#pragma once
// The highlight the tutorials show: the overlay with its hole, a message box with the
// guide's portrait across the screen, and the bobbing arrow pointing at the target.
// A positive position puts the box that far below the top of the screen, a negative
// one that far above the bottom. Neither the arrow nor the box may hide a text or a
// button other than the target: the arrow stands over the target's top edge where
// that is clear, else along it, under the bottom edge or beside it; where none is
// clear it keeps over the top edge and what it would hide there steps aside (hidden)
// until the highlight goes. The box moves up or down from its place to the nearest
// height where it hides nothing.
#include "presentation/home/tutorials/highlight/Arrow.h"
#include "presentation/home/tutorials/highlight/ElementHighliter.h"
#include "presentation/home/tutorials/highlight/ScreenRects.h"
#include "ui/drawables/Panel.h"
#include "ui/text/label/Label.h"

#include <string>
#include <vector>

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
    static constexpr float kCanvasHeight = 335.0f;
    // How often the places are checked against what the screen shows.
    static constexpr float kReplaceSeconds = 0.2f;
    // How long the target and what lies around it keep still before anything steps
    // aside for the arrow.
    static constexpr float kSettleSeconds = 0.5f;

    TutorialDialog(Nimbra::UI::Element* target, std::string messageID, float dialogPosition);
    ~TutorialDialog() override;

    ElementHighliter& SetOverlayType(HighlighterOverlay type) override;
    void Update(float deltaSeconds) override;

    const std::string& messageID() const { return _messageID; }
    float dialogPosition() const { return _dialogPosition; }
    Arrow& arrow() const { return *_arrow; }
    Nimbra::UI::Panel& messageCanvas() const { return *_messageCanvas; }
    Nimbra::UI::Label& messageText() const { return *_messageText; }
    Nimbra::UI::TexturedRect& baba() const { return *_baba; }
    // Where the arrow's picture may reach as it bobs, and where the box with the
    // portrait lies, on the screen.
    ScreenRect ArrowRect() const { return arrowRect_; }
    ScreenRect MessageRect() const { return messageRect_; }
    // What stepped aside for the arrow.
    const std::vector<core::Weak<Nimbra::UI::Element>>& movedAside() const { return movedAside_; }

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    void DialogInit();
    void CreateMessage();
    void ShowMessage(float position);
    void BindEvens();
    void Place();
    // False when no place was clear.
    bool PlaceArrow(const ScreenRect& target, const std::vector<ScreenRect>& shown);
    void PlaceMessage(const ScreenRect& target, const std::vector<ScreenRect>& shown);
    ScreenRect MessageRectAt(float top) const;

    std::string _messageID;
    float _dialogPosition = 0.0f;
    core::Ref<Arrow> _arrow;
    core::Ref<Nimbra::UI::Panel> _messageCanvas;
    core::Ref<Nimbra::UI::TexturedRect> _baba, _messageTopGlow, _messageBottomGlow;
    core::Ref<Nimbra::UI::Label> _messageText;
    ScreenRect arrowRect_, messageRect_;
    bool arrowPlaced_ = false, messagePlaced_ = false;
    size_t arrowChoice_ = 0;
    float messageTop_ = 0.0f;
    std::vector<core::Weak<Nimbra::UI::Element>> movedAside_;
    float sincePlaced_ = 0.0f, sinceShown_ = 0.0f, stillSince_ = 0.0f;
    double sceneMark_ = 0.0;
};

} // namespace Tarvok::GUI::Tutorial
