#pragma once
// The compact kind of highlight: the overlay with its hole and a pale text box beside
// the target (above, below or to its left) with the arrow pointing at it. The box is
// placed on every rebuild, so it follows the target; it has no place until a
// position is given, and a rebuild without one throws.
#include "presentation/home/tutorials/highlight/Arrow.h"
#include "presentation/home/tutorials/highlight/ElementHighliter.h"
#include "ui/drawables/Panel.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::GUI::Tutorial {

enum class HintPosition {
    topLeft = 0,
    top = 1,
    topRight = 2,
    right = 3,
    bottom = 4,
    bottomRight = 5,
    bottomLeft = 6,
    left = 7
};

const char* HintPositionName(HintPosition position);

class TutorialHint : public ElementHighliter {
public:
    static constexpr const char* kBackSprite = "hint.back";
    static constexpr float kBackHeightPoints = 325.0f;
    static constexpr float kEdgePoints = 57.0f;

    TutorialHint(Nimbra::UI::Element* target, float paddingPoints, float textWidth);
    ~TutorialHint() override;

    ElementHighliter& SetOverlayType(HighlighterOverlay type) override;
    void SetHintText(const std::string& text);
    void SetHintText(const std::string& text, HintPosition position);
    void RemoveHint();

    HintPosition hintPosition() const { return _hintPosition; }
    Nimbra::UI::Panel* hintBack() const { return _hintBack.Get(); }
    Nimbra::UI::Label& hintText() const { return *_hintText; }
    Arrow* arrow() const { return _arrow.Get(); }

protected:
    void SetUp() override;

private:
    void PlaceHint();

    float _paddingPoints;
    float _textWidth;
    core::Ref<Nimbra::UI::Label> _hintText;
    core::Ref<Nimbra::UI::Panel> _hintBack;
    core::Ref<Arrow> _arrow;
    HintPosition _hintPosition = HintPosition::topLeft;
};

} // namespace Tarvok::GUI::Tutorial
