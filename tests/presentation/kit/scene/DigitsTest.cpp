// The 3-D digit counter shows one glyph per position.
#include "presentation/kit/support/KitFixture.h"

#include "engine/scene/SceneObject.h"
#include "presentation/kit/scene/Digits3DArray.h"

namespace kit_test {
namespace {

using Tarvok::GUI::Helpers::Digits3DArray;
using Digits = KitFixture;

// Returns the index of the only active child, -1 when none is active and -2 when several are, so
// expecting a digit also proves that the other nine glyphs are off.
int Shown(engine::SceneObject& position) {
    int shown = -1, count = 0;
    for (int g = 0; g < position.ChildCount(); ++g)
        if (position.Child(g).ActiveSelf()) {
            shown = g;
            ++count;
        }
    return count > 1 ? -2 : shown;
}

TEST_F(Digits, EachPositionShowsItsOneGlyph) {
    auto root = engine::SceneObject::Create("ScoreCounter3d");
    for (int p = 0; p < 3; ++p) {
        auto position = engine::SceneObject::Create("position", root.Get());
        // Glyphs are created in the order 0 to 9, so a child's index equals its digit. They exist
        // before the component is added, because the count and the initial zeros are checked with
        // no frame in between.
        for (int g = 0; g < 10; ++g)
            engine::SceneObject::Create(std::to_string(g), position.Get());
    }
    auto& digits = root->AddComponent<Digits3DArray>();
    ASSERT_EQ(digits.CharPosCount(), 3);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(Shown(root->Child(p)), 0) << p;
    digits.SetDigitAtPosition(2, -1);
    EXPECT_EQ(Shown(root->Child(2)), -1);
    digits.SetDigitAtPosition(2, 5);
    EXPECT_EQ(Shown(root->Child(2)), 5);
    digits.HideShowDigits(false);
    EXPECT_EQ(Shown(root->Child(2)), -1);
    // Position 1 is blanked while everything is hidden, so showing again has to bring back the 5
    // and still leave this position empty.
    digits.SetDigitAtPosition(1, -1);
    digits.HideShowDigits(true);
    EXPECT_EQ(Shown(root->Child(2)), 5);
    EXPECT_EQ(Shown(root->Child(1)), -1);
    root->Remove();
}

} // namespace
} // namespace kit_test
