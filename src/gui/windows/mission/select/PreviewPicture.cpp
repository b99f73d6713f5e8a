/*
 * Sets the preview to full width and a height of 775 and fills it with a vertical blue gradient.
 */
#include "gui/windows/mission/select/PreviewPicture.h"

#include "progress/journey/JourneyLevelProgress.h"

namespace Tarvok::GUI::Components {

namespace {
constexpr core::Vec4 kSkyTop{0.149f, 0.271f, 0.6f, 1.0f};
constexpr core::Vec4 kSkyBottom{0.024f, 0.094f, 0.224f, 1.0f};
} // namespace

// The progress is held by reference, so it must outlive the picture.
PreviewPicture::PreviewPicture(Progress::JourneyLevelProgress& progress)
    : progress_(progress) {}

PreviewPicture::~PreviewPicture() = default;

void PreviewPicture::SetUp() {
    QuadApi::SetUp();
    Style("width:100%;height:775;").SetName("PreviewPicture");
    VerticalGradient(kSkyTop, kSkyBottom);
    (void)progress_;
}

} // namespace Tarvok::GUI::Components
