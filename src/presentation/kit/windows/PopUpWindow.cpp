/*
 * Puts a pop-up on the root element, remembers it as the current one and, if asked, builds its
 * frame. SetUp does this in order: it registers the instance, lays the backdrop, creates the
 * components and then ties the back key to the close button's action. Closing by button or key
 * goes through ButtonCloseAction, which raises CustomCloseAction and then calls the virtual Close;
 * CloseAll calls Close directly. The static functions share one weak reference, so they must cope
 * with a pop-up that is gone or already removed.
 */
#include "presentation/kit/windows/PopUpWindow.h"

#include "core/Deferred.h"
#include "core/Statics.h"
#include "framework/FApplication.h"
#include "framework/develop/DevTools.h"
#include "framework/environments/Environment.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/buttons/ButtonStyles.h"
#include "presentation/kit/buttons/SpriteButton.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <array>
#include <exception>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {

constexpr const char* kHomeAtlas = "home";
constexpr float kWindowBorderPoints = 104.0f;
constexpr float kCanvasBorderPoints = 92.0f;
constexpr float kLineCapPoints = 18.0f;
constexpr float kTitleWidthShare = 0.65f;
constexpr float kGradientOpacity = 0.08f;

// Holds the pop-up set up last, weakly, so being current does not keep it alive. It may therefore
// be empty, or point to a pop-up that is removed but not yet destroyed.
core::Weak<PopUpWindow>& Instance() {
    static core::Weak<PopUpWindow> instance;
    return instance;
}
// Empties the shared reference on a reset, so that a pop-up from before it is not taken for the
// current one.
const core::ResetHook kReset([] { Instance() = core::Weak<PopUpWindow>(); });

UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

} // namespace

PopUpWindow::PopUpWindow(int widthPoints, int heightPoints, bool createBase)
    : _windowWidth(widthPoints)
    , _windowHeight(heightPoints)
    , createBase_(createBase) {}

PopUpWindow::~PopUpWindow() = default;

void PopUpWindow::SetUp() {
    QuadApi::SetUp();
    // A newer pop-up replaces the older one here even if that one is still up; from then on
    // isSafeToOpen and CloseAll see only the newer.
    Instance() = core::Weak<PopUpWindow>(this);
    Style("width:100%;height:100%;").SetName("PopUpWindow").AppendToRoot();
    SetColor(core::Vec4(0.0f, 0.0f, 0.0f, kBackdropOpacity));
    ZIndex(kDepth);
    // Without the base, the title, window, canvas and close button stay null. That is why the
    // title setters test for null, and callers of the accessors must do the same.
    if (createBase_) CreateComponents();
    // The back key does what the close button does, cancel action included; a pop-up
    // without a frame has no close button and leaves the key to what lies below.
    if (closeButton_ && Nimbra::FApplication::HasEnvironments()) {
        if (auto* env = Nimbra::FApplication::Environments().Current()) {
            // The environment is remembered because another may be current by the time the pop-up
            // is removed, and the entry has to be taken from the one that received it.
            escapeOwner_ = env;
            // The entry holds the pop-up weakly and checks it again when the key is pressed, so it
            // does nothing for one that is destroyed or removed.
            escapeId_ = env->PushEscapeAction([weak = core::Weak<PopUpWindow>(this)] {
                PopUpWindow* self = weak.Get();
                if (self && !self->IsRemoved()) self->ButtonCloseAction();
                // Our removal takes the entry out itself.
                return false;
            });
        }
    }
}

void PopUpWindow::OnRemove() {
    QuadApi::OnRemove();
    // The owner is empty if no entry was pushed or the environment is gone; then there is nothing
    // to take out.
    if (auto* env = escapeOwner_.Get()) env->RemoveEscapeAction(escapeId_);
    escapeOwner_ = core::Weak<Nimbra::Environments::Environment>();
}

void PopUpWindow::CreateComponents() {
    const float w = static_cast<float>(_windowWidth), h = static_cast<float>(_windowHeight);
    const UI::Atlas& home = UI::Atlas::Get(kHomeAtlas);
    window_ = UI::New<UI::Panel>(Points(kWindowBorderPoints))
                  ->SetSprite(home["window.popup.back"], UI::Unit(kWindowBorderPoints))
                  .Style("middle:-180;center:0;")
                  .Width(w)
                  .Height(h)
                  .SetName("window")
                  .AppendTo(*this)
                  .Ref();
    auto& holder = UI::New<UI::Rect>()
                       ->Style("top:0;center:0;width:100%;height:170;")
                       .SetName("TitleHolder")
                       .AppendTo(*window_);
    title_ = UI::New<UI::Label>(UIParams::mainFont(), Points(kTitleSizePoints), UI::TextAlign::center,
                                UI::TextVAlign::middle)
                 ->Style("middle:0;center:0;")
                 .SetName("title")
                 .AppendTo(holder)
                 .Ref();
    title_->SetMultyline(false).SetAutosize(true, false);
    SetTitleSize(kTitleSizePoints);

    // The canvas is inset from the frame. For a frame of 1050 by 760 it is 946 wide and 526 high;
    // starting at 168 it ends at 694, which leaves 66 below it.
    canvas_ = UI::New<UI::Panel>(Points(kCanvasBorderPoints))
                  ->SetSprite(home["window.popup.canvas"], UI::Unit(kCanvasBorderPoints))
                  .Style("top:168;center:0;")
                  .Width(w - 104.0f)
                  .Height(h - 234.0f)
                  .SetName("canvas")
                  .AppendTo(*window_)
                  .Ref();
    auto line = [&](const char* name, const char* style) {
        auto& l = UI::New<UI::StretchHorizontal>(Points(kLineCapPoints))
                      ->SetSprite(home["window.popup.canvas.line"], UI::Unit(kLineCapPoints))
                      .Style(style)
                      .Width(w - 81.0f)
                      .SetName(name)
                      .AppendTo(*canvas_);
        l.SetOuter(*window_);
        l.IgnoreEvents(true);
        return l.Ref();
    };
    // At z-index 10 the lines lie above the shading, which has 9.
    topCanvasLine = line("_topCanvasLine", "width:100%;top:-7;center:1;z-index:10;");
    bottomCanvasLine = line("_bottomCanvasLine", "width:100%;bottom:-7;center:1;z-index:10;");
    // The lines and the shading are only looks: touches go through them to the content,
    // which the shading covers but for a strip in the middle.
    const core::Vec4 lit(1.0f, 1.0f, 1.0f, kGradientOpacity), clear(1.0f, 1.0f, 1.0f, 0.0f);
    canvasGradientTop = UI::New<UI::TexturedRect>()
                            ->Style("top:0;center:0;width:100%;height:45%;z-index:9;")
                            .SetName("_canvasGradientTop")
                            .VerticalGradient(lit, clear)
                            .AppendTo(*canvas_)
                            .Ref();
    canvasGradientBottom = UI::New<UI::TexturedRect>()
                               ->Style("bottom:0;center:0;width:100%;height:45%;z-index:9;")
                               .SetName("_canvasGradientBottom")
                               .VerticalGradient(clear, lit)
                               .AppendTo(*canvas_)
                               .Ref();
    canvasGradientTop->IgnoreEvents(true);
    canvasGradientBottom->IgnoreEvents(true);

    closeButton_ = UI::New<SpriteButton>(ButtonStyles::CloseButton, HoveringType::SizeAndStyle, 1.0f)
                       ->Style("top:40;right:42;")
                       .SetName("closeButton")
                       .AppendTo(*window_)
                       .Ref();
    closeButton_->SetAction(core::Weakly(this, [](PopUpWindow& self) { self.ButtonCloseAction(); }), true);
    // This corner area, bound to the button below, takes touches for it, so the place to tap is
    // set apart from the button's own style.
    auto& adapter = UI::New<UI::Rect>()
                        ->Style("width:220;height:200;top:0;right:0;z-index:10;")
                        .SetName("closeButton_eventAdapter")
                        .AppendTo(*window_);
    closeButton_->BindEventAdapter(adapter);
    closeButton_->Appear();
}

bool PopUpWindow::isSafeToOpen() {
    PopUpWindow* current = Instance().Get();
    return !current || current->IsRemoved();
}

// Does not test IsRemoved, so the result can be a pop-up that is already removed, as well as null.
PopUpWindow* PopUpWindow::Current() { return Instance().Get(); }

void PopUpWindow::CloseAll() {
    PopUpWindow* current = Instance().Get();
    if (!current || current->IsRemoved()) return;
    // The shared reference is weak, so this strong one keeps the object alive until Close has
    // returned.
    core::Ref<PopUpWindow> keep(current);
    current->Close();
    Instance() = core::Weak<PopUpWindow>();
}

// Looks the ID up in the string tables and puts the coloured block before the result. Does nothing
// on a pop-up without a frame.
void PopUpWindow::SetTitle(const std::string& labelID) {
    if (!title_) return;
    title_->SetText(std::string(kBlockPrefix) + Nimbra::Common::Localization::GetString(labelID));
}

void PopUpWindow::SetTitleSize(float points) {
    if (!title_) return;
    // SetUp has already sized the title once and derived windows may do so again, so what is
    // registered on it for this window is removed before this is passed on anew.
    title_->OnClick_Remove(this);
    title_->SetFontSize(Points(points));
    // The title may take 65% of the frame's width: 682.5 for a frame of 1050.
    LabelExtention::AutoRecalcSizeByWidth(*title_, static_cast<float>(_windowWidth) * kTitleWidthShare,
                                          points, nullptr, this);
}

void PopUpWindow::ButtonCloseAction() {
    // The back key and the close button may both reach a closing pop-up: cancel once.
    if (IsRemoved()) return;
    if (!CustomCloseAction.Empty()) {
        // A handler that throws a standard exception is reported and the pop-up still closes;
        // otherwise the player would be left behind the backdrop.
        try {
            CustomCloseAction.Raise();
        } catch (const std::exception& e) {
            Nimbra::Develop::DevTools::Report(kCloseErrorHeader, std::string("Reason : ") + e.what(),
                                              Nimbra::Develop::ReportLevel::error, "Common");
        }
    }
    // Virtual, so a derived window's own closing steps run here too.
    Close();
}

void PopUpWindow::Close() { Remove(); }

} // namespace Tarvok::GUI::Components
