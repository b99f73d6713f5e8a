#pragma once
// A number drawn with one 3-D model per digit: the object's children are the digit
// positions (the units first), and each position's children are its glyphs in the
// order 0 to 9, of which one at most is shown.
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace Tarvok::GUI::Helpers {

class Digits3DArray : public engine::ComponentOf<Digits3DArray> {
public:
    static constexpr const char* kComponentName = "Digits3DArray";
    // Names the component for templates.
    static void Register();

    Digits3DArray() = default;
    Digits3DArray(const Digits3DArray& other)
        : ComponentOf(other) {}

    int CharPosCount() const { return static_cast<int>(_charGroups.size()); }
    // A negative index leaves the position empty.
    void SetDigitAtPosition(int pos, int digitIndex);
    void HideShowDigits(bool visible);
    int DigitAt(int pos) const { return _charIndex.at(static_cast<size_t>(pos)); }

protected:
    void Awake() override;

private:
    engine::SceneObject* Glyph(int pos, int index) const;

    std::vector<std::vector<core::Weak<engine::SceneObject>>> _charGroups;
    std::vector<int> _charIndex;
};

} // namespace Tarvok::GUI::Helpers
