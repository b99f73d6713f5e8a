#pragma once
// Measures how far its object travels, frame by frame: the whole path, or only the part
// along a base direction; in the world, or relative to a root (the vehicle carrying
// it). What a subclass does with the distance, it does in MoveTo.
#include "core/Math.h"
#include "core/Ref.h"
#include "core/fields/EnumTable.h"
#include "core/fields/Field.h"
#include "engine/scene/SceneObject.h"
#include "presentation/battleview/data/TweenerViews.h"
#include "presentation/battleview/entities/FrontOnlyComponent.h"

namespace Tarvok::Battle::FrontEnd {

enum class ECurvimeterMode { ecm_VectorProjection = 0, ecm_Additive = 1 };

inline const core::EnumTable<ECurvimeterMode>& EnumNames(ECurvimeterMode) {
    static const core::EnumTable<ECurvimeterMode> table{
        "curvimeter mode",
        {{ECurvimeterMode::ecm_VectorProjection, "ecm_VectorProjection"},
         {ECurvimeterMode::ecm_Additive, "ecm_Additive"}}};
    return table;
}

class Curvimeter : public FrontOnlyComponent {
public:
    ECurvimeterMode _mode = ECurvimeterMode::ecm_VectorProjection;
    TweenerType _calculationMode = TweenerType::Abslute;
    core::Weak<engine::SceneObject> _rootTransform;
    core::Vec3 _baseDirection{0.0f};

    static constexpr auto kFields =
        core::Fields(core::Field("_mode", &Curvimeter::_mode),
                     core::Field("_calculationMode", &Curvimeter::_calculationMode),
                     core::Field("_rootTransform", &Curvimeter::_rootTransform),
                     core::Field("_baseDirection", &Curvimeter::_baseDirection));

    // Only a measure with both a root and its own object follows the pause.
    void PauseResumeAction(bool pause) override;

    float SummaryPath() const { return _summaryPath; }
    void SetSummaryPath(float path) { _summaryPath = path; }
    // Last frame's movement: old position minus new.
    const core::Vec3& Delta() const { return _delta; }
    void SetDelta(const core::Vec3& delta) { _delta = delta; }
    float Projection() const;
    core::Vec3 ProjectedDelta() const;
    core::Vec3 ProjectedSpeed() const { return ProjectedDelta() * Time().deltaSeconds; }

protected:
    Curvimeter() = default;
    Curvimeter(const Curvimeter&) = default;

    virtual void MoveTo() = 0;
    virtual float AdditiveMode(const core::Vec3& delta) const { return glm::length(delta); }
    virtual float ProjectionMode(const core::Vec3& delta) const;

    void StartAction() override;
    void UpdateAction() override;

private:
    bool Relative() const;
    core::Vec3 Measured() const;

    float _summaryPath = 0.0f;
    core::Vec3 _delta{0.0f};
    core::Vec3 _oldPosition{0.0f};
};

} // namespace Tarvok::Battle::FrontEnd
