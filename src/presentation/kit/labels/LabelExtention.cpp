/*
 * Fits label text to a given space by changing its font size. The AutoRecalc methods hook a
 * handler to the label's rebuild: it scales the current size in proportion to the measured text,
 * caps it, and sets it when it differs by more than a point. The squeeze methods instead multiply
 * the size by a step until the text is narrow enough or the next step would fall under the
 * readable floor. Measurements come in pixels and limits in points, so UI::Metrics::pointScale
 * converts between them.
 */
#include "presentation/kit/labels/LabelExtention.h"

#include "core/Log.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

#include <algorithm>
#include <cmath>

namespace Tarvok::GUI {

namespace UI = Nimbra::UI;

namespace {

// A wanted size within one point of the current one counts as reached: 40 against 39.2 changes
// nothing. This ends the round of resize and rebuild.
constexpr float kSettleTolerancePoints = 1.0f;
// A step of 1 or more would never shrink: such a squeeze stops at this many steps.
constexpr int kMaxSqueezeSteps = 200;

core::Vec2 MeasuredPixels(const UI::Label& label) { return label.fontParams.calculatedSize; }

void SetFontPoints(UI::Label& label, float points) {
    label.SetFontSize(UI::Unit(points, UI::UnitType::points));
}

// Fitting never takes a text made readable below the readable size; one drawn smaller
// by design keeps fitting as before.
float Floor(float sizePoints) {
    return sizePoints >= UIParams::readableTextPoints ? UIParams::readableTextPoints : 0.0f;
}

} // namespace

float LabelExtention::FontSizePoints(const UI::Label& label) {
    const UI::Unit size = label.fontParams.charSize();
    if (size.type == UI::UnitType::points) return size.value;
    return size.value / UI::Metrics::pointScale;
}

float LabelExtention::Calculate(float valuePixels, float charSize, float maxValuePoints) {
    // With a point scale of 2, 400 pixels are 200 points; at size 40 and a limit of 150 the answer
    // is 40 * 150 / 200 = 30. The length must not be zero.
    return charSize * maxValuePoints / (valuePixels / UI::Metrics::pointScale);
}

UI::Label& LabelExtention::AutoRecalcSize(UI::Label& label, float maxTextWidthPoints,
                                          float maxTextHeightPoints, float maxFontSizePoints,
                                          std::function<void(float, float)> resizeAction) {
    label.OnTextRebuild([=](UI::Element& e, UI::Event&) {
        auto& l = static_cast<UI::Label&>(e);
        const core::Vec2 measured = MeasuredPixels(l);
        if (measured.x <= 0.0f || measured.y <= 0.0f) return;
        const float s = FontSizePoints(l);
        const float a = Calculate(measured.x, s, maxTextWidthPoints);
        const float b = Calculate(measured.y, s, maxTextHeightPoints);
        // The tightest of cap, width and height wins, then the floor may lift it: with cap 50,
        // width fit 30 and height fit 44 the result is 30, unless the floor is higher.
        const float n = std::max(Floor(maxFontSizePoints), std::min({maxFontSizePoints, a, b}));
        if (std::fabs(s - n) <= kSettleTolerancePoints) return;
        SetFontPoints(l, n);
        if (resizeAction) {
            // Text is taken to scale in proportion to its font, so the new extent is predicted
            // before the next layout: 200 points at size 40 become 150 at size 30.
            resizeAction(n * (measured.x / UI::Metrics::pointScale) / s,
                         n * (measured.y / UI::Metrics::pointScale) / s);
        }
    });
    return label;
}

UI::Label& LabelExtention::AutoRecalcSizeByWidth(UI::Label& label, float maxTextWidthPoints,
                                                 float maxFontSizePoints,
                                                 std::function<void(float)> resizeAction, const void* owner) {
    label.OnTextRebuild(
        [=](UI::Element& e, UI::Event&) {
            auto& l = static_cast<UI::Label&>(e);
            const float widthPixels = MeasuredPixels(l).x;
            if (widthPixels <= 0.0f) return;
            const float a = widthPixels / UI::Metrics::pointScale;
            const float s = FontSizePoints(l);
            const float n =
                std::max(Floor(maxFontSizePoints), std::min(maxFontSizePoints, s * maxTextWidthPoints / a));
            if (std::fabs(s - n) <= kSettleTolerancePoints) return;
            SetFontPoints(l, n);
            if (resizeAction) resizeAction(a * n / s);
        },
        owner);
    return label;
}

} // namespace Tarvok::GUI

namespace Tarvok::GUI::Helpers {

void LabelUtility::SqueezeLabel(UI::Label& label, int marginPixels, float step) {
    label.RebuildImmediately();
    if (label.fontParams.calculatedSize.x <= 0.0f || label.v2Size().x <= 0.0f) {
        core::Log::Error(kNotLaidOutError);
        return;
    }
    const float floor = Floor(LabelExtention::FontSizePoints(label));
    // The step limit ends a squeeze that cannot succeed, such as a margin wider than the label
    // with no floor in force.
    for (int i = 0; i < kMaxSqueezeSteps && step < 1.0f; ++i) {
        const float next = LabelExtention::FontSizePoints(label) * step;
        if (next < floor) break;
        label.SetFontSize(label.fontParams.charSize() * step);
        label.RebuildImmediately();
        if (label.fontParams.calculatedSize.x < label.v2Size().x - static_cast<float>(marginPixels)) break;
    }
}

void LabelUtility::SqueezeLabelOnRebuild(UI::Label& label, int marginPixels, float step) {
    const float measured = label.fontParams.calculatedSize.x;
    const float width = label.v2Size().x;
    // With a width of 300 and a margin of 20, a text of 279 is left alone and one of 280 takes
    // another step.
    if (measured <= 0.0f || width <= 0.0f || measured < width - static_cast<float>(marginPixels)) return;
    if (step >= 1.0f) return;
    const float size = LabelExtention::FontSizePoints(label);
    if (size * step < Floor(size)) return;
    label.SetFontSize(label.fontParams.charSize() * step);
    label.RebuildImmediately();
}

} // namespace Tarvok::GUI::Helpers
