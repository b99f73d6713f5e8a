/*
 * Covers the screen while a level loads, with either a rendered scene or a flat picture with a
 * pulsing radar behind changing advice lines. SetUp tries the scene first and falls back to the
 * flat look if it cannot be made. A download bar is added when ShowDownload is first called.
 * TryRemove closes the window, but not before a minimum time on screen has passed, and then runs
 * the caller's callback. The advice order is shared by all holders, so a later window continues
 * where the last one stopped.
 */
#include "presentation/kit/windows/LoaderWindow.h"

#include "core/Deferred.h"
#include "core/Statics.h"
#include "core/math/Random.h"
#include "domain/progress/hangar/Hangar.h"
#include "domain/progress/root/Game.h"
#include "domain/progress/root/GameProgress.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "framework/FApplication.h"
#include "framework/common/Timer.h"
#include "framework/common/Utillities.h"
#include "framework/localization/Localization.h"
#include "presentation/kit/params/UIParams.h"
#include "presentation/kit/scene/ScopeBackground.h"
#include "presentation/scopes/RenderScopeTools.h"
#include "ui/animation/KeyFrames.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/Panel.h"
#include "ui/drawables/ScreenSized.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <vector>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {

constexpr float kAdviceFadeSeconds = 0.1f;
constexpr float kPulsePerSecond = 3.0f;
// Opacity swings between 0.85 - 0.15 = 0.70 and 0.85 + 0.15 = 1.00; at 3 radians a second one
// swing takes about 2.1 s.
constexpr float kPulseBase = 0.85f;
constexpr float kPulseDepth = 0.15f;
constexpr core::Vec4 kGroundTop{0.086f, 0.227f, 0.353f, 1.0f};
constexpr core::Vec4 kGroundBottom{0.0f, 0.106f, 0.161f, 1.0f};
// The download's bar: a pale-gold heading and figure, a steel-blue groove, a gold fill.
constexpr core::Vec4 kDownloadText{0.890f, 0.812f, 0.592f, 1.0f};
constexpr core::Vec4 kDownloadFill{0.890f, 0.812f, 0.592f, 1.0f};
constexpr float kBarHeight = 52.0f;
// Half of the bar's height of 52, so each end has room for a half circle.
constexpr float kBarCap = 26.0f;
constexpr float kBarTexelCap = 12.0f;
constexpr double kBytesInMegabyte = 1048576.0;

double LocalNow() { return Nimbra::FApplication::Time().LocalAccuraccyTime(); }

// The optional tells "not built yet" from a built queue; the reset hook empties it, and the next
// use shuffles anew.
std::optional<std::deque<std::string>>& Advices() {
    static std::optional<std::deque<std::string>> advices;
    return advices;
}
const core::ResetHook kReset([] { Advices().reset(); });

// Draws keys at random and removes each one drawn, so every advice appears once before any comes
// again.
std::deque<std::string>& Queue() {
    if (!Advices()) {
        std::vector<std::string> keys;
        for (int i = 1; i <= AdviceHolder::kAdviceCount; ++i)
            keys.push_back("advice." + std::to_string(i));
        std::deque<std::string> queue;
        while (!keys.empty()) {
            // The upper bound must be exclusive: with 3 keys left, the index has to be 0, 1 or 2.
            const int index = core::SharedRandom().Range(0, static_cast<int>(keys.size()));
            queue.push_back(keys[static_cast<size_t>(index)]);
            keys.erase(keys.begin() + index);
        }
        Advices() = std::move(queue);
    }
    return *Advices();
}

} // namespace

AdviceHolder::~AdviceHolder() = default;

// Moves the front key to the back, so the shuffled order repeats endlessly and the queue never
// runs empty. Keys are stored, not texts, so the translation is looked up at the moment of
// showing.
std::string AdviceHolder::GetNextAdvice() {
    std::deque<std::string>& queue = Queue();
    std::string key = queue.front();
    queue.pop_front();
    queue.push_back(key);
    return Nimbra::Common::Localization::GetString(key);
}

void AdviceHolder::SetUp() {
    Chain::SetUp();
    Queue();
    Style("width:920;height:300;z-index:10;color:#ffffff10;").SetName("AdviceHolder");
    _next = LocalNow() + kChangeSeconds;
    label_ = UI::New<UI::Label>(UIParams::mainFont(), UI::Unit(55.0f, UI::UnitType::points),
                                UI::TextAlign::center, UI::TextVAlign::middle)
                 ->Style("width:100%;height:100%;")
                 .AppendTo(*this)
                 .Ref();
    label_->SetText(GetNextAdvice());
}

void AdviceHolder::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    // At most one change is made per frame; after a stall of several periods, the following frames
    // catch up one change each.
    if (LocalNow() < _next) return;
    // The schedule keeps its phase: a late frame does not push the next change back.
    _next += kChangeSeconds;
    // The text is swapped in the callback at the end of the fade-out, when the label is
    // transparent, so the change itself is not seen. The callback holds the label weakly, as the
    // label may be gone by then.
    label_->Animate(kAdviceFadeSeconds,
                    core::Weakly(label_.Get(), [](UI::Label& l) { l.SetText(GetNextAdvice()); }),
                    {core::Make<UI::Animations::Color>(core::Vec4(1.0f, 1.0f, 1.0f, 0.0f))});
    label_->Animate(kAdviceFadeSeconds, {core::Make<UI::Animations::Color>(core::Vec4(1.0f))});
}

DownloadProgress::~DownloadProgress() = default;

void DownloadProgress::SetUp() {
    Chain::SetUp();
    Style("width:1000;height:200;z-index:10;").SetName(kName);
    const core::Ref<UI::Font> font = UIParams::titleFont();
    // Wider than the bar: the heading keeps to one line in every language.
    title_ = UI::New<UI::Label>(font, UI::Unit(54.0f, UI::UnitType::points), UI::TextAlign::center,
                                UI::TextVAlign::middle)
                 ->Style("top:0;left:-60;width:1120;height:90;")
                 .SetName("DownloadTitle")
                 .AppendTo(*this)
                 .Ref();
    title_->SetColorFilling(kDownloadText, UI::FontColorFilling::solid);
    title_->SetText(Nimbra::Common::Localization::GetString("loader.download"));
    // Without the atlas the bar's parts are still created and placed, just without sprites, so
    // Show can use them either way.
    const bool atlas = UI::Atlas::ContainsAtlas("main");
    auto groove = UI::New<UI::StretchHorizontal>(UI::Unit(kBarCap, UI::UnitType::points));
    if (atlas) groove->SetSprite(UI::Atlas::Sprite("main", "bar_back"), UI::Unit(kBarTexelCap));
    groove_ = groove->Style(fmt::format("top:120;left:0;width:{};height:{};", kBarWidth, kBarHeight))
                  .SetName("DownloadBar")
                  .AppendTo(*this)
                  .Ref();
    auto fill = UI::New<UI::StretchHorizontal>(UI::Unit(kBarCap, UI::UnitType::points));
    if (atlas) fill->SetSprite(UI::Atlas::Sprite("main", "bar"), UI::Unit(kBarTexelCap));
    fill->SetColor(kDownloadFill);
    // The starting width is two caps, 52 points, equal to the height: the smallest size at which
    // both round ends fit.
    fill_ =
        fill->Style(fmt::format("top:120;left:0;width:{};height:{};z-index:1;", 2.0f * kBarCap, kBarHeight))
            .SetName("DownloadFill")
            .AppendTo(*this)
            .Ref();
    // Takes the space right of the bar less a gap of 20 points, and aligns right so that the
    // figure's outer edge stays put as digits are added.
    figure_ = UI::New<UI::Label>(font, UI::Unit(64.0f, UI::UnitType::points), UI::TextAlign::right,
                                 UI::TextVAlign::middle)
                  ->Style(fmt::format("top:100;right:0;width:{};height:92;", 1000.0f - kBarWidth - 20.0f))
                  .SetName("DownloadFigure")
                  .AppendTo(*this)
                  .Ref();
    figure_->SetColorFilling(kDownloadText, UI::FontColorFilling::solid);
    // Starts from the empty state: no visible fill and no figure. It must come last, since Show
    // uses both the fill and the figure.
    Show(0.0, 0.0);
}

const std::string& DownloadProgress::Figure() const { return figure_->text(); }

void DownloadProgress::Show(double loadedBytes, double totalBytes) {
    using Nimbra::Common::Localization;
    // A total of zero or less means the size is unknown; the bar then stays empty and the figure
    // counts megabytes instead.
    const bool known = totalBytes > 0.0;
    // Clamped, so a loaded count above the total still reads as 100 percent and the fill stays
    // inside the groove.
    share_ = known ? static_cast<float>(std::clamp(loadedBytes / totalBytes, 0.0, 1.0)) : 0.0f;
    // The rounded ends stay whole: the fill starts as a dot and grows from there.
    const float cap = 2.0f * kBarCap;
    // The share is spread over the width beyond the first 52 points: at 0.5 the fill is halfway
    // between 52 and kBarWidth, not half of kBarWidth.
    fill_->Width(UI::Unit(cap + share_ * (kBarWidth - cap), UI::UnitType::points));
    // At a share of 0 the fill is still 52 points wide, so it is made transparent until there is
    // something to show.
    fill_->SetOpacity(known && loadedBytes > 0.0 ? 1.0f : 0.0f);
    std::string figure;
    // Rounded down, so 99.6 percent reads as 99. With an unknown total, 1572864 bytes read as 1.5
    // megabytes, and with nothing loaded the figure stays empty.
    if (known)
        figure = Localization::GetFormatetString("loader.download.percent",
                                                 static_cast<int>(std::floor(share_ * 100.0f)));
    else if (loadedBytes > 0.0)
        figure = Localization::GetFormatetString("loader.download.megabytes",
                                                 fmt::format("{:.1f}", loadedBytes / kBytesInMegabyte));
    // Progress may be reported far more often than the figure changes; equal text is not set
    // again.
    if (figure != figure_->text()) figure_->SetText(figure);
}

LoaderWindow::~LoaderWindow() = default;

void LoaderWindow::SetUp() {
    FullScreenWindow::SetUp();
    // The base SetUp has just set its own depth, so this one must follow it to take effect.
    ZIndex(kDepth);
    titleLabel_->SetText(" ");
    _expireTime = LocalNow() + kMinimumSeconds;
    if (!CreateScope()) CreateFlatBackground();
    advice_ = UI::New<AdviceHolder>();
    advice_->Style("bottom:400;center:0;").AppendTo(*this);
}

// Every failing path returns before the window itself is altered, so the flat background can be
// built from the same starting point.
bool LoaderWindow::CreateScope() {
    using Nimbra::Common::Utillities;
    if (!Utillities::HasResources() || !Utillities::Resources().Exists<engine::Template>(kScopePath))
        return false;
    core::Ref<engine::Template> scope = Utillities::LoadResource<engine::Template>(kScopePath);
    if (!scope) return false;
    _scopeGO = engine::Instantiate(*scope);
    _scopeGO->SetName("LoaderScope");
    _scopeGO->SetLocalPosition(kScopePosition);
    // The scene is built in the home and shown on until the battle's level has loaded.
    _scopeGO->DontDestroyOnLoad();
    // The jet is exchanged before the layer is set, so that the new model is given the scene's
    // layer along with everything else.
    ShowMainJet(*_scopeGO);
    Battle::FrontEnd::RenderScopeTools::SetLayerRecursively(*_scopeGO, kScopeLayer);
    Helpers::ScopeBackground::Bind(*_scopeGO, *this);
    // The rendered picture covers the window unaltered.
    Render_Blending(UI::RMode_Blending::none);
    SetColor(core::Vec4(1.0f));
    return true;
}

// The scene's stand-in jet gives way to the jet the player flies into the mission.
void LoaderWindow::ShowMainJet(engine::SceneObject& scope) {
    using Nimbra::Common::Utillities;
    engine::SceneObject* holder = scope.FindChild(kJetHolderName);
    if (!holder || !Progress::Game::HasState()) return;
    const core::Ref<Progress::ShipSlot> slot = Progress::Game::State().Hangar().ActiveSlot().Value();
    if (!slot) return;
    const std::string path = kJetModelsFolder + slot->Ship().EntityID;
    if (!Utillities::Resources().Exists<engine::Template>(path)) return;
    core::Ref<engine::Template> jet = Utillities::LoadResource<engine::Template>(path);
    if (!jet) return;
    // Done only after the replacement has loaded, so the holder is not left empty by a missing
    // model.
    holder->DestroyChildren();
    engine::Instantiate(*jet, holder);
}

void LoaderWindow::CreateFlatBackground() {
    // If the picture is missing too, a vertical gradient takes its place.
    if (auto texture = Nimbra::UI::LoadScreenPicture("ui/menu.back")) {
        SetTexture(texture);
        SetColor(core::Vec4(1.0f));
    } else {
        SetColor(core::Vec4(1.0f));
        VerticalGradient(kGroundTop, kGroundBottom);
    }
    const UI::Atlas& main = UI::Atlas::Get("main");
    // Made for the flat look alone, so radar_ stays null over a rendered scene and Update tests
    // for that.
    radar_ = UI::New<UI::TexturedRect>()
                 ->SetSprite(main["loader.radar"])
                 .Style("center:0;middle:-150;z-index:5;")
                 .SetName("radar")
                 .AppendTo(*this)
                 .Ref();
}

void LoaderWindow::ShowDownload(double loadedBytes, double totalBytes) {
    // Created at the first report, so a load without a download shows no bar; later reports update
    // the same one.
    if (!download_) {
        download_ = UI::New<DownloadProgress>();
        download_->Style("bottom:760;center:0;").AppendTo(*this);
    }
    download_->Show(loadedBytes, totalBytes);
}

// The scene is exempt from destruction on level change, so it has to be destroyed here or it would
// outlive the window.
void LoaderWindow::OnRemove() {
    FullScreenWindow::OnRemove();
    // A scene already gone with the application's end or a reset is left be.
    if (_scopeGO && _scopeGO->IsAlive()) engine::Destroy(*_scopeGO);
    _scopeGO.Reset();
}

void LoaderWindow::Update(float deltaSeconds) {
    FullScreenWindow::Update(deltaSeconds);
    // The radar breathes while the level loads.
    pulse_ += deltaSeconds * kPulsePerSecond;
    if (radar_) radar_->SetOpacity(kPulseBase + kPulseDepth * std::sin(pulse_));
}

// The window is removed before the callback runs, so the callback does not find it still open. An
// empty callback is allowed.
void LoaderWindow::RemoveNow(const std::function<void()>& onRemoved) {
    Remove();
    if (onRemoved) onRemoved();
}

void LoaderWindow::TryRemove(std::function<void()> onRemoved) {
    // One clock reading serves both the test and the remaining time, so the timer is never given a
    // negative delay.
    const double now = LocalNow();
    // Once the minimum time is over, the callback runs inside this call; before that it runs later
    // from the timer. Callers must cope with both.
    if (now >= _expireTime) {
        RemoveNow(onRemoved);
        return;
    }
    // The callback must run even when no one holds the window any more.
    Nimbra::Common::Timer::Create(static_cast<float>(_expireTime - now),
                                  core::Keep(this, [onRemoved = std::move(onRemoved)](
                                                       LoaderWindow& self) { self.RemoveNow(onRemoved); }),
                                  kRemoveTimerName);
}

} // namespace Tarvok::GUI::Components
