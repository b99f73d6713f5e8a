/*
 * Plays sprite sheet frames on a shot by rewriting the UVs of its mesh. Objects with the same look
 * share one material, so the frame has to live in the mesh, and each animator works on its own
 * copy, taken from ClonedMeshManager and given back in OnDestroy. StartAction runs Prepare the
 * first time, which picks the sheet, material and timing; after that Advance turns time into a
 * frame index and ShowFrame writes it. Spare copies wait in gCollections under their source mesh.
 */
#include "battle/view/shots/SpriteShotAnimator.h"

#include "battle/view/level/BattleSound.h"
#include "core/Log.h"
#include "core/Statics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/rendering/MeshFilter.h"
#include "engine/scene/rendering/Renderer.h"
#include "ui/drawables/Atlas.h"

#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace Tarvok::Battle::FrontEnd {

namespace {
constexpr float kRestartNudgeSeconds = 0.001f;

struct MeshCollection {
    core::Ref<engine::Mesh> OriginalMesh;
    std::vector<core::Ref<engine::Mesh>> _queue;
};
std::unordered_map<const engine::Mesh*, MeshCollection> gCollections;
core::ResetHook gReset([] { gCollections.clear(); });

// A source that only this manager still holds belonged to templates that are gone
// (a battle's, once it has ended): its collection and spare copies go with it, or
// every battle would leave its shot meshes behind.
int DropOrphans() {
    int dropped = 0;
    for (auto it = gCollections.begin(); it != gCollections.end();) {
        // The one remaining reference is the collection's own OriginalMesh.
        if (it->second.OriginalMesh->RefCount() == 1) {
            it = gCollections.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    return dropped;
}

MeshCollection& CollectionOf(engine::Mesh& source) {
    if (auto found = gCollections.find(&source); found != gCollections.end()) return found->second;
    // Done before the insert, so the new source cannot be among those dropped.
    DropOrphans();
    MeshCollection& collection = gCollections[&source];
    collection.OriginalMesh = core::Ref<engine::Mesh>(&source);
    return collection;
}
} // namespace

int ClonedMeshManager::DropUnused() { return DropOrphans(); }

core::Ref<engine::Mesh> ClonedMeshManager::PrepireMeshFilter(engine::MeshFilter& filter,
                                                             std::vector<core::Vec2>& sourceUv) {
    engine::Mesh* source = filter.SharedMesh();
    if (!source) return nullptr;
    MeshCollection& collection = CollectionOf(*source);
    core::Ref<engine::Mesh> copy;
    if (!collection._queue.empty()) {
        copy = collection._queue.back();
        collection._queue.pop_back();
    } else {
        copy = source->Clone();
    }
    copy->SetDynamic(true);
    // Read from the source, because a recycled copy still carries the UVs of the last frame it
    // showed.
    sourceUv = source->Data().uv0;
    filter.SetSharedMesh(copy);
    return copy;
}

void ClonedMeshManager::ReleaseMeshFilter(engine::MeshFilter& filter, const engine::Mesh* source) {
    engine::Mesh* copy = filter.SharedMesh();
    auto found = gCollections.find(source);
    // The source itself must not be queued, or a later shot would write its frames into the shared
    // mesh. If the collection has been dropped, the copy is not kept either.
    if (!copy || found == gCollections.end() || copy == source) return;
    found->second._queue.emplace_back(copy);
}

size_t ClonedMeshManager::FreeCopies(const engine::Mesh* source) {
    auto found = gCollections.find(source);
    return found == gCollections.end() ? 0 : found->second._queue.size();
}

void SpriteShotAnimator::StartAction() {
    if (!_isReinit) {
        _isReinit = true;
        Prepare();
    }
    // A random point in the cycle keeps shots that start together from running in step; the small
    // Advance then shows the frame at once.
    _time = BattleSound::Random(0.0f, _Duration);
    Advance(kRestartNudgeSeconds);
}

void SpriteShotAnimator::Prepare() {
    auto* filter = Owner().GetComponent<engine::MeshFilter>();
    if (filter) {
        _source = filter->SharedMesh();
        _mesh = ClonedMeshManager::PrepireMeshFilter(*filter, _sourceUv);
        _uvBuffer.resize(_sourceUv.size());
    }
    const float columns = static_cast<float>(Columns());
    const float rows = static_cast<float>(Rows());
    engine::Texture* texture = nullptr;
    auto* renderer = Owner().GetComponent<engine::Renderer>();
    const bool hasAtlas = _atlasName.find_first_not_of(" \t") != std::string::npos;
    if (hasAtlas && Nimbra::UI::Atlas::ContainsAtlas(_atlasName)) {
        Nimbra::UI::Atlas& atlas = Nimbra::UI::Atlas::Get(_atlasName);
        const auto sprite = atlas[_spriteName];
        _uvStart = {sprite.Uv.left, sprite.Uv.top};
        _frameSize = {(sprite.Uv.right - sprite.Uv.left) / columns,
                      (sprite.Uv.bottom - sprite.Uv.top) / rows};
        texture = atlas.texture();
    } else {
        // Row 0 starts at v = 1 and rows go down, hence the negative height: 4 columns and 2 rows
        // give a frame size of (0.25, -0.5).
        _uvStart = {0.0f, 1.0f};
        _frameSize = {1.0f / columns, -1.0f / rows};
        // Must be read before the renderer gets its new shared material below, as it comes from
        // the one being replaced.
        if (renderer && renderer->SharedMaterial()) texture = renderer->SharedMaterial()->MainTexture().Get();
    }
    if (renderer) {
        if (engine::Material* shared = ShotMaterialManager::GetMaterial(
                texture, static_cast<ShotSpriteLayer>(_layer), static_cast<ShotSpriteBlending>(_blending)))
            renderer->SetSharedMaterial(core::Ref<engine::Material>(shared));
    }
    switch (static_cast<CollectionType>(_collectionType)) {
    case CollectionType::RandomSprite:
        _framesCount = Columns() * Rows();
        // The 0.001 keeps the cast below the count: for 16 frames the top of the range is 15.999,
        // which becomes 15.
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
}

void SpriteShotAnimator::Advance(float deltaSeconds) {
    const auto type = static_cast<CollectionType>(_collectionType);
    if (type == CollectionType::RandomSprite) return;
    _time += deltaSeconds;
    // A long step or a time landing on the cycle's end wraps into the cycle.
    if (_Duration > 0.0f && _time >= _Duration) _time = std::fmod(_time, _Duration);
    // At 10 fps with 8 frames the cycle is 0.8 s: a time of 0.95 has wrapped to 0.15 and gives
    // frame 1.
    int index = _frameTime > 0.0f ? static_cast<int>(_time / _frameTime) : 0;
    // Rounding in the division could reach the count itself, so the index is held to the last
    // frame.
    index = std::clamp(index, 0, std::max(0, _framesCount - 1));
    // In a sheet of 4 columns, frame 1 of row 2 becomes 9, which ShowFrame splits back into column
    // 1 and row 2.
    if (type == CollectionType::SingleRow) index += _rowIndex * Columns();
    ShowFrame(index);
}

void SpriteShotAnimator::ShowFrame(int index) {
    if (index == _currentFrame) return;
    _currentFrame = index;
    if (!_mesh) return;
    const int column = index % Columns();
    const int row = index / Columns();
    // Computed from the source UVs each time, so frames do not build on each other. In a 4 by 2
    // sheet without an atlas, frame 5 is column 1, row 1: the corner (0, 0) maps to (0.25, 0.5)
    // and (1, 1) to (0.5, 0).
    for (size_t i = 0; i < _sourceUv.size(); ++i) {
        const core::Vec2 uv = _sourceUv[i];
        _uvBuffer[i] = {_uvStart.x + _frameSize.x * static_cast<float>(column) + uv.x * _frameSize.x,
                        _uvStart.y + _frameSize.y * static_cast<float>(row) + uv.y * _frameSize.y};
    }
    _mesh->SetUv0(_uvBuffer);
}

void SpriteShotAnimator::OnDestroy() {
    FrontOnlyComponent::OnDestroy();
    if (auto* filter = OwnerOrNull() ? Owner().GetComponent<engine::MeshFilter>() : nullptr)
        ClonedMeshManager::ReleaseMeshFilter(*filter, _source);
}

} // namespace Tarvok::Battle::FrontEnd
