#pragma once
// What a floating score text offers the destroyable views: show a number. The voxel
// text on the "Prefabs/VoxelText" template implements it.
namespace Tarvok::Battle::FrontEnd {

class IScoreText {
public:
    virtual ~IScoreText() = default;
    virtual void ShowValue(int value) = 0;
};

} // namespace Tarvok::Battle::FrontEnd
