#pragma once
// The node of the retained UI tree and the base of every element: containers,
// pictures, panels, text, sliders, screens. Parents own their children; the links
// up and sideways are weak or plain, so a screen may keep a Ref to an element after
// it is removed and ask IsRemoved(). Setters store and flag for the layout pass;
// the GUI lays out flagged branches. Setters chain: derive through Chain<Self, Base>
// (Chain.h) and every setter returns the derived type.
//
// Width(5) is 5 points (the default unit); Width(Unit(5)) is 5 pixels.
#include "core/List.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "core/Signal.h"
#include "ui/components/ElementBehaviour.h"
#include "ui/elements/ElementEnums.h"
#include "ui/elements/Matrix2x2.h"
#include "ui/elements/StyleRect.h"
#include "ui/elements/Unit.h"
#include "ui/events/Event.h"
#include "ui/render/RenderModes.h"

#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {
struct DrawItem;
class Material;
class SceneObject;
class Texture;
} // namespace engine

namespace core {
class AnimationCurve;
}

namespace Nimbra::UI {

namespace Style {
class PropertyTable;
}
class Animation;
class ElementComponent;
class GUI;
class IRelieasable;
class RenderObject;
struct KeyFrame;

using EventHandler = core::Signal<Element&, Event&>;
using ElementFilter = std::function<bool(Element&)>;

// What kind of render object an element stands on; fixed at construction.
enum class RenderKind { plain, mesh };

class Element : public core::Object {
public:
    Element();
    explicit Element(GUI* owner);
    ~Element() override;

    // Tree. Append of a child that has a parent moves it; Append onto a removed
    // element removes the child.
    Element& Append(Element& child);
    Element& Append(const core::Ref<Element>& child) { return Append(*child); }
    Element& Append(std::initializer_list<Element*> children);
    Element& AppendTo(Element& parent);
    Element& AppendTo(const core::Ref<Element>& parent) { return AppendTo(*parent); }
    Element& AppendToRoot();
    Element& AppendToRoot3d();
    // Joins the 3-D root and follows the given scene object: the element's placement
    // is then relative to that object's.
    Element& AppendToRoot3d(engine::SceneObject& transform);
    void SetNext(Element& element);
    void Cut();
    // Ends the element and its subtree; a second call is reported and ignored.
    void Remove();
    Element& Empty();
    void SetOwner(GUI* owner);

    // Lookup.
    Element* parentNode() const { return parent_; }
    Element* lastParent() const { return lastParent_.Get(); }
    Element* firstChild() const { return firstChild_.Get(); }
    Element* nextElement() const { return next_.Get(); }
    Element* previousElement() const { return prev_; }
    int childCount() const;
    Element* root() const;
    // Child names joined by "/", the first matching child at each step.
    Element* GetChild(std::string_view path) const;
    Element* operator[](std::string_view path) const { return GetChild(path); }
    Element* GetChild(const ElementFilter& filter, bool recurently) const;
    template <class T>
    T* GetChild(bool recurently) const {
        return static_cast<T*>(
            GetChild([](Element& e) { return dynamic_cast<T*>(&e) != nullptr; }, recurently));
    }
    Element* GetNeighbor(const ElementFilter& filter) const;
    Element* GetParent(const ElementFilter& filter) const;
    bool IsChild(const Element& ancestor) const;
    Element& SelfAndEachChildren(const std::function<void(Element&)>& action, bool recurently);
    Element& EachChildren(const std::function<void(Element&)>& action, bool recurently);
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    core::Ref<Element> Ref() { return core::Ref<Element>(this); }

    // Identity.
    int iUID() const { return uid_; }
    const std::string& id() const { return id_; }
    Element& SetId(std::string id);
    const std::string& name() const { return name_; }
    Element& SetName(std::string name);
    GUI* owner() const;
    std::string parentStack() const;
    // The dynamic type's name, for messages.
    std::string TypeName() const;

    // Attributes of any type; reading one of another type throws.
    Element& SetAttribute(const std::string& name) { return SetAttribute(name, true); }
    template <class T>
    Element& SetAttribute(const std::string& name, T value) {
        if (!attr) attr = std::make_unique<std::unordered_map<std::string, std::any>>();
        (*attr)[name] = std::any(std::move(value));
        return *this;
    }
    bool CheckAttribute(const std::string& name) const { return attr && attr->count(name) != 0; }
    template <class T>
    T GetAttribute(const std::string& name) const {
        const std::any& value = FindAttribute(name);
        if (const T* v = std::any_cast<T>(&value)) return *v;
        throw std::invalid_argument("attribute '" + name + "' of " + TypeName() +
                                    " is not of the asked type");
    }

    // Style text (see the style language); a faulty text is logged, never thrown.
    Element& Style(std::string_view text);
    // The properties the style language knows for this element.
    virtual const UI::Style::PropertyTable& propertyTable() const;

    // Visibility and fades.
    Element& Show();
    Element& Hide();
    bool bVisible() const { return bVisible_; }
    bool realVisible() const { return realVisible_; }
    Element& FadeIn(float duration, std::function<void()> callback = nullptr);
    Element& FadeOut(float duration, std::function<void()> callback = nullptr);
    Element& FadeRemove(float duration);
    Element& FadeInRecursively(float duration);
    Element& FadeOutRecursively(float duration);
    // Every shown child fades in, and its shown children after it; a hidden child
    // keeps its subtree as it is.
    void FadeInChildrenRecursively(float duration);
    // Every shown child fades to clear, without hiding, and its shown children after it.
    void FadeOutChildrenRecursively(float duration);

    // Animation queue.
    Element& Animate(core::Ref<Animation> animation);
    Element& Animate(float duration, std::initializer_list<core::Ref<KeyFrame>> keys);
    Element& Animate(float duration, std::function<void()> callback,
                     std::initializer_list<core::Ref<KeyFrame>> keys);
    // Eased forms: the curve maps the fraction of time to the fraction handed to the keys.
    Element& Animate(float duration, const core::AnimationCurve& curve,
                     std::initializer_list<core::Ref<KeyFrame>> keys);
    Element& Animate(float duration, const core::AnimationCurve& curve, std::function<void()> callback,
                     std::initializer_list<core::Ref<KeyFrame>> keys);
    Element& Animate(float delay);
    Element& StopAnimation(bool forcedFinish);
    Animation* animation() const { return animation_.Get(); }

    // Colour belongs to the element alone; children keep theirs.
    virtual core::Vec4 color() const { return color_; }
    virtual void color(const core::Vec4& c);
    Element& SetColor(const core::Vec4& c) {
        color(c);
        return *this;
    }
    Element& SetOpacity(float alpha);

    // 2-D rotation in degrees about the screen normal.
    Element& SetRotation(float degrees);
    float rotationAngle() const { return _rotationAngle; }
    void ApplayRotationToChild();

    // 3-D placement. A 3-D element is drawn by the environment's 3-D camera: its
    // own frame is the GUI's (x right, y down, pixels) placed at its local position
    // and rotation under its parent's frame, so a screen built in 2-D reads upright
    // in the world. There is no way back to 2-D.
    bool is3d() const { return _is3d; }
    Element& SetAs3D();
    Element& SetWorldPosition(const core::Vec3& position);
    Element& SetWorldRotation(const core::Quat& rotation);
    // The engine layer a 3-D element draws on; raises on a 2-D element.
    Element& SetLayer(int layer);
    int layer() const { return layer_; }
    // The scene object a 3-D element was attached to, when it still exists.
    engine::SceneObject* attachedTo() const;
    // Position and rotation under the parent's frame: the world position when one
    // was given, else the laid-out offset.
    core::Vec3 localPosition3d() const;
    const core::Vec3& worldPosition() const { return position3d_; }
    const core::Quat& worldRotation() const { return rotation3d_; }
    Element& SetObstruct(bool obstruct) {
        obstruct3D_ = obstruct;
        return *this;
    }
    bool obstruct3D() const { return obstruct3D_; }
    bool inheritedObstruction() const;

    // Scale of the element and of everything drawn in it, about its top-left
    // corner; a change lays the element out again, clip and children with it.
    Element& SetScale(const core::Vec2& scale);
    const core::Vec2& scale() const { return scale_; }

    // Layout inputs. Float forms are in the default unit (points).
    Element& Left(float v) { return Left(DefaultUnit(v)); }
    Element& Left(Unit v) { return SetH(v, ElementAlignH::left); }
    Element& Center(float v) { return Center(DefaultUnit(v)); }
    Element& Center(Unit v) { return SetH(v, ElementAlignH::center); }
    Element& Right(float v) { return Right(DefaultUnit(v)); }
    Element& Right(Unit v) { return SetH(v, ElementAlignH::right); }
    Element& Top(float v) { return Top(DefaultUnit(v)); }
    Element& Top(Unit v) { return SetV(v, ElementAlignV::top); }
    Element& Middle(float v) { return Middle(DefaultUnit(v)); }
    Element& Middle(Unit v) { return SetV(v, ElementAlignV::middle); }
    Element& Bottom(float v) { return Bottom(DefaultUnit(v)); }
    Element& Bottom(Unit v) { return SetV(v, ElementAlignV::bottom); }
    Element& Width(float v) { return Width(DefaultUnit(v)); }
    Element& Width(Unit v);
    Element& Height(float v) { return Height(DefaultUnit(v)); }
    Element& Height(Unit v);
    // Width and height in one call.
    Element& Size(float w, float h) { return Width(w).Height(h); }
    Element& Size(Unit w, Unit h) { return Width(w).Height(h); }
    Element& Padding(const StyleRect& padding);
    Element& ZIndex(int z);
    Element& SetScrollX(float v);
    Element& SetScrollY(float v);
    Element& SetCropMode(CropMode mode);
    Element& DesableCroping(bool disable) {
        return SetCropMode(disable ? CropMode::none : CropMode::fullCrop);
    }
    Element& IgnoreEvents(bool ignore) {
        notGeneratingEvent_ = ignore;
        return *this;
    }
    Element& SetTestPointType(PointTestType type) {
        testPointType_ = type;
        return *this;
    }
    Element& SetOuter(bool outer, Element* clippingBy);
    Element& SetOuter(Element& clippingBy) { return SetOuter(true, &clippingBy); }
    Element& SetCursor(CursorType cursor) {
        cursor_ = cursor;
        return *this;
    }

    // Readers of the inputs. The offset readers derive what is not stored from the
    // laid-out geometry, in the stored unit.
    Unit width() const { return width_; }
    Unit height() const { return height_; }
    Unit left() const;
    Unit center() const;
    Unit right() const;
    Unit top() const;
    Unit middle() const;
    Unit bottom() const;
    Unit horizontalRaw() const { return _left; }
    Unit verticalRaw() const { return _top; }
    ElementAlignH GetAlignH() const { return alighH; }
    ElementAlignV GetAlignV() const { return alighV; }
    const StyleRect& padding() const { return _padding; }
    int zIndex() const { return _zIndex; }
    float scrollX() const { return _scrollX; }
    float scrollY() const { return _scrollY; }
    CropMode cropMode() const { return cropMode_; }
    CursorType cursor() const { return cursor_; }
    PointTestType testPointType() const { return testPointType_; }
    bool isOuterElement() const { return isOuterElement_; }
    bool haveOuterElement() const { return haveOuterElement_; }
    bool notGeneratingEvent() const { return notGeneratingEvent_; }
    Element* clippingBy() const { return clippingBy_.Get(); }
    Element* eventReference() const { return eventReference_.Get(); }
    void SetEventReference(Element* target) { eventReference_ = target; }
    core::Vec2 childBounds() const;

    // Layout results, in whole pixels for 2-D elements.
    const core::Vec2& v2Position() const { return v2Position_; }
    const core::Vec2& v2Size() const { return v2Size_; }
    const StyleRect& clientRect() const { return _clientRect; }
    const StyleRect& cropRect() const { return cropRect_; }
    // Overrides the laid-out clip until the next layout of the element (a clip animation).
    void cropRect(const StyleRect& rect) { cropRect_ = rect; }
    // Where the element's layout pixels land on the screen. An element's scale
    // shrinks or grows its whole subtree about its top-left corner, so each element
    // carries the map its ancestors' scales make: screen = layout * scale + offset.
    // Crop rectangles are in screen pixels; layout rectangles are not.
    core::Vec2 ToScreen(const core::Vec2& p) const { return p * frameScale_ + frameOffset_; }
    StyleRect ToScreen(const StyleRect& r) const;
    core::Vec2 FromScreen(const core::Vec2& p) const;
    const core::Vec2& frameScale() const { return frameScale_; }
    int curentZIndex() const { return curentZIndex_; }
    const core::Vec2& boundsInParent() const { return boundsInParent_; }
    bool needRebuild() const { return _bnr; }
    bool childNeedRebuild() const { return bChildNeedRebuild; }
    // Sets the own flag and flags every ancestor.
    void Invalidate();
    Element& SetSize(const core::Vec2& size) {
        ApplySize(size);
        return *this;
    }
    Element& SetPosition(const core::Vec2& offset) {
        ApplyPosition(offset);
        return *this;
    }

    // Events. Adders chain; a handler added twice runs twice.
    using Handler = std::function<void(Element&, Event&)>;
    EventHandler onTap, onFingerDown, onFigerUp, onFigerOver, onFigerOut, onFigerMove, onFigerDrag,
        onFigerHover, onRebuild;
    // A handler added with an owner goes with that owner's other handlers of the
    // list: a window's teardown calls OnTap_Remove(this) on what it subscribed to. An
    // owner that is a core::Object also ends its handlers when it is destroyed.
#define TARVOK_UI_EVENT(Adder, list)                                                                         \
    template <class O = void>                                                                                \
    Element& Adder(Handler h, const O* owner = nullptr) {                                                    \
        list.Connect(std::move(h), owner);                                                                   \
        return *this;                                                                                        \
    }                                                                                                        \
    template <class O = void>                                                                                \
    Element& Adder(std::function<void()> h, const O* owner = nullptr) {                                      \
        list.Connect(Wrap(std::move(h)), owner);                                                             \
        return *this;                                                                                        \
    }                                                                                                        \
    Element& Adder##_Remove(const void* owner) {                                                             \
        list.DisconnectOwner(owner);                                                                         \
        return *this;                                                                                        \
    }
    TARVOK_UI_EVENT(OnTap, onTap)
    TARVOK_UI_EVENT(OnFingerDown, onFingerDown)
    TARVOK_UI_EVENT(OnFingerUp, onFigerUp)
    TARVOK_UI_EVENT(OnFingerOver, onFigerOver)
    TARVOK_UI_EVENT(OnFingerOut, onFigerOut)
    TARVOK_UI_EVENT(OnFingerMove, onFigerMove)
    TARVOK_UI_EVENT(OnFingerDrag, onFigerDrag)
    TARVOK_UI_EVENT(OnFingerHover, onFigerHover)
    TARVOK_UI_EVENT(OnRebuild, onRebuild)
#undef TARVOK_UI_EVENT
    // A ready-made handler that keeps an event from the element's ancestors.
    static void BlockPropagation(Element&, Event& e) { e.StopPropagation(); }
    // Raise one event on this element alone, in a fresh Event, as a tool or a test
    // would: touch kinds carry the finger, the others a number.
    Element& Tap_Emul(FingerTouchState& finger) { return Emulate(EventType::tap, &finger); }
    Element& FingerDown_Emul(FingerTouchState& finger) { return Emulate(EventType::fingerDown, &finger); }
    Element& FingerUp_Emul(FingerTouchState& finger) { return Emulate(EventType::fingerUp, &finger); }
    Element& FingerOver_Emul(FingerTouchState& finger) { return Emulate(EventType::fingerOver, &finger); }
    Element& FingerOut_Emul(FingerTouchState& finger) { return Emulate(EventType::fingerOut, &finger); }
    Element& FingerHover_Emul(int value) { return Emulate(EventType::fingerHover, value); }
    Element& FingerMove_Emul(int value) { return Emulate(EventType::fingerMove, value); }
    Element& FingerDrag_Emul(int value) { return Emulate(EventType::fingerDragStart, value); }
    Element& Rebuild_Emul(int value) { return Emulate(EventType::rebuild, value); }
    // Delivers one event to the handler list of its kind.
    virtual void HandleEvent(UI::Event& e);
    // Hit test in GUI pixels, in the element's rotated frame.
    virtual bool TestPoint(const core::Vec2& point) const;
    uint32_t fingerHoverState = 0;

    // Components and released resources.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto component = core::Make<T>(std::forward<A>(args)...);
        AttachComponent(component);
        return *component;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.Get())) return t;
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (T* t = GetComponent<T>()) return *t;
        return AddComponent<T>();
    }
    // Behaviours: one shared instance a type does the work for every element.
    //   button.AddBehaviour<PressScale>().AddBehaviour<TapSound>(std::string("click"));
    template <class T>
    static T& GetBehaviour() {
        return ElementBehaviour::Get<T>();
    }
    // Through the base, so a behaviour overriding only some forms still has all four.
    template <class T>
    static ElementBehaviour& Behaviour() {
        return GetBehaviour<T>();
    }
    template <class T>
    Element& AddBehaviour() {
        Behaviour<T>().AddToElement(*this);
        return *this;
    }
    // With an action (anything callable without arguments) or with a parameter.
    template <class T, class A>
    Element& AddBehaviour(A&& actionOrParam) {
        if constexpr (std::is_invocable_v<A&>) {
            Behaviour<T>().AddToElement(*this, std::function<void()>(std::forward<A>(actionOrParam)));
        } else {
            Behaviour<T>().AddToElement(*this, std::any(std::forward<A>(actionOrParam)));
        }
        return *this;
    }
    template <class T, class P>
    Element& AddBehaviour(std::function<void()> action, P&& param) {
        Behaviour<T>().AddToElement(*this, action, std::any(std::forward<P>(param)));
        return *this;
    }
    template <class T>
    Element& RemoveBehaviour() {
        Behaviour<T>().RemoveFromElement(*this);
        return *this;
    }
    Element& RegisterUsing(std::shared_ptr<IRelieasable> releasable);
    Element& RegisterUsing(std::function<void()> release);

    // Per frame, for every attached element, visible or not, parents first.
    virtual void Update(float deltaSeconds);

    // Render object and material; plain elements have neither.
    RenderObject* renderObject() const { return renderObject_.Get(); }
    engine::Material* GetMaterial() const;
    bool materialIsShared() const { return materialIsShared_; }

    // Called by the layout pass.
    virtual void Crop(const StyleRect&) {}
    // What the element draws besides its own mesh (a hosted particle system).
    virtual void AppendDrawItems(std::vector<engine::DrawItem>&) const {}

    // Material. Every writer does nothing on an element without a material.
    Element& SetMaterial(core::Ref<engine::Material> material);
    virtual Element& SetSharedMaterial(core::Ref<engine::Material> material);
    int renderQueue() const;
    Element& SetRenderQueue(int queue);
    Element& Render_Correction(RMode_Correction mode);
    Element& Render_Tint(RMode_TintColor mode);
    Element& Render_VertexProcessing(RMode_VetrexProcess mode);
    Element& Render_Mask(RMode_Mask mode);
    Element& Render_MeshColor(RMode_MeshColor mode);
    virtual void Render_Blending(RMode_Blending mode);
    Element& SetBlending(RMode_Blending mode) {
        Render_Blending(mode);
        return *this;
    }
    Element& RenderMode_Reset();
    Element& textureOffsetScale(const core::Vec4& offsetScale);
    const core::Vec4& textureOffsetScale() const { return textureOffset_; }
    float saturation() const { return correctionData_.x; }
    Element& saturation(float value);
    Element& SetAlphaSmoothStep(float min, float max);
    Element& SetMatrixMeshModif(const core::Vec4& v);
    const core::Vec4& matrixMeshModif() const { return matrixMeshModif_; }
    Element& perspectiveCenter(const core::Vec2& centre);
    Element& PrepareToPerspective();
    Element& RemoveParspective();
    Element& SetPerspectiveMatrix(const core::Vec2& centre, const core::Vec4& matrix);
    Element& SetPerspectiveRotation(const PerspectiveParams& params);
    Element& SetMotionTexture(core::Ref<engine::Texture> texture);
    Element& SetStencilTexture(core::Ref<engine::Texture> texture);
    Element& SetMotionOffset(const core::Vec2& offset);
    Element& SetStencilProjection(const core::Vec4& v);
    Element& SetStencilSegments(const core::Vec4& v);
    Element& SetStencilFade(float down, float top);

protected:
    // 3-D pictures draw on this engine layer unless they are billboards.
    static constexpr int kDefaultLayer3d = 1;

    // Elements that draw pass RenderKind::mesh; no virtual call picks it.
    explicit Element(RenderKind kind, GUI* owner = nullptr);

    void OnRemove() override;
    void OnRelease() override;
    // Layout hooks: derived elements rebuild meshes here.
    virtual void ApplySize(const core::Vec2& size);
    virtual void ApplyPosition(const core::Vec2& offset);
    virtual void ShowAction();
    virtual void HideAction();
    // The opacity FadeIn ends at; a quad shown half transparent answers less.
    virtual float fadeInOpacity() const { return 1.0f; }
    // Runs once, when the element turns 3-D: pictures switch shader and layer here.
    virtual void Become3D() {}
    virtual void OnRemoveElement() {}

    core::Ref<RenderObject> renderObject_;
    core::Ref<engine::Material> material_;
    bool materialIsShared_ = false;
    core::Vec4 color_{1.0f};
    core::Vec4 correctionData_{0.0f};
    core::Vec4 matrixMeshModif_{0.0f};
    core::Vec4 textureOffset_{0.0f, 0.0f, 1.0f, 1.0f};
    core::Vec2 perspectiveCenter_{0.0f};

private:
    friend class LayoutPass;
    friend class GUI;

    static Unit DefaultUnit(float v) { return {v, Metrics::defaultUnit}; }
    static Handler Wrap(std::function<void()> h) {
        return [h = std::move(h)](Element&, Event&) { h(); };
    }
    Element& Emulate(EventType type, std::variant<std::monostate, FingerTouchState*, int> param);
    Element& SetH(Unit v, ElementAlignH align);
    Element& SetV(Unit v, ElementAlignV align);
    void Init(GUI* owner, RenderKind kind);
    void LinkLast(Element& child);
    void Unlink();
    void ShowChildren();
    void HideChildren();
    void AttachComponent(core::Ref<ElementComponent> component);
    const std::any& FindAttribute(const std::string& name) const;
    float DerivedOffset(float pixels, Unit stored) const;
    void RunComponents();
    void AdvanceAnimation(float deltaSeconds);

    // Tree links: the parent owns the first child, each child its next sibling.
    Element* parent_ = nullptr;
    core::Weak<Element> lastParent_;
    core::Ref<Element> firstChild_;
    core::Ref<Element> next_;
    Element* prev_ = nullptr;
    Element* lastChild_ = nullptr;
    core::Weak<GUI> owner_;
    core::Weak<Element> eventReference_;
    core::Weak<Element> clippingBy_;

    bool _is3d = false;
    bool notGeneratingEvent_ = false;
    bool haveOuterElement_ = false;
    bool isOuterElement_ = false;
    bool bVisible_ = true;
    bool realVisible_ = true;
    bool _bnr = true;
    bool bChildNeedRebuild = false;
    bool obstruct3D_ = true;
    bool worldPositioned_ = false;
    int layer_ = kDefaultLayer3d;
    int uid_ = 0;
    int _zIndex = 1;
    int curentZIndex_ = 1;
    CursorType cursor_ = CursorType::inherit;
    CropMode cropMode_ = CropMode::fullCrop;
    PointTestType testPointType_ = PointTestType::rectangle;
    EPosition position_ = EPosition::absolute;
    ElementAlignH alighH = ElementAlignH::left;
    ElementAlignV alighV = ElementAlignV::top;

    core::Vec2 v2Position_{0.0f};
    core::Vec2 v2Size_{0.0f};
    core::Vec2 boundsInParent_{0.0f};
    float calcelatedOffsetTop = 0.0f;
    float _scrollX = 0.0f;
    float _scrollY = 0.0f;
    StyleRect _clientRect;
    StyleRect cropRect_;
    StyleRect _padding{0, 0, 0, 0, UnitType::pixel};
    Unit _left, _top, width_, height_;

    core::Vec2 scale_{1.0f};
    core::Vec2 frameScale_{1.0f};
    core::Vec2 frameOffset_{0.0f};
    float _rotationAngle = 0.0f;
    Matrix2x2 rotationMatrix;
    Matrix2x2 worldRotateMatrix;
    core::Vec2 localX{1.0f, 0.0f};
    core::Vec2 localY{0.0f, 1.0f};
    core::Vec3 position3d_{0.0f};
    core::Quat rotation3d_{1.0f, 0.0f, 0.0f, 0.0f};
    core::Weak<engine::SceneObject> attachedTo_;

    std::string id_;
    std::string name_;
    std::unique_ptr<std::unordered_map<std::string, std::any>> attr;
    core::List<core::Ref<ElementComponent>> components_;
    core::Ref<Animation> animation_;
};

// Builds an element and runs its set-up; the Ref owns it until a parent does.
template <class T, class... A>
core::Ref<T> New(A&&... args) {
    return core::Make<T>(std::forward<A>(args)...);
}

} // namespace Nimbra::UI
