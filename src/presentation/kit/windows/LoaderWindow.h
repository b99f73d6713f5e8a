#pragma once
// The loading screen between a mission's start and the running battle: a small 3-D
// scene of a jet turning over the deck, rendered into the window, with a rotating line
// of advice. It stays up at least five seconds; TryRemove waits out the rest. Without
// the packaged scene it shows the hangar background and a breathing radar. While the
// battle waits for content still on its way, a bar above the advice shows how far the
// download has come.
#include "engine/scene/SceneObject.h"
#include "presentation/kit/windows/FullScreenWindow.h"
#include "ui/text/label/Label.h"

#include <functional>
#include <string>

namespace Tarvok::GUI::Components {

// A line of advice that changes every six seconds, in an order shuffled once a run
// and continued by the next loading screen.
class AdviceHolder : public Nimbra::UI::Chain<AdviceHolder, Nimbra::UI::Rect> {
public:
    static constexpr int kAdviceCount = 6;
    static constexpr double kChangeSeconds = 6.0;

    ~AdviceHolder() override;
    static std::string GetNextAdvice();
    Nimbra::UI::Label& label() const { return *label_; }

    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;

private:
    double _next = 0.0;
    core::Ref<Nimbra::UI::Label> label_;
};

// The bar of a download the battle waits for: a heading, a bar that fills as bytes
// come and the share come beside it (or the amount, while the total is not known).
class DownloadProgress : public Nimbra::UI::Chain<DownloadProgress, Nimbra::UI::Rect> {
public:
    static constexpr const char* kName = "DownloadProgress";
    static constexpr float kBarWidth = 760.0f;

    ~DownloadProgress() override;
    void Show(double loadedBytes, double totalBytes);
    // The share the bar shows, 0 to 1.
    float Share() const { return share_; }
    const std::string& Figure() const;
    Nimbra::UI::Element& groove() const { return *groove_; }
    Nimbra::UI::Element& fill() const { return *fill_; }

protected:
    void SetUp() override;

private:
    float share_ = 0.0f;
    core::Ref<Nimbra::UI::Label> title_;
    core::Ref<Nimbra::UI::Label> figure_;
    core::Ref<Nimbra::UI::Element> groove_;
    core::Ref<Nimbra::UI::Element> fill_;
};

class LoaderWindow : public FullScreenWindow {
public:
    static constexpr int kDepth = 700;
    static constexpr double kMinimumSeconds = 5.0;
    static constexpr const char* kRemoveTimerName = "loaderRemoveTimer";
    static constexpr const char* kScopePath = "RenderScopes/Loader/LoaderScope";
    // Apart from every other scene: its own place and render layer.
    static constexpr core::Vec3 kScopePosition{100.0f, 250.0f, 0.0f};
    static constexpr int kScopeLayer = 18;
    // The scene's jet sits under this child; the jets' models are templates of their own.
    static constexpr const char* kJetHolderName = "ModelHolder";
    static constexpr const char* kJetModelsFolder = "Prefabs/PlanesModels/";

    LoaderWindow()
        : FullScreenWindow(false) {}
    ~LoaderWindow() override;

    std::string WindowsName() const override { return {}; }
    // Removes the window once it has been up five seconds, then runs the callback.
    void TryRemove(std::function<void()> onRemoved = nullptr);

    AdviceHolder& advice() const { return *advice_; }
    // Shows (from the first call on) how far the download the battle waits for has
    // come; a total of 0 means it is not known yet.
    void ShowDownload(double loadedBytes, double totalBytes);
    // The download's bar, or null while none is shown.
    DownloadProgress* download() const { return download_.Get(); }
    engine::SceneObject* scope() const { return _scopeGO.Get(); }
    void Update(float deltaSeconds) override;

protected:
    void SetUp() override;
    void OnRemove() override;

private:
    bool CreateScope();
    void ShowMainJet(engine::SceneObject& scope);
    void CreateFlatBackground();
    void RemoveNow(const std::function<void()>& onRemoved);

    double _expireTime = 0.0;
    core::Ref<engine::SceneObject> _scopeGO;
    core::Ref<Nimbra::UI::TexturedRect> radar_;
    float pulse_ = 0.0f;
    core::Ref<AdviceHolder> advice_;
    core::Ref<DownloadProgress> download_;
};

} // namespace Tarvok::GUI::Components
