// The element's setters and readers of layout inputs, visibility, colour, rotation
// and 3-D placement.
#include "ui/elements/Element.h"

#include "framework/develop/DevTools.h"
#include "ui/elements/WhenShown.h"
#include "ui/render/RenderObject.h"
#include "ui/style/StyleParser.h"

#include "core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <fmt/format.h>

namespace Nimbra::UI {

namespace {
// Stores what callers ask of an element and turns it into layout, render and hit-test state. Most
// layout setters only record a value and call Invalidate, leaving the result to a later pass;
// colour, scale and rotation also go straight to the material or render object if there is one.
// ApplySize and ApplyPosition write the laid-out position, size and client rectangle, which the
// edge readers and TestPoint then use. Visibility is kept twice: bVisible_ is the element's own
// wish, realVisible_ whether its ancestors allow it too.
void Warn(const std::string& text) { Develop::DevTools::Report(text, "", Develop::ReportLevel::warning); }
constexpr float kDegreesToRadians = 0.017453292f;
} // namespace

// One field serves all three alignments: _left is the offset from the left edge, the centre or the
// right edge, depending on align. The two must therefore change together.
Element& Element::SetH(Unit v, ElementAlignH align) {
    _left = v;
    alighH = align;
    Invalidate();
    return *this;
}

Element& Element::SetV(Unit v, ElementAlignV align) {
    _top = v;
    alighV = align;
    Invalidate();
    return *this;
}

Element& Element::Width(Unit v) {
    width_ = v;
    Invalidate();
    return *this;
}

Element& Element::Height(Unit v) {
    height_ = v;
    Invalidate();
    return *this;
}

Element& Element::Padding(const StyleRect& padding) {
    _padding = padding;
    Invalidate();
    return *this;
}

Element& Element::ZIndex(int z) {
    _zIndex = z;
    Invalidate();
    return *this;
}

Element& Element::SetScrollX(float v) {
    // Scroll offsets are kept whole: 12.4 becomes 12 and 12.6 becomes 13.
    _scrollX = std::trunc(v + 0.5f);
    Invalidate();
    return *this;
}

Element& Element::SetScrollY(float v) {
    _scrollY = std::trunc(v + 0.5f);
    Invalidate();
    return *this;
}

Element& Element::SetCropMode(CropMode mode) {
    cropMode_ = mode;
    // Opening the crop needs no layout, so it is written to the material at once. A shared
    // material is left alone, since the change would show on its other users. Without a render
    // object the change waits for the next pass.
    if (mode == CropMode::none && renderObject_) {
        if (material_ && !materialIsShared_) {
            const StyleRect open = StyleRect::Unbounded();
            material_->SetVector("_Crop", core::Vec4(-open.left, -open.top, open.right, open.bottom));
        }
        return *this;
    }
    Invalidate();
    return *this;
}

Element& Element::SetOuter(bool outer, Element* clippingBy) {
    isOuterElement_ = outer;
    clippingBy_ = clippingBy;
    if (parent_ && !notGeneratingEvent_) parent_->haveOuterElement_ = true;
    return *this;
}

Element& Element::SetScale(const core::Vec2& scale) {
    if (scale == scale_) return *this;
    scale_ = scale;
    if (renderObject_) renderObject_->localScale = scale;
    // The clip and the children's places on the screen follow the scale, in the next pass.
    Invalidate();
    return *this;
}

StyleRect Element::ToScreen(const StyleRect& r) const {
    const core::Vec2 a = ToScreen(r.topLeft()), b = ToScreen(r.bottomRight());
    // A mirroring scale turns the corners round; the rectangle stays the right way up.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), r.unitType};
}

// Takes off the frame's offset, then its scale: with offset 100 and scale 2, screen x 140 gives
// 20. An axis scaled to zero yields 0 instead of a division by zero.
core::Vec2 Element::FromScreen(const core::Vec2& p) const {
    const core::Vec2 d = p - frameOffset_;
    return {frameScale_.x != 0.0f ? d.x / frameScale_.x : 0.0f,
            frameScale_.y != 0.0f ? d.y / frameScale_.y : 0.0f};
}

// Readers --------------------------------------------------------------------

float Element::DerivedOffset(float pixels, Unit stored) const {
    // Turns a pixel distance back into the unit the stored value uses: 30 pixels at a pointScale
    // of 2 are 15 points. A metric still at zero gives 0.
    switch (stored.type) {
    case UnitType::points:
        return Metrics::pointScale != 0.0f ? pixels / Metrics::pointScale : 0.0f;
    case UnitType::screenHeight:
        return Metrics::screenHeight != 0.0f ? pixels / Metrics::screenHeight : 0.0f;
    case UnitType::screenWidth:
        return Metrics::screenWidth != 0.0f ? pixels / Metrics::screenWidth : 0.0f;
    case UnitType::percent: {
        if (!parent_) return 0.0f;
        const bool horizontal = &stored == &_left;
        const float span = horizontal ? parent_->_clientRect.Width() : parent_->_clientRect.Height();
        return span != 0.0f ? pixels * 100.0f / span : 0.0f;
    }
    default:
        return pixels;
    }
}

Unit Element::left() const {
    if (alighH == ElementAlignH::left) return _left;
    const float pl = parent_ ? parent_->_clientRect.left : 0.0f;
    // Derived from the last layout, so a setter called since then does not show here until the
    // next pass.
    return {DerivedOffset(v2Position_.x - pl, _left), _left.type};
}

Unit Element::center() const {
    if (alighH == ElementAlignH::center) return _left;
    if (alighH == ElementAlignH::left) return {0.0f, UnitType::invalid};
    const float pl = parent_ ? parent_->_clientRect.left : 0.0f;
    const float pr = parent_ ? parent_->_clientRect.right : 0.0f;
    // Distance between the two centres: an element at 60, 80 wide, in a parent spanning 0 to 200
    // gives 60 + 40 - 100 = 0.
    return {DerivedOffset(v2Position_.x + v2Size_.x / 2.0f - (pl + pr) / 2.0f, _left), _left.type};
}

Unit Element::right() const {
    if (alighH == ElementAlignH::right) return _left;
    if (alighH == ElementAlignH::left) return {0.0f, UnitType::invalid};
    const float pr = parent_ ? parent_->_clientRect.right : 0.0f;
    // Measured inwards from the parent's right edge: for a parent ending at 200, position 60 and
    // width 80 leave 60.
    return {DerivedOffset(pr - v2Position_.x - v2Size_.x, _left), _left.type};
}

Unit Element::top() const {
    if (alighV == ElementAlignV::top) return _top;
    if (alighV == ElementAlignV::middle) return {0.0f, UnitType::invalid};
    const float pt = parent_ ? parent_->_clientRect.top : 0.0f;
    return {DerivedOffset(v2Position_.y - pt, _top), _top.type};
}

Unit Element::middle() const {
    if (alighV == ElementAlignV::middle) return _top;
    return {0.0f, UnitType::invalid};
}

Unit Element::bottom() const {
    if (alighV == ElementAlignV::bottom) return _top;
    if (alighV == ElementAlignV::middle) return {0.0f, UnitType::invalid};
    const float pb = parent_ ? parent_->_clientRect.bottom : 0.0f;
    return {DerivedOffset(pb - v2Position_.y - v2Size_.y, _top), _top.type};
}

// Style ----------------------------------------------------------------------

Element& Element::Style(std::string_view text) {
    // A bad style must not stop the caller, so the error is logged with its text. Nothing applied
    // before the exception is rolled back here.
    try {
        StyleParser::ApplyStyle(text, *this);
    } catch (const std::exception& e) {
        core::Log::Error("Style parsing error {}. {}", e.what(), text);
    }
    return *this;
}

// Visibility -----------------------------------------------------------------

Element& Element::Show() {
    Invalidate();
    // Under a hidden parent only the wish is recorded; the ancestor's ShowChildren acts on it
    // later. An element already marked visible does not run its shown actions again.
    if (!bVisible_ && (!parent_ || parent_->realVisible_)) {
        bVisible_ = true;
        Invalidate();
        ShowAction();
        ShowChildren();
    } else {
        bVisible_ = true;
    }
    return *this;
}

Element& Element::Hide() {
    Invalidate();
    if (bVisible_) {
        bVisible_ = false;
        HideAction();
        // Descendants lose realVisible_ but keep bVisible_, so showing this element again restores
        // just those that were not hidden on their own.
        HideChildren();
    }
    return *this;
}

void Element::ShowAction() {
    realVisible_ = true;
    if (renderObject_) renderObject_->active = true;
    RunWhenShown(*this);
}

void Element::HideAction() {
    realVisible_ = false;
    if (renderObject_) renderObject_->active = false;
}

void Element::ShowChildren() {
    for (Element* c = firstChild_.Get(); c; c = c->next_.Get())
        if (c->bVisible_) {
            c->ShowAction();
            c->ShowChildren();
        }
}

void Element::HideChildren() {
    for (Element* c = firstChild_.Get(); c; c = c->next_.Get()) {
        c->HideAction();
        c->HideChildren();
    }
}

// Colour and rotation -------------------------------------------------------

void Element::color(const core::Vec4& c) {
    color_ = c;
    // color_ keeps the value even when there is no material yet to receive it.
    if (material_) material_->SetColor("_Color", c);
}

Element& Element::SetOpacity(float alpha) {
    core::Vec4 c = color();
    c.a = alpha;
    color(c);
    return *this;
}

// Updates this element alone; ApplayRotationToChild carries the new world matrix to the
// descendants.
Element& Element::SetRotation(float degrees) {
    _rotationAngle = degrees;
    rotationMatrix = Matrix2x2::Rotation(degrees * kDegreesToRadians);
    // A root has no parent to turn with; its own rotation is its world rotation.
    worldRotateMatrix = parent_ ? parent_->worldRotateMatrix * rotationMatrix : rotationMatrix;
    localX = worldRotateMatrix.left();
    localY = worldRotateMatrix.up();
    if (renderObject_) renderObject_->localRotationDegrees = degrees;
    return *this;
}

void Element::ApplayRotationToChild() {
    for (Element* c = firstChild_.Get(); c; c = c->next_.Get()) {
        // Works from the top down, because each child multiplies by its parent's finished matrix:
        // a parent at 30 degrees and a child at 15 give 45.
        c->worldRotateMatrix = worldRotateMatrix * c->rotationMatrix;
        c->localX = c->worldRotateMatrix.left();
        c->localY = c->worldRotateMatrix.up();
        c->ApplayRotationToChild();
    }
}

// 3-D placement ---------------------------------------------------------------

Element& Element::SetAs3D() {
    if (_is3d) return *this;
    // Set before the children are visited; a repeated call stops at the check above and does not
    // walk them again.
    _is3d = true;
    // World placement knows no screen clip.
    SetCropMode(CropMode::none);
    Become3D();
    for (Element* c = firstChild(); c; c = c->nextElement())
        c->SetAs3D();
    Invalidate();
    return *this;
}

Element& Element::SetWorldPosition(const core::Vec3& position) {
    if (!_is3d) {
        Warn("Try set world position to 2D gui");
        return *this;
    }
    if (IsRemoved()) {
        Warn("Try pisitioning deleted 3D element");
        return *this;
    }
    position3d_ = position;
    // A given world position outlasts later layout passes, which would otherwise
    // put the element back at its laid-out offset.
    worldPositioned_ = true;
    // Written directly, because ApplyPosition leaves the render object alone once worldPositioned_
    // is set.
    if (renderObject_) renderObject_->localPosition = position;
    return *this;
}

Element& Element::SetWorldRotation(const core::Quat& rotation) {
    if (!_is3d) {
        Warn("Try positioning 2D GUI");
        return *this;
    }
    // Anchored elements set their rotation every frame: only a change re-lays out.
    if (rotation == rotation3d_) return *this;
    rotation3d_ = rotation;
    Invalidate();
    return *this;
}

Element& Element::SetLayer(int layer) {
    // Unlike the world position and rotation setters, which warn and carry on, this throws for a
    // 2D element.
    if (!_is3d) throw std::logic_error("only 3 elements supported");
    layer_ = layer;
    return *this;
}

engine::SceneObject* Element::attachedTo() const { return attachedTo_.Get(); }

core::Vec3 Element::localPosition3d() const {
    if (worldPositioned_) return position3d_;
    // v2Position_ includes the parent's position, so that is taken off: a child at 130 in a parent
    // at 100 gives 30.
    const core::Vec2 offset = parent_ ? v2Position_ - parent_->v2Position_ : v2Position_;
    return {offset.x, offset.y, 0.0f};
}

bool Element::inheritedObstruction() const {
    for (const Element* e = this; e; e = e->parent_)
        if (e->obstruct3D_) return true;
    return false;
}

// Events and hit test -------------------------------------------------------

void Element::HandleEvent(UI::Event& e) {
    EventHandler* list = nullptr;
    switch (e.eventType()) {
    case EventType::tap:
        list = &onTap;
        break;
    case EventType::fingerDown:
        list = &onFingerDown;
        break;
    case EventType::fingerUp:
        list = &onFigerUp;
        break;
    case EventType::fingerOver:
        list = &onFigerOver;
        break;
    case EventType::fingerOut:
        list = &onFigerOut;
        break;
    case EventType::fingerHover:
        list = &onFigerHover;
        break;
    case EventType::fingerMove:
        list = &onFigerMove;
        break;
    case EventType::fingerDragStart:
        list = &onFigerDrag;
        break;
    case EventType::rebuild:
        list = &onRebuild;
        break;
    default:
        // An event type without a handler list throws, also when it comes through Emulate.
        throw std::invalid_argument(
            fmt::format("Element {} not support event {}", TypeName(), EventTypeName(e.eventType())));
    }
    if (!list->Empty()) list->Raise(*this, e);
}

Element& Element::Emulate(EventType type, std::variant<std::monostate, FingerTouchState*, int> param) {
    // A handler may release the last other reference to the element while the event still points
    // to it.
    core::Ref<Element> keep(this);
    UI::Event e;
    e.eventType(type);
    e.addParams = param;
    e.sourceElement = this;
    HandleEvent(e);
    return *this;
}

bool Element::TestPoint(const core::Vec2& point) const {
    // The point is measured from the top left corner and projected on the element's rotated axes,
    // so u and v run along its own width and height whatever the rotation.
    const core::Vec2 d = FromScreen(point) - v2Position_;
    const float u = glm::dot(localX, d);
    const float v = glm::dot(localY, d);
    const float w = v2Size_.x, h = v2Size_.y;
    switch (testPointType_) {
    case PointTestType::rectangle:
        return u >= 0.0f && u <= w && v >= 0.0f && v <= h;
    case PointTestType::ellipsoid: {
        // Scales the box to a unit circle: at 100 by 50, the top middle (50, 0) gives exactly 1
        // and hits, while the corner (0, 0) gives 2 and misses.
        const float a = u / w - 0.5f, b = v / h - 0.5f;
        return (2 * a) * (2 * a) + (2 * b) * (2 * b) <= 1.0f;
    }
    case PointTestType::horizotnalHexogon: {
        if (u < 0.0f || v < 0.0f || u > w || v > h) return false;
        // The sides slope in by half the vertical distance from the middle. At 100 by 40, the
        // middle row accepts u from 0 to 100, the top row from 10 to 90.
        const float k = std::abs(v - h / 2.0f) / 2.0f;
        return k <= u && u <= w - k;
    }
    }
    return false;
}

// Layout hooks ----------------------------------------------------------------

void Element::ApplySize(const core::Vec2& size) {
    const core::Vec2 d = size - v2Size_;
    // The squared length is compared, so changes under about 0.00001 are ignored and do not make
    // the children rebuild.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    v2Size_ = size;
    bChildNeedRebuild = true;
    _clientRect = {v2Position_.x, v2Position_.y, v2Position_.x + v2Size_.x, v2Position_.y + v2Size_.y,
                   Metrics::defaultUnit};
}

void Element::ApplyPosition(const core::Vec2& offset) {
    // The offset is relative to the parent, whose own position must already be current: offset 10
    // in a parent at 100 gives 110.
    v2Position_ = parent_ ? offset + parent_->v2Position_ : offset;
    // The render object takes the relative offset, not the sum. In 2D the z index becomes depth,
    // so 3 gives 0.3; in 3D depth stays 0.
    if (renderObject_ && !worldPositioned_)
        renderObject_->localPosition =
            core::Vec3(offset.x, offset.y, _is3d ? 0.0f : static_cast<float>(_zIndex) * 0.1f);
    bChildNeedRebuild = true;
    _clientRect = {v2Position_.x, v2Position_.y, v2Position_.x + v2Size_.x, v2Position_.y + v2Size_.y,
                   Metrics::defaultUnit};
}

// The element keeps its own reference; the caller gets a plain pointer, null while there is no
// material.
engine::Material* Element::GetMaterial() const { return material_.Get(); }

} // namespace Nimbra::UI
