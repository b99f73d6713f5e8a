#pragma once
// Fits a label's font to a space: the size is recomputed after every rebuild of
// the text, for the label's whole life, so later texts (a language change) fit too.
// Fitting scales up as well as down, never past the largest size given, and a text
// given at the readable size (UIParams::readableTextPoints) or larger never below it:
// one still too long there has to wrap or be written shorter.
#include <functional>

namespace Nimbra::UI {
class Label;
}

namespace Tarvok::GUI {

class LabelExtention {
public:
    // The resize action hears the predicted width and height in points.
    static Nimbra::UI::Label& AutoRecalcSize(Nimbra::UI::Label& label, float maxTextWidthPoints,
                                             float maxTextHeightPoints, float maxFontSizePoints,
                                             std::function<void(float, float)> resizeAction = nullptr);
    // The resize action hears the predicted width in points. A fitting added with an
    // owner can be dropped again with the label's OnClick_Remove(owner).
    static Nimbra::UI::Label& AutoRecalcSizeByWidth(Nimbra::UI::Label& label, float maxTextWidthPoints,
                                                    float maxFontSizePoints,
                                                    std::function<void(float)> resizeAction = nullptr,
                                                    const void* owner = nullptr);
    // The font size at which a text `valuePixels` long at `charSize` is `maxValuePoints` long.
    static float Calculate(float valuePixels, float charSize, float maxValuePoints);
    // The label's font size in points, whatever unit it was given in.
    static float FontSizePoints(const Nimbra::UI::Label& label);
};

} // namespace Tarvok::GUI

namespace Tarvok::GUI::Helpers {

class LabelUtility {
public:
    static constexpr const char* kNotLaidOutError = "!!!!!!!!!!!!!!!";
    // Shrinks the font by `step` until the text is narrower than the label less the
    // margin, stopping before the readable size when it starts at or above it.
    static void SqueezeLabel(Nimbra::UI::Label& label, int marginPixels, float step);
    // One shrinking step, for the label's own rebuilt handler, which then runs again.
    static void SqueezeLabelOnRebuild(Nimbra::UI::Label& label, int marginPixels, float step);
};

} // namespace Tarvok::GUI::Helpers
