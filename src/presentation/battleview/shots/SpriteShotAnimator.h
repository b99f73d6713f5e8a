#pragma once
// Plays a shot's sprite sheet by rewriting the texture coordinates of the shot's own
// copy of its quad, so that every shot of one look shares one material and batches.
// Copies of meshes are handed out and taken back per source mesh. A sheet of one
// frame never changes, so all its shots draw one shared copy: thousands of shots then
// cost no mesh each.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/render/Mesh.h"
#include "presentation/battleview/entities/FrontOnlyComponent.h"
#include "presentation/battleview/shots/ShotMaterialManager.h"

#include <string>
#include <vector>

namespace engine {
class MeshFilter;
}

namespace Tarvok::Battle::FrontEnd {

enum class CollectionType { WholeSheet = 0, SingleRow = 1, RandomSprite = 2 };

class ClonedMeshManager {
public:
    struct AnimationData {
        core::Ref<engine::Mesh> Mesh;
        std::vector<core::Vec2> SourceUv;
    };
    // The copy the filter now draws, and the source's texture coordinates.
    static AnimationData PrepireMeshFilter(engine::MeshFilter& filter);
    // Hands the filter's copy back for reuse with its source mesh.
    static void ReleaseMeshFilter(engine::MeshFilter& filter, const engine::Mesh* source);
    static size_t FreeCopies(const engine::Mesh* source);
    // The one copy of the filter's mesh that shows the sheet's rectangle at uvStart of
    // frameSize; every filter asking for the same source and rectangle gets it. Not
    // handed back.
    static core::Ref<engine::Mesh> SharedFrame(engine::MeshFilter& filter, const core::Vec2& uvStart,
                                               const core::Vec2& frameSize);
    // Lets go of the collections whose source mesh nothing else holds any more (the
    // meshes of a battle that has ended), with their spare copies; returns how many.
    static int DropUnused();
};

class SpriteShotAnimator : public engine::ComponentOf<SpriteShotAnimator, FrontOnlyComponent> {
public:
    std::string _atlasName;
    std::string _spriteName;
    core::Vec2 _tableSize{1.0f, 1.0f};
    float _fps = 10.0f;
    int _layer = static_cast<int>(ShotSpriteLayer::Foreground);
    int _blending = static_cast<int>(ShotSpriteBlending::Alpha);
    int _collectionType = static_cast<int>(CollectionType::WholeSheet);

    static constexpr auto kFields = core::Fields(
        core::Field("_atlasName", &SpriteShotAnimator::_atlasName),
        core::Field("_spriteName", &SpriteShotAnimator::_spriteName),
        core::Field("_tableSize", &SpriteShotAnimator::_tableSize),
        core::Field("_fps", &SpriteShotAnimator::_fps), core::Field("_layer", &SpriteShotAnimator::_layer),
        core::Field("_blending", &SpriteShotAnimator::_blending),
        core::Field("_collectionType", &SpriteShotAnimator::_collectionType));

    int CurrentFrame() const { return _currentFrame; }
    float Duration() const { return _Duration; }
    // Steps the cycle by dt and shows the frame it reaches.
    void Advance(float deltaSeconds);
    // Shows a frame of the sheet: column index mod X, row index div X.
    void ShowFrame(int index);
    // Restarts the cycle at a random time.
    void InitStartFrame();

protected:
    void StartAction() override;
    void UpdateAction() override { Advance(Time().deltaSeconds); }
    void OnDestroy() override;

private:
    void Prepare();
    int Columns() const { return std::max(1, static_cast<int>(_tableSize.x)); }
    int Rows() const { return std::max(1, static_cast<int>(_tableSize.y)); }

    bool _isReinit = false;
    bool _sharedFrame = false;
    core::Vec2 _uvStart{0.0f, 1.0f};
    core::Vec2 _frameSize{1.0f, -1.0f};
    int _framesCount = 1;
    float _frameTime = 0.1f;
    float _Duration = 0.1f;
    float _time = 0.0f;
    int _rowIndex = 0;
    int _currentFrame = -1;
    ClonedMeshManager::AnimationData _animationData;
    const engine::Mesh* _source = nullptr;
    std::vector<core::Vec2> _uvBuffer;
};

} // namespace Tarvok::Battle::FrontEnd
