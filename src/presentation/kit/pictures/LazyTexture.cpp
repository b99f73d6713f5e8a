#include "presentation/kit/pictures/LazyTexture.h"

#include "core/Deferred.h"
#include "core/Statics.h"
#include "engine/platform/LaterContent.h"
#include "engine/render/Texture.h"
#include "framework/FApplication.h"
#include "framework/common/Utillities.h"
#include "presentation/kit/params/Bindings.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/WhenShown.h"

#include <deque>
#include <map>
#include <utility>

namespace Tarvok::Common {

namespace UI = Nimbra::UI;

struct LazyLoader {
    // The queue owns its entries until they load: a texture made and dropped at once
    // still loads, as its maker's next call expects.
    std::deque<core::Ref<LazyTexture>> s_queue;
    bool s_scheduled = false;
    std::map<std::pair<std::string, float>, core::Ref<LazyTexture>> shared;

    static LazyLoader& Get() {
        static LazyLoader loader;
        return loader;
    }
    void Schedule() {
        if (s_scheduled || !Nimbra::FApplication::HasEnvironments()) return;
        s_scheduled = true;
        Nimbra::FApplication::AfterUpdate().Add([] { Get().Pass(); }, LazyTexture::kPassName);
    }
    void Pass() {
        s_scheduled = false;
        struct Reschedule {
            LazyLoader& loader;
            ~Reschedule() {
                if (!loader.s_queue.empty()) loader.Schedule();
            }
        } reschedule{*this};
        for (int loaded = 0; loaded < LazyTexture::kLoadsPerFrame && !s_queue.empty();) {
            core::Ref<LazyTexture> next = std::move(s_queue.front());
            s_queue.pop_front();
            if (next->setAside_ || next->state() != LazyTextureState::Loading) continue;
            next->Load();
            ++loaded;
        }
    }
};

namespace {
const core::ResetHook kReset([] { LazyLoader::Get() = LazyLoader(); });
}

LazyTexture::LazyTexture(std::string path, float scale)
    : path_(std::move(path))
    , scale_(scale) {}

LazyTexture::~LazyTexture() = default;

void LazyTexture::SetUp() {
    state_ = core::Make<Nimbra::Common::ObservableValuePrivate<LazyTextureState>>(
        "Lazy", LazyTextureState::Loading, setState_);
    LazyLoader& loader = LazyLoader::Get();
    loader.s_queue.emplace_back(this);
    loader.Schedule();
}

core::Ref<LazyTexture> LazyTexture::For(const std::string& path, float scale) {
    auto& shared = LazyLoader::Get().shared;
    auto key = std::make_pair(path, scale);
    auto it = shared.find(key);
    if (it != shared.end()) return it->second;
    auto texture = core::Make<LazyTexture>(path, scale);
    shared.emplace(std::move(key), texture);
    return texture;
}

int LazyTexture::QueuedCount() { return static_cast<int>(LazyLoader::Get().s_queue.size()); }

void LazyTexture::Load() {
    setAside_ = false;
    if (state() != LazyTextureState::Loading) return;
    if (isSet() && engine::LaterContentArriving() && Nimbra::Common::Utillities::HasResources() &&
        !Nimbra::Common::Utillities::Resources().Exists<engine::Texture>(path_)) {
        // The picture comes with the content that follows the first download: it is
        // looked for again on the next pass.
        LazyLoader& loader = LazyLoader::Get();
        loader.s_queue.emplace_back(this);
        loader.Schedule();
        return;
    }
    if (isSet()) texture_ = Nimbra::Common::Utillities::LoadResource<engine::Texture>(path_);
    setState_(texture_ ? LazyTextureState::Ready : LazyTextureState::Broken);
}

Nimbra::Common::IObservableValueProvider<LazyTextureState>& LazyTexture::State() {
    wanted_ = true;
    if (setAside_) {
        setAside_ = false;
        LazyLoader& loader = LazyLoader::Get();
        loader.s_queue.emplace_back(this);
        loader.Schedule();
    }
    return *state_;
}

Nimbra::Common::IObservableValueProvider<LazyTextureState>& LazyTexture::StateFor(UI::Element& target) {
    WaitFor(target);
    return *state_;
}

void LazyTexture::WaitFor(UI::Element& target) {
    if (state() != LazyTextureState::Loading || wanted_) return;
    if (UI::OnScreen(target)) {
        // Shown already: in turn as before, unless it had been set aside.
        if (setAside_) Load();
        return;
    }
    // Kept by the waiting picture, as the queue kept it: a texture made and dropped at
    // once still reaches the picture bound to it.
    setAside_ = true;
    UI::WhenFirstShown(target, core::Keep(this, [](LazyTexture& self) { self.Load(); }));
}

void LazyTexture::SimpleBindTo(UI::TexturedRect& target, float scale) {
    core::Weak<UI::TexturedRect> weakTarget(&target);
    // The handler lives in the texture's own state, so holding the texture strongly
    // from it would keep both alive for good.
    GUI::BindWhileAlive(target, *state_,
                        [weakTarget, weakSelf = core::Weak<LazyTexture>(this), scale](LazyTextureState s) {
                            UI::TexturedRect* t = weakTarget.Get();
                            LazyTexture* self = weakSelf.Get();
                            if (!t || !self || s != LazyTextureState::Ready || !self->texture_) return;
                            t->SetTexture(self->texture_);
                            const float k = self->scale_ * scale;
                            t->Width(static_cast<float>(self->texture_->Width()) * k);
                            t->Height(static_cast<float>(self->texture_->Height()) * k);
                        });
    WaitFor(target);
}

} // namespace Tarvok::Common
