/*
 * Keeps one shared cursor quad and moves it to the frame's pointer. InitCursor has to make it
 * before UpdatePosition can drive it, and Reset removes it. The state kept beside it lets the
 * metrics event tell a cursor never made from one already reset.
 */
#include "ui/input/Cursor.h"

#include "core/Statics.h"
#include "framework/statistic/MetricsController.h"
#include "ui/gui/CameraGUI.h"
#include "ui/input/GuiFrame.h"
#include "ui/render/RenderObject.h"

#include <algorithm>
#include <cmath>

namespace Nimbra::UI {

namespace {
core::Ref<Cursor> gCursor;
Cursor::CursorState gState = Cursor::CursorState::notInited;
// Only drops the reference and goes back to notInited, whereas Cursor::Reset also removes the
// element and leaves reseted.
const core::ResetHook kReset([] {
    gCursor.Reset();
    gState = Cursor::CursorState::notInited;
});

const char* StateName(Cursor::CursorState s) {
    switch (s) {
    case Cursor::CursorState::notInited:
        return "notInited";
    case Cursor::CursorState::reseted:
        return "reseted";
    case Cursor::CursorState::inited:
        return "inited";
    }
    return "notInited";
}
} // namespace

void Cursor::SetUp() {
    QuadApi::SetUp();
    SetName("cursor").Size(Unit(kSizePixels), Unit(kSizePixels)).ZIndex(kZIndex);
    if (renderObject_) renderObject_->active = false;
}

void Cursor::InitCursor() {
    gCursor = New<Cursor>();
    gState = CursorState::inited;
}

void Cursor::Reset() {
    if (gCursor && !gCursor->IsRemoved()) gCursor->Remove();
    gCursor.Reset();
    gState = CursorState::reseted;
}

void Cursor::UpdatePosition() {
    if (!gCursor) {
        using Statistic::CustomEventParam;
        Statistic::MetricsController::LogCustomEvent(
            "issue", CustomEventParam("gui", std::vector<CustomEventParam>{
                                                 CustomEventParam("cursor.Update", StateName(gState))}));
        return;
    }
    gCursor->Update(GuiFrame::Current().deltaSeconds);
}

Cursor* Cursor::current() { return gCursor.Get(); }
Cursor::CursorState Cursor::cursprInitState() { return gState; }
// With no cursor the getter answers inherit and the setter does nothing.
CursorType Cursor::type() { return gCursor ? gCursor->currentType_ : CursorType::inherit; }
void Cursor::type(CursorType t) {
    if (gCursor) gCursor->currentType_ = t;
}

void Cursor::SetType(CursorType ncur) {
    if (renderObject_) renderObject_->active = false;
    if (hideCursor) ncur = CursorType::none;
    if (ncur != currentType_) currentType_ = ncur;
}

void Cursor::Update(float deltaSeconds) {
    QuadApi::Update(deltaSeconds);
    const float w = static_cast<float>(CameraGUI::width()), h = static_cast<float>(CameraGUI::height());
    const core::Vec2 pointer = GuiFrame::Current().pointer;
    // At width 1920, x stays within 0 to 1919. The inner max keeps the upper bound from falling
    // below 0 on an empty screen, which std::clamp does not allow.
    position_ = {std::clamp(pointer.x, 0.0f, std::max(0.0f, w - 1.0f)),
                 std::clamp(h - pointer.y, 0.0f, std::max(0.0f, h - 1.0f))};
    // Shifts the quad so its hot point lies on the pointer: pointer x 100 and hot point 4 place it
    // at 96. Only the drawn place is rounded to whole pixels; position_ keeps the fraction.
    if (renderObject_)
        renderObject_->localPosition = {std::nearbyint(position_.x - hotPoint.x),
                                        std::nearbyint(position_.y - hotPoint.y), 99.8f};
}

} // namespace Nimbra::UI
