/*
 * Shows a number by switching glyph objects on and off under each digit position. Awake fills two
 * parallel lists, the glyphs and the shown index of each position; until then CharPosCount is 0
 * and the setters do nothing.
 */
#include "presentation/kit/scene/Digits3DArray.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Tarvok::GUI::Helpers {

void Digits3DArray::Register() { engine::ComponentRegistry::Register<Digits3DArray>(kComponentName); }

void Digits3DArray::Awake() {
    _charGroups.clear();
    _charIndex.clear();
    engine::SceneObject& root = Owner();
    for (int p = 0; p < root.ChildCount(); ++p) {
        engine::SceneObject& position = root.Child(p);
        std::vector<core::Weak<engine::SceneObject>> glyphs;
        for (int g = 0; g < position.ChildCount(); ++g) {
            engine::SceneObject& glyph = position.Child(g);
            glyph.SetActive(false);
            glyphs.emplace_back(&glyph);
        }
        _charGroups.push_back(std::move(glyphs));
        _charIndex.push_back(0);
    }
    // Each position starts on its first glyph, matching the index 0 stored above.
    for (int p = 0; p < CharPosCount(); ++p)
        if (engine::SceneObject* first = Glyph(p, 0)) first->SetActive(true);
}

// Gives null for whatever can't be shown: with ten glyphs, index -1 or 10, or a glyph that no
// longer exists.
engine::SceneObject* Digits3DArray::Glyph(int pos, int index) const {
    if (pos < 0 || pos >= CharPosCount() || index < 0) return nullptr;
    const auto& glyphs = _charGroups[static_cast<size_t>(pos)];
    return index < static_cast<int>(glyphs.size()) ? glyphs[static_cast<size_t>(index)].Get() : nullptr;
}

void Digits3DArray::SetDigitAtPosition(int pos, int digitIndex) {
    if (pos < 0 || pos >= CharPosCount()) return;
    int& shown = _charIndex[static_cast<size_t>(pos)];
    if (engine::SceneObject* old = Glyph(pos, shown)) old->SetActive(false);
    // Stored even when no glyph matches: after -1 the position is blank, DigitAt returns -1 and
    // HideShowDigits skips it.
    shown = digitIndex;
    if (engine::SceneObject* next = Glyph(pos, shown)) next->SetActive(true);
}

// Leaves the stored indices alone, so showing again brings back the same digits.
void Digits3DArray::HideShowDigits(bool visible) {
    for (int p = 0; p < CharPosCount(); ++p)
        if (engine::SceneObject* glyph = Glyph(p, _charIndex[static_cast<size_t>(p)]))
            glyph->SetActive(visible);
}

} // namespace Tarvok::GUI::Helpers
