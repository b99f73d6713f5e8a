#pragma once
// What a shot drawer offers the shot manager: it draws the shots of one emitter
// itself (beams, chains) and hears of each shot as it comes and goes.
namespace Tarvok::Battle::FrontEnd {

class ShotView;

class IShotDrawer {
public:
    virtual ~IShotDrawer() = default;
    virtual void AddShot(ShotView& shot) = 0;
    virtual void RemoveShot(ShotView& shot) = 0;
};

} // namespace Tarvok::Battle::FrontEnd
