/*
 * Spreads texture loading over frames. SetUp puts each new texture in the loader's queue, and a
 * pass on the application's after-update queue loads the oldest entries, each publishing Ready or
 * Broken through its state. Widgets bound to that state take the picture when it is Ready. The
 * loader also keeps the textures made by For, with strong references that last until a reset.
 */
#include "gui/kit/pictures/LazyTexture.h"

#include "core/Statics.h"
#include "engine/render/Texture.h"
#include "framework/FApplication.h"
#include "framework/common/Utillities.h"
#include "gui/kit/params/Bindings.h"
#include "ui/drawables/TexturedRect.h"

#include <deque>
#include <map>
#include <utility>

namespace Tarvok::Common {

namespace UI = Nimbra::UI;

struct LazyLoader {
    // The queue owns its entries until they load: a texture made and dropped at once
    // still loads, as its maker's next call expects.
    std::deque<core::Ref<LazyTexture>> queue;
    // True while a pass is waiting to run, so many textures made in one frame add only one pass.
    bool scheduled = false;
    std::map<std::pair<std::string, float>, core::Ref<LazyTexture>> shared;

    static LazyLoader& Get() {
        static LazyLoader loader;
        return loader;
    }
    void Schedule() {
        // Without environments the entries just stay queued; the next texture set up once there
        // are some schedules the pass for all of them.
        if (scheduled || !Nimbra::FApplication::HasEnvironments()) return;
        scheduled = true;
        Nimbra::FApplication::AfterUpdate().Add([] { Get().Pass(); }, LazyTexture::kPassName);
    }
    void Pass() {
        // Cleared first, or the Schedule call at the end of this pass would return without adding
        // the next one.
        scheduled = false;
        // A destructor does the rescheduling so that it happens even if a Load throws. With 12
        // textures queued, passes load 5, 5 and 2, and the third schedules nothing.
        struct Reschedule {
            LazyLoader& loader;
            ~Reschedule() {
                if (!loader.queue.empty()) loader.Schedule();
            }
        } reschedule{*this};
        for (int loaded = 0; loaded < LazyTexture::kLoadsPerFrame && !queue.empty(); ++loaded) {
            // Taken off the queue before loading, because handlers run by Load may make new
            // textures and so append to it. The local reference keeps this one alive meanwhile.
            core::Ref<LazyTexture> next = std::move(queue.front());
            queue.pop_front();
            next->Load();
        }
    }
};

namespace {
// A pass still waiting after a reset finds an empty queue and loads nothing.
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
    loader.queue.emplace_back(this);
    loader.Schedule();
}

core::Ref<LazyTexture> LazyTexture::For(const std::string& path, float scale) {
    auto& shared = LazyLoader::Get().shared;
    // The scale is part of the key, so one path at scales 1 and 0.5 gives two textures that load
    // separately. A texture that ended Broken is handed out again, not retried.
    auto key = std::make_pair(path, scale);
    auto it = shared.find(key);
    if (it != shared.end()) return it->second;
    auto texture = core::Make<LazyTexture>(path, scale);
    shared.emplace(std::move(key), texture);
    return texture;
}

int LazyTexture::QueuedCount() { return static_cast<int>(LazyLoader::Get().queue.size()); }

void LazyTexture::Load() {
    // The texture is stored before the state changes, because handlers read it as soon as they see
    // Ready. An empty path skips the load and so ends Broken.
    if (isSet()) texture_ = Nimbra::Common::Utillities::LoadResource<engine::Texture>(path_);
    setState_(texture_ ? LazyTextureState::Ready : LazyTextureState::Broken);
}

void LazyTexture::SimpleBindTo(UI::TexturedRect& target, float scale) {
    core::Weak<UI::TexturedRect> weakTarget(&target);
    // The handler lives in the texture's own state, so holding the texture strongly
    // from it would keep both alive for good.
    GUI::BindWhileAlive(target, *state_,
                        [weakTarget, weakSelf = core::Weak<LazyTexture>(this), scale](LazyTextureState s) {
                            UI::TexturedRect* t = weakTarget.Get();
                            LazyTexture* self = weakSelf.Get();
                            // Any state but Ready leaves the target as it was, with its own
                            // texture and size.
                            if (!t || !self || s != LazyTextureState::Ready || !self->texture_) return;
                            t->SetTexture(self->texture_);
                            // For a picture 128 pixels wide, a texture scale of 0.5 and a bind
                            // scale of 1.5 give k = 0.75 and a width of 96.
                            const float k = self->scale_ * scale;
                            t->Width(static_cast<float>(self->texture_->Width()) * k);
                            t->Height(static_cast<float>(self->texture_->Height()) * k);
                        });
}

} // namespace Tarvok::Common
