#pragma once
// A floating score text other than the voxel one: it is told the number to show.
namespace Tarvok::Battle::FrontEnd {

class IScoreText {
public:
    virtual ~IScoreText() = default;
    virtual void ShowValue(int value) = 0;
};

} // namespace Tarvok::Battle::FrontEnd
