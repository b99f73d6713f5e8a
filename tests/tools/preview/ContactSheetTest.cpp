#include "baker/preview/ContactSheet.h"
#include "baker/models/ModelBaker.h"
#include "baker/models/Primitives.h"

#include <gtest/gtest.h>

namespace {

using namespace bake;

engine::MeshFileData Crate() {
    models::AssembledModel model;
    model.surface = models::Shade(models::BuildBox({{1.0f, 1.0f, 1.0f}, 0.05f}), {0.0f, {0.8f, 0.3f, 0.2f}});
    model.occlude = false;
    return models::FinishModel(std::move(model));
}

float Luma(const Image& image, int x, int y) {
    const uint8_t* p = image.At(x, y);
    return 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
}

TEST(ContactSheet, DrawsTheModelLitOverItsFloor) {
    const int kPixels = 96;
    Image cell = preview::RenderModelCell(Crate(), kPixels);
    ASSERT_EQ(cell.width, kPixels);
    // The corners show the bare floor; the middle shows the crate, reddish.
    const uint8_t* corner = cell.At(1, 1);
    EXPECT_NEAR(corner[0], corner[2], 20);
    const uint8_t* middle = cell.At(kPixels / 2, kPixels / 2);
    EXPECT_GT(middle[0], middle[2] + 30);
    // The key light comes from the upper left: the top face is the brightest, the
    // face turned to the right is darker than it.
    float top = Luma(cell, kPixels / 2, kPixels / 3), right = Luma(cell, kPixels * 2 / 3, kPixels * 3 / 5);
    EXPECT_GT(top, right);
}

TEST(ContactSheet, LaysCellsOutInRowsWithLabels) {
    std::vector<preview::SheetCell> cells(3, {"crate", Image(40, 40)});
    Image sheet = preview::ComposeSheet(cells, 2);
    EXPECT_EQ(sheet.width, 2 * 40 + 3 * 4);
    EXPECT_EQ(sheet.height, 2 * 40 + 3 * 4);
}

} // namespace
