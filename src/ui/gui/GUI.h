#pragma once
// The root of one environment's user interface: a 2-D and a 3-D root element, the
// elements by id, the fingers, the one reusable event, drag and drop, and the
// frame step that lays out, dispatches touches, moves focus and updates elements.
// New elements join the active GUI, the one constructed or activated last.
#include "core/List.h"
#include "engine/render/DrawItem.h"
#include "framework/environments/EnvironmentParts.h"
#include "ui/elements/Rect.h"
#include "ui/events/Event.h"
#include "ui/input/DragDropManager.h"
#include "ui/input/FingerTouchState.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class FrameRenderer;
class RenderTexture;
class SceneObject;
} // namespace engine

namespace Nimbra::UI {

class Camera3D;

// An element that takes keyboard focus.
class IFocusElement {
public:
    virtual ~IFocusElement() = default;
    virtual void SetFocus(bool focusEnable) = 0;
    virtual void InsertString(const std::string& text) = 0;
    virtual void UpdateInput() = 0;
    virtual UI::Element& Element() = 0;
};

// The axes of the camera that draws the 3-D elements; billboards turn to them.
struct WorldView {
    core::Vec3 right{1.0f, 0.0f, 0.0f};
    core::Vec3 up{0.0f, 1.0f, 0.0f};
    core::Vec3 forward{0.0f, 0.0f, 1.0f};
};

// A 2-D root put aside by PushRoot.
struct GUI_Stack_Layer {
    core::Ref<Rect> root;
};

class GUI : public Environments::IEnvironmentGui {
public:
    // The name titles the roots; with a 3-D camera the 3-D root takes part in touches.
    explicit GUI(std::string ownerName, bool hasCamera3d = false);
    // The GUI of an environment with a 3-D camera: the camera's viewport follows the
    // screen crop, and the 3-D elements draw with it.
    GUI(std::string ownerName, Camera3D& camera3d);
    ~GUI() override;

    // One-time start of the UI: the GUI shader, the pools, the style tables.
    static void Init(UnitType defaultUnit);
    static GUI* Active();
    static int GetNextId();

    // The environment's calls.
    void Activate() override { Activation(); }
    void Deactivate() override { Deactivation(); }
    void Update() override;
    void RemoveGui() override { Remove(); }
    virtual void Activation();
    virtual void Deactivation();
    virtual void Remove();
    bool removed() const { return removed_; }
    Camera3D* Camera3d() const;

    // Insets of the 3-D camera's viewport in pixels, applied from the next frame.
    int screenCropLeft() const { return _screenCropLeft; }
    int screenCropTop() const { return _screenCropTop; }
    int screenCropRight() const { return _screenCropRight; }
    int screenCropBottom() const { return _screenCropBottom; }
    void screenCropLeft(int pixels) { SetCrop(_screenCropLeft, pixels); }
    void screenCropTop(int pixels) { SetCrop(_screenCropTop, pixels); }
    void screenCropRight(int pixels) { SetCrop(_screenCropRight, pixels); }
    void screenCropBottom(int pixels) { SetCrop(_screenCropBottom, pixels); }
    // Puts the 3-D camera's viewport inside the crop; raises once the camera is removed.
    void UpdateCameraCrop();
    virtual void ScreenSizeChanged() {}
    virtual void CustomUpdate() {}

    Rect& RootNode() const { return *root_; }
    Element& RootNode3d() const { return *root3d_; }
    void PushRoot();
    void PopRoot();

    void RegisterId(const std::string& id, UI::Element& target);
    void RemoveId(const std::string& id);
    UI::Element* GetElementById(const std::string& id) const;

    void SetFocus(IFocusElement* target);
    UI::Element* focusElement() const { return focusElement_.Get(); }
    bool KeyboardLocked() const { return focusElement_.Get() != nullptr; }
    bool IsControlCaptured() const { return KeyboardLocked(); }
    bool cursorOnGUI() const;

    UI::Element* TopElement() const { return topElement_.Get(); }
    const core::List<std::unique_ptr<FingerTouchState>>& GetTouhes() const { return fingersState; }
    DragDropManager& DragDrop() { return dragDrop_; }
    UI::Event& currentEvent() { return _currentEvent; }
    const std::string& ownerName() const { return ownerName_; }

    // The frame's steps, public for tests and tools.
    void TryBuild();
    void PrepireTouches();
    void ProcessTouches();
    // Hands the frame's wheel to the innermost scrolling zone under the pointer that
    // takes it.
    void ProcessWheel();
    // The element a point of the 2-D tree falls on, by the hover traversal's rules
    // (the highest z-index, the last visited on a tie), without sending anything.
    UI::Element* ElementAt(core::Vec2 guiPixels) const;
    void FingerHoverOnElement(UI::Element& target, FingerTouchState& finger);
    void FingerHoverOutElement(UI::Element& target, FingerTouchState& finger);

    // What the GUI camera draws this frame, back to front.
    void CollectDrawItems(std::vector<engine::DrawItem>& items) const;
    // Draws the GUI camera's picture over what the target holds (the screen when null),
    // after the camera's shader globals are set. Run it after the "AfterUpdate" queue.
    void Render(engine::FrameRenderer& renderer, engine::RenderTexture* target = nullptr);
    // What the 3-D elements add to a 3-D camera's picture, in world space. A GUI made
    // with a 3-D camera hands these to the scene's cameras by itself.
    void CollectWorldDrawItems(std::vector<engine::DrawItem>& items, const WorldView& view) const;

    // Removes the element and clears the handle, unless it is gone already.
    template <class T>
    static void Release(core::Ref<T>& element) {
        if (element && !element->IsRemoved()) {
            element->Remove();
            element.Reset();
        }
    }

protected:
    void SetUp() override;

private:
    core::Ref<Rect> CreateRootNode();
    core::Ref<UI::Element> Create3DRootNode();
    void UpdateCamera();
    void UpdateScreenData();
    void UpdateFocus();
    void Bubble(EventType type, UI::Element* start, FingerTouchState& finger);
    void Send(EventType type, UI::Element& target, FingerTouchState& finger);
    void EndFingers();
    void SetCrop(int& inset, int pixels) {
        inset = pixels;
        needUpdateCameraCrop = true;
    }

    std::string ownerName_;
    bool hasCamera3d_;
    bool removed_ = false;
    core::Ref<Rect> root_;
    core::Ref<UI::Element> root3d_;
    core::List<GUI_Stack_Layer> _layersStack;
    std::unordered_map<std::string, core::Weak<UI::Element>> _elementsByID;
    core::List<std::unique_ptr<FingerTouchState>> fingersState;
    UI::Event _currentEvent;
    DragDropManager dragDrop_;
    core::Weak<UI::Element> focusElement_;
    IFocusElement* focus_ = nullptr;
    core::Weak<UI::Element> topElement_;
    int maxDeep = 0;
    bool forcedFingerOut = false;
    int _cameraVersion = -99;
    bool hadCamera3d_ = false;
    core::Weak<Camera3D> camera3d_;
    int _screenCropLeft = 0, _screenCropTop = 0, _screenCropRight = 0, _screenCropBottom = 0;
    bool needUpdateCameraCrop = true;
    std::vector<engine::DrawItem> drawItems_;
    core::Ref<engine::SceneObject> worldObject_;
};

} // namespace Nimbra::UI
