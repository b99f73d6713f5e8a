#pragma once
// The drawn pointer for platforms with a mouse: a quad that follows the pointer,
// with a hot point inside its picture. Made at start and removed at restart; it
// is never attached to a GUI root, and stays hidden until a platform shows it.
#include "ui/drawables/TexturedRect.h"

namespace Nimbra::UI {

class Cursor : public QuadApi<Cursor> {
public:
    enum class CursorState : int { notInited = 0, reseted = 1, inited = 2 };
    static constexpr float kSizePixels = 30.0f;
    static constexpr int kZIndex = 100;

    static void InitCursor();
    static void Reset();
    static void UpdatePosition();
    static Cursor* current();
    static CursorState cursprInitState();
    static CursorType type();
    static void type(CursorType t);

    void SetType(CursorType ncur);
    const core::Vec2& position() const { return position_; }
    core::Vec2 hotPoint{0.0f};
    bool hideCursor = false;

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    CursorType currentType_ = CursorType::arrow;
    core::Vec2 position_{0.0f};
};

} // namespace Nimbra::UI
