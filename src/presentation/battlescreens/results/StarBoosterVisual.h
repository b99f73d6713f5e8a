#pragma once
// What a star booster looks like on a result screen while its share of stars is
// counted in: a burst of star particles, the booster's badge fading in, and the
// accrual sound. A modification the screens do not know has no visual.
#include "domain/simulation/core/LevelProgress.h"
#include "ui/drawables/Particles.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"

#include <memory>

namespace Tarvok::Emvironments::Battle {

// The particle burst of one booster step, from the template of its own.
class AccrualStarsParticles : public Nimbra::UI::Chain<AccrualStarsParticles, Nimbra::UI::Particles> {
public:
    static constexpr const char* kTemplate = "particles/AccrualStarsParticles";
    // Null when the template is missing.
    static core::Ref<AccrualStarsParticles> Create();
    using Chain::Chain;
};

class VisualAccrualStarsModificator {
public:
    virtual ~VisualAccrualStarsModificator() = default;
    // None for a kind without a visual.
    static std::unique_ptr<VisualAccrualStarsModificator>
    Create(const Tarvok::Battle::Core::StarAccrualModification* modification, Nimbra::UI::Rect& holder,
           bool levelComplited);
    virtual float AnimTime() const = 0;
    virtual void ShowStarsAnimation() = 0;

protected:
    explicit VisualAccrualStarsModificator(Nimbra::UI::Rect& holder)
        : Holder(&holder) {}
    core::Weak<Nimbra::UI::Rect> Holder;
};

class StarBoosterVisual : public VisualAccrualStarsModificator {
public:
    static constexpr const char* kSourceName = "booster.30";
    float AnimTime() const override { return 1.0f; }
    void ShowStarsAnimation() override;

    Nimbra::UI::TexturedRect* ModifyIcon() const { return _modifyIcon.Get(); }

protected:
    StarBoosterVisual(Nimbra::UI::Rect& holder, const char* particlesStyle, const char* iconStyle);

    core::Ref<AccrualStarsParticles> _particles;
    core::Ref<Nimbra::UI::TexturedRect> _modifyIcon;
};

class StarBoosterVisualWin : public StarBoosterVisual {
public:
    explicit StarBoosterVisualWin(Nimbra::UI::Rect& holder);
};

class StarBoosterVisualFailed : public StarBoosterVisual {
public:
    explicit StarBoosterVisualFailed(Nimbra::UI::Rect& holder);
};

} // namespace Tarvok::Emvironments::Battle
