#pragma once
// A full-screen overlay with a soft-edged hole around one element: it dims the screen,
// lets touches through only where the target itself would take them, and follows the
// target as it moves. The mesh is a 6 x 6 grid without its centre cell; only the 36
// vertices change when the target moves or resizes. The target is held weakly: when
// it leaves the screen the overlay raises OnTargetLost once and stops blocking, so a
// closed window never leaves the player locked behind a hole that leads nowhere.
#include "core/Signal.h"
#include "ui/drawables/AtlasSprite.h"
#include "ui/drawables/MeshElement.h"

#include <array>

namespace engine {
class Texture;
}

namespace Tarvok::GUI::Tutorial {

enum class HighlighterOverlay { visible = 0, transparent = 1, onlySelection = 2 };

class ElementHighliter : public Nimbra::UI::Chain<ElementHighliter, Nimbra::UI::MeshElement> {
public:
    static constexpr int VERTS_COUNT = 36;
    static constexpr int EDGE_COUNT = 48;
    static constexpr int TRIS_LENGTH = 144;
    static constexpr int kDepth = 680;
    static constexpr float kFadeSeconds = 0.2f;

    // Edges of the hole (inner) and of the soft band around it (outer), in GUI pixels.
    struct LayoutData {
        float LeftInner = 0, LeftOuter = 0, RightInner = 0, RightOuter = 0;
        float TopInner = 0, TopOuter = 0, BottomInner = 0, BottomOuter = 0;
    };

    explicit ElementHighliter(Nimbra::UI::Element* target);

    ElementHighliter& SetTarget(Nimbra::UI::Element* target);
    Nimbra::UI::Element* Target() const { return target_.Get(); }
    virtual ElementHighliter& SetOverlayType(HighlighterOverlay type);
    HighlighterOverlay OverlayType() const { return overlayType_; }

    void SetSprite(const Nimbra::UI::AtlasSprite& sprite, Nimbra::UI::Unit spriteBorder,
                   Nimbra::UI::Unit meshBorder, Nimbra::UI::Unit padding);
    // Both in points or screen heights; anything else throws.
    void SetBorderSize(Nimbra::UI::Unit borderSizeUnit, Nimbra::UI::Unit paddingUnit);
    // The rectangle must be in uv units; a pixel border is divided by the texture's size.
    void SetTexture(core::Ref<engine::Texture> texture, core::Vec2 p0, core::Vec2 p1,
                    Nimbra::UI::UnitType unit, Nimbra::UI::Unit spriteBorder);

    bool TestPoint(const core::Vec2& point) const override;
    void Update(float deltaSeconds) override;

    // The layout of the last rebuild, and the one a target rectangle would give.
    const LayoutData& Layout() const { return layout_; }
    LayoutData GetLayout(core::Vec2 position, core::Vec2 size) const;
    const std::array<core::Vec3, VERTS_COUNT>& Vertices() const { return vertices_; }
    const std::array<core::Vec2, VERTS_COUNT>& Uvs() const { return uvs_; }
    static const std::array<uint32_t, TRIS_LENGTH>& Triangles();
    float borderSize() const { return _borderSize; }
    float paddingSize() const { return _paddingSize; }
    bool targetLost() const { return targetLost_; }

    core::Signal<> OnMeshRebuilded;
    core::Signal<> OnTargetLost;

protected:
    void SetUp() override;
    void OnRelease() override;
    // The overlay's alpha once faded in (its opacity is its colour's alpha).
    void SetVisibleAlpha(float alpha);

private:
    void BaseInit();
    void PrepareMesh();
    // The 6 x 6 grid's corners for a layout, row by row.
    void GetVertexis(const LayoutData& layout);
    void RebuildMesh();
    bool TargetOnScreen() const;
    void SetUV(const Nimbra::UI::StyleRect& rect, core::Vec2 border, core::Vec2 edgeInset = {});

    bool _needRebuildMesh = true;
    HighlighterOverlay overlayType_ = HighlighterOverlay::visible;
    core::Weak<Nimbra::UI::Element> target_;
    float _borderSize = 0.0f;
    Nimbra::UI::Unit _borderSizeUnit;
    float _paddingSize = 0.0f;
    Nimbra::UI::Unit _paddingSizeUnit;
    core::Vec2 _targetPosition{0.0f};
    core::Vec2 _targetSize{0.0f};
    // The overlay's own frame at the last rebuild: the screen's edges.
    core::Vec2 framePosition_{0.0f};
    core::Vec2 frameSize_{0.0f};
    bool targetLost_ = false;
    float visibleAlpha_ = 1.0f;
    LayoutData layout_;
    std::array<core::Vec3, VERTS_COUNT> vertices_{};
    std::array<core::Vec2, VERTS_COUNT> uvs_{};
};

} // namespace Tarvok::GUI::Tutorial
