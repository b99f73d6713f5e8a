/*
 * Plays sprite sheets by giving each animated shot its own copy of its quad and rewriting that
 * copy's texture coordinates. The first StartAction runs Prepare, which finds the sheet's
 * rectangle, sets the shared material, swaps the mesh and settles frame count and timing; every
 * StartAction then picks a start time. From there Advance turns time into a frame index and
 * ShowFrame writes it to the mesh. OnDestroy hands the copy back to ClonedMeshManager, whose
 * file-wide map, keyed by source mesh, keeps spare and shared copies for later shots.
 */
#include "presentation/battleview/shots/SpriteShotAnimator.h"

#include "core/Log.h"
#include "core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/Renderer.h"
#include "presentation/battleview/level/BattleSound.h"
#include "ui/drawables/Atlas.h"

#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace Tarvok::Battle::FrontEnd {

namespace {
constexpr float kRestartNudgeSeconds = 0.001f;

// The free copies of one source mesh, with the texture coordinates every copy starts from.
class MeshCollection {
public:
    explicit MeshCollection(engine::Mesh& originalMesh)
        : OriginalMesh(&originalMesh)
        , OriginalUV(originalMesh.Data().uv0) {}

    // A reused copy still carries the last frame its former user drew; nothing resets it here, the
    // new animator's first ShowFrame overwrites it.
    core::Ref<engine::Mesh> GetClone() {
        if (_queue.empty()) return OriginalMesh->Clone();
        core::Ref<engine::Mesh> copy = _queue.back();
        _queue.pop_back();
        return copy;
    }
    void ReleaseMesh(engine::Mesh* mesh) { _queue.emplace_back(mesh); }
    size_t FreeCount() const { return _queue.size(); }

    core::Ref<engine::Mesh> SharedFrame(const core::Vec2& uvStart, const core::Vec2& frameSize) {
        // Exact comparison of floats is enough, because equal sheets compute their rectangle by
        // the same arithmetic.
        for (const SharedCopy& shared : _shared)
            if (shared.UvStart == uvStart && shared.FrameSize == frameSize) return shared.Mesh;
        core::Ref<engine::Mesh> copy = OriginalMesh->Clone();
        copy->SetDynamic(true);
        std::vector<core::Vec2> uv(OriginalUV.size());
        for (size_t i = 0; i < uv.size(); ++i)
            uv[i] = uvStart + OriginalUV[i] * frameSize;
        copy->SetUv0(uv);
        _shared.push_back({uvStart, frameSize, copy});
        return copy;
    }

    core::Ref<engine::Mesh> OriginalMesh;
    std::vector<core::Vec2> OriginalUV;

private:
    struct SharedCopy {
        core::Vec2 UvStart;
        core::Vec2 FrameSize;
        core::Ref<engine::Mesh> Mesh;
    };
    std::vector<core::Ref<engine::Mesh>> _queue;
    std::vector<SharedCopy> _shared;
};
// Keying by address works because each collection holds a reference to its source, so the address
// cannot pass to another mesh while the entry lives.
std::unordered_map<const engine::Mesh*, MeshCollection> _collectionsByInstanceId;
core::ResetHook gReset([] { _collectionsByInstanceId.clear(); });

// A source that only this manager still holds belonged to templates that are gone
// (a battle's, once it has ended): its collection and spare copies go with it, or
// every battle would leave its shot meshes behind.
int DropOrphans() {
    int dropped = 0;
    for (auto it = _collectionsByInstanceId.begin(); it != _collectionsByInstanceId.end();) {
        if (it->second.OriginalMesh->RefCount() == 1) {
            it = _collectionsByInstanceId.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

MeshCollection& CollectionOf(engine::Mesh& source) {
    if (auto found = _collectionsByInstanceId.find(&source); found != _collectionsByInstanceId.end())
        return found->second;
    // The sweep runs only when a new source turns up, and that source is not in the map yet, so it
    // cannot be swept itself.
    DropOrphans();
    return _collectionsByInstanceId.try_emplace(&source, source).first->second;
}
} // namespace

int ClonedMeshManager::DropUnused() { return DropOrphans(); }

ClonedMeshManager::AnimationData ClonedMeshManager::PrepireMeshFilter(engine::MeshFilter& filter) {
    engine::Mesh* source = filter.SharedMesh();
    if (!source) return {};
    MeshCollection& collection = CollectionOf(*source);
    core::Ref<engine::Mesh> copy = collection.GetClone();
    copy->SetDynamic(true);
    filter.SetSharedMesh(copy);
    return {copy, collection.OriginalUV};
}

void ClonedMeshManager::ReleaseMeshFilter(engine::MeshFilter& filter, const engine::Mesh* source) {
    engine::Mesh* copy = filter.SharedMesh();
    auto found = _collectionsByInstanceId.find(source);
    // The source must stay out of the free list: a later request would get it as a copy and
    // rewrite the coordinates of the mesh itself. The pointer is only compared and looked up,
    // never followed, so a collection already dropped just means nothing is handed back.
    if (!copy || found == _collectionsByInstanceId.end() || copy == source) return;
    found->second.ReleaseMesh(copy);
}

core::Ref<engine::Mesh> ClonedMeshManager::SharedFrame(engine::MeshFilter& filter, const core::Vec2& uvStart,
                                                       const core::Vec2& frameSize) {
    engine::Mesh* source = filter.SharedMesh();
    if (!source) return nullptr;
    core::Ref<engine::Mesh> shared = CollectionOf(*source).SharedFrame(uvStart, frameSize);
    filter.SetSharedMesh(shared);
    return shared;
}

size_t ClonedMeshManager::FreeCopies(const engine::Mesh* source) {
    auto found = _collectionsByInstanceId.find(source);
    return found == _collectionsByInstanceId.end() ? 0 : found->second.FreeCount();
}

void SpriteShotAnimator::StartAction() {
    // Prepare must run once only: a second run would take the swapped copy for the source mesh.
    if (!_isReinit) {
        _isReinit = true;
        Prepare();
    }
    InitStartFrame();
}

void SpriteShotAnimator::InitStartFrame() {
    // Pooled shots restart somewhere inside the cycle, so a volley does not blink in step.
    _time = BattleSound::Random(0.0f, _Duration);
    Advance(kRestartNudgeSeconds);
}

void SpriteShotAnimator::Prepare() {
    const float columns = static_cast<float>(Columns());
    const float rows = static_cast<float>(Rows());
    engine::Texture* texture = nullptr;
    auto* renderer = Owner().GetComponent<engine::Renderer>();
    // A name of only spaces or tabs counts as no atlas, and an unknown atlas falls back to the
    // texture of the renderer's present material.
    const bool hasAtlas = _atlasName.find_first_not_of(" \t") != std::string::npos;
    if (hasAtlas && Nimbra::UI::Atlas::ContainsAtlas(_atlasName)) {
        Nimbra::UI::Atlas& atlas = Nimbra::UI::Atlas::Get(_atlasName);
        const auto sprite = atlas[_spriteName];
        _uvStart = {sprite.Uv.left, sprite.Uv.top};
        _frameSize = {(sprite.Uv.right - sprite.Uv.left) / columns,
                      (sprite.Uv.bottom - sprite.Uv.top) / rows};
        texture = atlas.texture();
    } else {
        // Rows run from v = 1 downwards, hence the negative height: a sheet of 4 columns and 2
        // rows gets frames of (0.25, -0.5).
        _uvStart = {0.0f, 1.0f};
        _frameSize = {1.0f / columns, -1.0f / rows};
        if (renderer && renderer->SharedMaterial()) texture = renderer->SharedMaterial()->MainTexture().Get();
    }
    if (renderer) {
        if (engine::Material* shared = ShotMaterialManager::GetMaterial(
                texture, static_cast<ShotSpriteLayer>(_layer), static_cast<ShotSpriteBlending>(_blending)))
            renderer->SetSharedMaterial(core::Ref<engine::Material>(shared));
    }
    if (auto* filter = Owner().GetComponent<engine::MeshFilter>()) {
        // Read before the swap, since the filter returns the copy afterwards and OnDestroy needs
        // the source as the map key.
        _source = filter->SharedMesh();
        _sharedFrame = Columns() * Rows() == 1;
        if (_sharedFrame) {
            ClonedMeshManager::SharedFrame(*filter, _uvStart, _frameSize);
        } else {
            _animationData = ClonedMeshManager::PrepireMeshFilter(*filter);
            _uvBuffer.resize(_animationData.SourceUv.size());
        }
    }
    switch (static_cast<CollectionType>(_collectionType)) {
    case CollectionType::RandomSprite:
        _framesCount = Columns() * Rows();
        // Ending just short of the count keeps the truncated value inside it: with 8 frames the
        // range ends at 7.999, which gives index 7.
        ShowFrame(static_cast<int>(BattleSound::Random(0.0f, static_cast<float>(_framesCount) - 0.001f)));
        break;
    case CollectionType::SingleRow:
    case CollectionType::WholeSheet: {
        if (_fps <= 0.0f) throw std::invalid_argument("Fps must be greater that zero");
        const bool row = static_cast<CollectionType>(_collectionType) == CollectionType::SingleRow;
        _framesCount = row ? Columns() : Columns() * Rows();
        _frameTime = 1.0f / _fps;
        _Duration = static_cast<float>(_framesCount) / _fps;
        if (row) _rowIndex = static_cast<int>(BattleSound::Random(0.0f, rows - 0.001f));
        break;
    }
    default:
        throw std::invalid_argument("Unkown collection type for shot animator");
    }
    // One frame, or a sprite picked once, never changes: thousands of such shots then
    // cost no update each.
    if (_framesCount <= 1 || static_cast<CollectionType>(_collectionType) == CollectionType::RandomSprite)
        LeaveStage(engine::FrameHook::Update);
}

void SpriteShotAnimator::Advance(float deltaSeconds) {
    const auto type = static_cast<CollectionType>(_collectionType);
    if (type == CollectionType::RandomSprite) return;
    _time += deltaSeconds;
    // A long step or a time landing on the cycle's end wraps into the cycle.
    if (_Duration > 0.0f && _time >= _Duration) _time = std::fmod(_time, _Duration);
    // With 8 frames at 10 fps the cycle is 0.8 s, so a time of 0.85 has wrapped to 0.05 and gives
    // frame 0. The clamp catches a division that rounds up to 8 just before the cycle's end.
    int index = _frameTime > 0.0f ? static_cast<int>(_time / _frameTime) : 0;
    index = std::clamp(index, 0, std::max(0, _framesCount - 1));
    // Added after the clamp, which covers one row only: column 2 of row 1 on a sheet 4 wide is
    // index 6.
    if (type == CollectionType::SingleRow) index += _rowIndex * Columns();
    ShowFrame(index);
}

void SpriteShotAnimator::ShowFrame(int index) {
    // The stored index starts at -1, so the first frame is always written; updates that stay
    // within one frame cost no upload.
    if (index == _currentFrame) return;
    _currentFrame = index;
    // Empty for a shared frame or a filter without a mesh: the index is recorded, but no
    // coordinates are written.
    if (!_animationData.Mesh) return;
    const int column = index % Columns();
    const int row = index / Columns();
    const std::vector<core::Vec2>& sourceUv = _animationData.SourceUv;
    for (size_t i = 0; i < sourceUv.size(); ++i) {
        // Frame 5 of a sheet with 4 columns and 2 rows, without an atlas, is column 1, row 1:
        // corner (0, 0) maps to (0.25, 0.5) and corner (1, 1) to (0.5, 0).
        const core::Vec2 uv = sourceUv[i];
        _uvBuffer[i] = {_uvStart.x + _frameSize.x * static_cast<float>(column) + uv.x * _frameSize.x,
                        _uvStart.y + _frameSize.y * static_cast<float>(row) + uv.y * _frameSize.y};
    }
    _animationData.Mesh->SetUv0(_uvBuffer);
}

void SpriteShotAnimator::OnDestroy() {
    FrontOnlyComponent::OnDestroy();
    // A shared frame must not enter the free list: handed out again as a private copy, it would be
    // rewritten under every shot that draws it.
    if (_sharedFrame) return;
    if (auto* filter = OwnerOrNull() ? Owner().GetComponent<engine::MeshFilter>() : nullptr)
        ClonedMeshManager::ReleaseMeshFilter(*filter, _source);
}

} // namespace Tarvok::Battle::FrontEnd
