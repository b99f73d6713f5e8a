/*
 * Builds the GUI's two root elements, keeps the focus, the ids and the stack of put-aside roots,
 * and runs the frame. Update is the spine: it adapts to a new screen size, lays out, dispatches
 * touches and wheel, serves the focused element, then updates both trees, with a layout pass after
 * each stage that may change them. Screen size reaches it through the CameraGUI version, which it
 * compares with the one it handled last. Elements, the 3-D camera and the active GUI are held
 * weakly here, so they can be gone at any call and are looked up again before use.
 */
#include "ui/gui/GUI.h"

#include "core/Statics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/Camera.h"
#include "framework/develop/DevTools.h"
#include "ui/cameras/Camera3D.h"
#include "ui/components/TabGroup.h"
#include "ui/elements/WhenShown.h"
#include "ui/gui/CameraGUI.h"
#include "ui/gui/GuiWorldRenderer.h"
#include "ui/input/GuiFrame.h"
#include "ui/layout/LayoutPass.h"
#include "ui/render/RenderPools.h"
#include "ui/style/StyleParser.h"

#include <fmt/format.h>

namespace Nimbra::UI {

namespace {
core::Weak<GUI> gActive;
int iIDGen = 0;
const core::ResetHook kReset([] {
    gActive.Reset();
    iIDGen = 0;
    Metrics::pointScale = 1.0f;
    Metrics::tapZoneSize = 0.0f;
    Metrics::screenWidth = 0.0f;
    Metrics::screenHeight = 0.0f;
    Metrics::defaultUnit = UnitType::points;
});
constexpr int kRoot3dZIndex = -99;
constexpr int kRoot3dDepth = -999;
} // namespace

void GUI::Init(UnitType defaultUnit) {
    RenderPools::PrepareCash();
    Metrics::defaultUnit = defaultUnit;
    StyleParser::Init();
}

GUI* GUI::Active() { return gActive.Get(); }

// The first id after a reset is 1.
int GUI::GetNextId() { return ++iIDGen; }

GUI::GUI(std::string ownerName, bool hasCamera3d)
    : ownerName_(std::move(ownerName))
    , hasCamera3d_(hasCamera3d) {
    _elementsByID.reserve(300);
    fingersState.reserve(10);
}

GUI::GUI(std::string ownerName, Camera3D& camera3d)
    : GUI(std::move(ownerName), true) {
    camera3d_ = &camera3d;
    // Stays true after the weak camera reference dies, which lets UpdateCameraCrop tell a lost
    // camera from one that never existed.
    hadCamera3d_ = true;
}

GUI::~GUI() = default;

Camera3D* GUI::Camera3d() const { return camera3d_.Get(); }

// The order matters: the 3-D root takes root_ as its event reference, the world object takes the
// 3-D root's name, and ScreenSizeChanged, called through UpdateScreenData, finds both roots in
// place.
void GUI::SetUp() {
    root_ = CreateRootNode();
    root3d_ = Create3DRootNode();
    // The scene's cameras collect the 3-D elements through this object's renderer,
    // whether or not the GUI has a 3-D camera of its own: a render scope's camera
    // (a reward card's, an offer's) shows them inside a GUI without one.
    worldObject_ = engine::SceneObject::Create(root3d_->name());
    // Scene loads leave the object alone, so Remove has to take it down.
    worldObject_->DontDestroyOnLoad();
    worldObject_->AddComponent<GuiWorldRenderer>(*this);
    UpdateScreenData();
    gActive = this;
}

// Its children take part in the hit test as outer elements; events sent to the
// 3-D root itself go to the 2-D root.
core::Ref<UI::Element> GUI::Create3DRootNode() {
    auto root = core::Make<UI::Element>(this);
    root->SetAs3D();
    root->SetName(fmt::format("GUI {} 3d", ownerName_));
    root->haveOuterElement_ = true;
    root->SetEventReference(root_.Get());
    root->_zIndex = kRoot3dZIndex;
    root->curentZIndex_ = kRoot3dDepth;
    root->SetCursor(CursorType::arrow);
    return root;
}

core::Ref<Rect> GUI::CreateRootNode() {
    auto root = core::Make<Rect>(this);
    root->SetName(fmt::format("GUI Root {}", ownerName_));
    root->SetObstruct(false);
    root->Width(Unit(100.0f, UnitType::percent)).Height(Unit(100.0f, UnitType::percent));
    const float w = static_cast<float>(CameraGUI::width()), h = static_cast<float>(CameraGUI::height());
    // One pixel larger than the screen on every side: at 1920 x 1080 the root is 1922 x 1082 and
    // starts at (-1, -1).
    root->SetSize({w + 2.0f, h + 2.0f});
    root->SetPosition({-1.0f, -1.0f});
    // Taken after the size and position are set, so the crop covers the enlarged root.
    root->cropRect_ = root->_clientRect;
    root->SetCursor(CursorType::arrow);
    return root;
}

void GUI::Activation() {
    gActive = this;
    UpdateCameraCrop();
    root_->Show();
    root3d_->Show();
}

// Leaves this GUI the active one until another is activated or set up, or until Remove.
void GUI::Deactivation() {
    root_->Hide();
    root3d_->Hide();
}

void GUI::Remove() {
    if (removed_) return;
    // Set before anything is torn down, so a nested call from a removal handler returns at once.
    removed_ = true;
    EndFingers();
    root_->Remove();
    while (!_layersStack.empty()) {
        // The layer leaves the stack before it is removed, and the local reference keeps it alive
        // through the call.
        core::Ref<Rect> layer = std::move(_layersStack.back().root);
        _layersStack.pop_back();
        if (!layer->IsRemoved()) layer->Remove();
    }
    root3d_->Remove();
    if (worldObject_ && !worldObject_->IsRemoved()) worldObject_->Remove();
    worldObject_.Reset();
    _elementsByID.clear();
    // Another GUI may have become active in the meantime, and its registration has to stay.
    if (gActive.Get() == this) gActive.Reset();
}

// The old root is hidden, not removed, so its elements keep their state until PopRoot shows it
// again.
void GUI::PushRoot() {
    root_->Hide();
    _layersStack.push_back({root_});
    root_ = CreateRootNode();
}

void GUI::PopRoot() {
    if (_layersStack.empty()) throw std::logic_error("Try pop root element without push");
    if (root_->IsRemoved()) return;
    core::Ref<Rect> previous = std::move(_layersStack.back().root);
    _layersStack.pop_back();
    // root_ already points to the restored root while the current one is removed, so handlers run
    // by the removal find a usable root.
    core::Ref<Rect> current = std::exchange(root_, previous);
    root_->Show();
    current->Remove();
}

// The first living holder keeps an id: a second element asking for it gets only a warning, while
// an entry whose element has died is taken over.
void GUI::RegisterId(const std::string& id, UI::Element& target) {
    auto [it, added] = _elementsByID.try_emplace(id, &target);
    if (!added) {
        if (it->second.Dead()) {
            it->second = &target;
            return;
        }
        Develop::DevTools::Report("there is alrady contain gui element with id " + id, "",
                                  Develop::ReportLevel::warning);
    }
}

void GUI::RemoveId(const std::string& id) { _elementsByID.erase(id); }

// Null for an unknown id and also for one whose element has died.
UI::Element* GUI::GetElementById(const std::string& id) const {
    auto it = _elementsByID.find(id);
    return it == _elementsByID.end() ? nullptr : it->second.Get();
}

// Moves focus, telling the old holder before the new one; null just clears it. focus_ is a raw
// pointer, so it may be used only while the weak focusElement_ still finds its element. Focusing
// the current holder again changes nothing.
void GUI::SetFocus(IFocusElement* target) {
    if (focusElement_.Get()) {
        if (target && &target->Element() == focusElement_.Get()) return;
        if (focus_) focus_->SetFocus(false);
    }
    if (target) {
        // Both fields are set before the call, so the target already sees itself as the focused
        // element.
        focusElement_ = &target->Element();
        focus_ = target;
        target->SetFocus(true);
    } else {
        focusElement_.Reset();
        focus_ = nullptr;
    }
}

// The root fills the whole screen, so a pointer over it alone does not count. Update clears the
// top element at the start of a frame, so the answer is false until the touches have been handled.
bool GUI::cursorOnGUI() const {
    UI::Element* top = topElement_.Get();
    return top && top != root_.Get();
}

void GUI::UpdateScreenData() {
    Metrics::screenHeight = static_cast<float>(CameraGUI::height());
    Metrics::screenWidth = static_cast<float>(CameraGUI::width());
    ScreenSizeChanged();
}

void GUI::UpdateCamera() {
    // The stored version starts at -99 and the camera's is never negative, so the first frame
    // always adapts.
    if (CameraGUI::version() == _cameraVersion) return;
    _cameraVersion = CameraGUI::version();
    const float w = static_cast<float>(CameraGUI::width()), h = static_cast<float>(CameraGUI::height());
    root_->SetSize({w + 2.0f, h + 2.0f});
    root_->SetPosition({-1.0f, -1.0f});
    root_->Invalidate();
    root_->Width(Unit(w)).Height(Unit(h));
    root_->cropRect_ = root_->_clientRect;
    needUpdateCameraCrop = true;
    UpdateScreenData();
    // Comes last, so the layout works with the new root size and screen metrics.
    LayoutPass::ForcedRebuildChild(*root_, _currentEvent);
}

void GUI::UpdateCameraCrop() {
    if (!hadCamera3d_) return;
    Camera3D* camera = camera3d_.Get();
    if (!camera || camera->removed() || !camera->engineCamera())
        throw std::logic_error("Update pixel rect for removed camera");
    const float w = static_cast<float>(CameraGUI::width()), h = static_cast<float>(CameraGUI::height());
    // Cleared even when the size is still zero; the next size change sets it again through
    // UpdateCamera.
    needUpdateCameraCrop = false;
    if (w <= 0.0f || h <= 0.0f) return;
    // The engine's viewport is a fraction of the screen, counted from the bottom left.
    const float x = static_cast<float>(_screenCropLeft), y = static_cast<float>(_screenCropBottom);
    const float cw = w - static_cast<float>(_screenCropLeft + _screenCropRight);
    const float ch = h - static_cast<float>(_screenCropTop + _screenCropBottom);
    // On a 1000 x 500 screen with insets of 100 left, 100 right and 50 bottom, this gives (0.1,
    // 0.1, 0.8, 0.9).
    camera->engineCamera()->viewport = core::Vec4(x / w, y / h, cw / w, ch / h);
}

void GUI::UpdateFocus() {
    UI::Element* holder = focusElement_.Get();
    // Tab moves focus only inside a tab group; elsewhere it is an ordinary key.
    if (GuiFrame::Current().tabWentDown && holder &&
        holder->GetParent([](UI::Element& e) { return e.CheckAttribute("_tabGroup"); }))
        TabGroup::FocusOnNextTabElement(*holder);
    // Read again because Tab may have moved the focus, and this frame's input belongs to the new
    // holder.
    holder = focusElement_.Get();
    if (!holder || !focus_) return;
    // A hidden or removed element gives up focus here, before it can receive input.
    if (!holder->realVisible() || holder->IsRemoved()) {
        SetFocus(nullptr);
        return;
    }
    focus_->UpdateInput();
    if (!GuiFrame::Current().text.empty()) focus_->InsertString(GuiFrame::Current().text);
}

void GUI::TryBuild() { LayoutPass::TryBuild(*root_, *root3d_, _currentEvent); }

void GUI::Update() {
    // A handler may drop the last outside reference to this GUI; this one keeps it alive to the
    // end of the frame.
    core::Ref<GUI> keep(this);
    maxDeep = 0;
    topElement_.Reset();
    RenderPools::UpdateCash();
    UpdateCamera();
    if (needUpdateCameraCrop) UpdateCameraCrop();
    // Touches are tested against positions, so pending layout has to be finished first.
    TryBuild();
    PrepireTouches();
    ProcessTouches();
    ProcessWheel();
    UpdateFocus();
    // Lays out what the touch, wheel and focus handlers changed before the elements update.
    TryBuild();
    const float dt = GuiFrame::Current().deltaSeconds;
    // Held locally because an element's update may push or pop a root, which changes root_ in
    // mid-call.
    core::Ref<Rect> root = root_;
    core::Ref<UI::Element> root3d = root3d_;
    root->Update(dt);
    root3d->Update(dt);
    CustomUpdate();
    RunShownWork();
    // Settles what the updates and the shown work changed, so drawing starts from a finished
    // layout.
    TryBuild();
}

} // namespace Nimbra::UI
