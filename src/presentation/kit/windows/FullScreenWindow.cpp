/*
 * Builds a full-screen layer under the root: a back colour, a replaceable background with a title
 * and, if escape is allowed, a line and a back button. The back button and the environment's
 * escape action both lead to Remove, and OnRemove then withdraws the escape action. SetUp records
 * the environment and the id that this needs.
 */
#include "presentation/kit/windows/FullScreenWindow.h"

#include "core/Deferred.h"
#include "engine/render/Texture.h"
#include "framework/FApplication.h"
#include "framework/environments/Environment.h"
#include "presentation/kit/buttons/BottomButtons.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/ScreenSized.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
constexpr const char* kMainAtlas = "main";
constexpr float kTopGlowOpacity = 0.1f;
constexpr float kBottomGlowOpacity = 0.12f;
} // namespace

FullScreenWindow::FullScreenWindow(bool allowEscape)
    : _allowEscape(allowEscape) {}

FullScreenWindow::~FullScreenWindow() = default;

void FullScreenWindow::SetUp() {
    QuadApi::SetUp();
    SetColor(kBackColor);
    ZIndex(kDepth);
    Style("width:100%;height:100%;").SetName("FullScreenWindow").AppendToRoot();
    CreateBackground();
    // Without escape none of this is created, so backButton() returns null and OnRemove finds no
    // owner to notify.
    if (_allowEscape) {
        bottomLine_ = UI::New<UI::TexturedRect>()
                          ->SetSprite(UI::Atlas::Sprite(kMainAtlas, "window.h.line"))
                          .Style("center:0;bottom:350;width:1170;height:10;")
                          .SetName("bottomLine")
                          .AppendTo(*this)
                          .Ref();
        backButton_ = UI::New<BottomBackButton>();
        backButton_->Style("left:-21;bottom:125;z-index:10;").AppendTo(*this);
        // The button is a child of the window, so its action holds the window weakly; a strong
        // reference would form a cycle.
        backButton_->SetAction(core::Weakly(this, [](FullScreenWindow& self) { self.Close(); }));
        if (Nimbra::FApplication::HasEnvironments()) {
            if (auto* env = Nimbra::FApplication::Environments().Current()) {
                // Owner and id are kept as a pair, because the id is used with the environment
                // that issued it and another one may be current by the time of removal.
                escapeOwner_ = env;
                escapeId_ = env->PushEscapeAction([weak = core::Weak<FullScreenWindow>(this)] {
                    if (FullScreenWindow* self = weak.Get()) self->Remove();
                    // Our removal takes the entry out itself.
                    return false;
                });
            }
        }
    }
    // SetUp runs after construction, so this virtual call reaches the derived window's name; an
    // empty name queues nothing.
    if (!WindowsName().empty() && Nimbra::FApplication::HasEnvironments()) {
        // Keep holds the window until the queued call has run, so the pointer passed on is still
        // valid if the window is removed in the meantime.
        Nimbra::FApplication::AfterUpdate().Add(
            core::Keep(this,
                       [](FullScreenWindow& self) {
                           Nimbra::Statistic::NavigationEvents::NavigatedToWindow(&self);
                       }),
            "windowSendNavigation");
    }
}

// Each glow is four times the window's width and pushed half a window height past its edge, so its
// middle lies on or near the edge and just the inner part shows. An override must still create
// titleLabel_ if titleLabel() is to be used.
void FullScreenWindow::CreateBackground() {
    const UI::AtlasSprite glow = UI::Atlas::Sprite(kMainAtlas, "slot.back.glow");
    topGlow_ = UI::New<UI::TexturedRect>()
                   ->SetSprite(glow)
                   .Style("width:400%;height:100%;center:0;top:-50%;")
                   .SetColor(core::Vec4(1.0f, 1.0f, 1.0f, kTopGlowOpacity))
                   .SetName("topGlow")
                   .AppendTo(*this)
                   .Ref();
    bottomGlow_ = UI::New<UI::TexturedRect>()
                      ->SetSprite(glow)
                      .Style("width:400%;height:98%;center:0;bottom:-50%;")
                      .SetColor(core::Vec4(1.0f, 1.0f, 1.0f, kBottomGlowOpacity))
                      .SetName("bottomGlow")
                      .AppendTo(*this)
                      .Ref();
    titleLabel_ = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(kTitleSizePoints, UI::UnitType::points),
                                     UI::TextAlign::center, UI::TextVAlign::top)
                      ->Style("width:100%;top:257;center:0;z-index:40;")
                      .SetName("titleLabel")
                      .AppendTo(*this)
                      .Ref();
}

// White replaces the dark back colour so that the picture is not tinted by it. If the picture
// cannot be loaded, the colour still changes and the glows still go.
void FullScreenWindow::SetNewStyle() {
    if (auto texture = Nimbra::UI::LoadScreenPicture("ui/menu.back")) SetTexture(texture);
    SetColor(core::Vec4(1.0f));
    // A derived CreateBackground may have made no glows, hence the tests.
    if (topGlow_) topGlow_->Hide();
    if (bottomGlow_) bottomGlow_->Hide();
}

void FullScreenWindow::OnRemove() {
    QuadApi::OnRemove();
    // The weak owner is null when no action was pushed or when the environment has gone first.
    if (auto* env = escapeOwner_.Get()) env->RemoveEscapeAction(escapeId_);
    escapeOwner_ = core::Weak<Nimbra::Environments::Environment>();
}

} // namespace Tarvok::GUI::Components
