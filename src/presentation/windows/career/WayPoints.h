#pragma once
// The points of the pilot path: a medal count that lights up once the journey holds
// that many medals, a stage's reward with its state, and a numbered level point.
// Each follows its value while it lives and stops when it is removed.
#include "ui/drawables/Panel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

namespace Tarvok::Progress {
class PilotPathStage;
enum class PilotStageState : int32_t;
} // namespace Tarvok::Progress

namespace Tarvok::GUI::Components {

class WayPoint : public Nimbra::UI::QuadApi<WayPoint> {
public:
    explicit WayPoint(int number);
    ~WayPoint() override;
    // Changes the sprite only when the state changes.
    WayPoint& SetFiled(bool filed);
    bool filed() const { return _filed; }
    int number() const { return _number; }

protected:
    void SetUp() override;

private:
    int _number;
    bool _filed = false;
};

class WayRewardPoint : public Nimbra::UI::Chain<WayRewardPoint, Nimbra::UI::Rect> {
public:
    explicit WayRewardPoint(Progress::PilotPathStage& pilotPathStage);
    ~WayRewardPoint() override;

    Progress::PilotPathStage& stage() const { return *pilotPathStage; }
    Nimbra::UI::Panel& readyGlow() const { return *_readyGlow; }
    Nimbra::UI::Panel& richBorder() const { return *_richBorder; }
    Nimbra::UI::TexturedRect& backGlow() const { return *_backGlow; }
    Nimbra::UI::TexturedRect& recievedMark() const { return *_recievedMark; }
    Nimbra::UI::TexturedRect& notReadyLock() const { return *_notReadyLock; }
    Nimbra::UI::TexturedRect& notReadyShadow() const { return *_notReadyShadow; }

protected:
    void SetUp() override;

private:
    void Show(Progress::PilotStageState state);

    core::Ref<Progress::PilotPathStage> pilotPathStage;
    core::Ref<Nimbra::UI::Panel> _readyGlow, _richBorder;
    core::Ref<Nimbra::UI::TexturedRect> _backGlow, _recievedMark, _notReadyLock, _notReadyShadow;
};

class WayLevelPoint : public Nimbra::UI::Chain<WayLevelPoint, Nimbra::UI::Rect> {
public:
    explicit WayLevelPoint(int number);
    ~WayLevelPoint() override;

protected:
    void SetUp() override;

private:
    int _number;
    core::Ref<Nimbra::UI::TexturedRect> _back, _numberIcon;
};

} // namespace Tarvok::GUI::Components
