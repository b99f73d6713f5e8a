// Whole pictures (content/ui/**.svg outside the atlases, and the pictures that
// configurations name beside themselves, content/config/**.svg): each is drawn at its
// own size into a PNG of the same path, such as the loading picture
// "ui/main_screen_loader" or a shop pack's "config/Inaps/Uranium/shop.uran.1".
// A picture the size of the whole canvas is drawn at the screen's point scale behind
// what it backs, so it also gets "<path>.half.png" for small screens, where the full
// one would cost four times the memory for no detail. Smaller ones may be drawn
// larger (the loading picture fills the screen's height), so they have none.
#include "baker/atlas/SvgRaster.h"
#include "baker/framework/Pass.h"
#include "baker/image/Halved.h"
#include "baker/image/Png.h"
#include "engine/platform/WindowFit.h"

namespace bake {

namespace {

constexpr const char* kFolders[] = {"ui", "config"};
constexpr std::string_view kAtlasFolder = "ui/atlas/";
constexpr double kPictureScale = 1.0;

std::vector<Job> PlanPictures(const SourceTree& tree) {
    std::vector<Job> jobs;
    for (const char* folder : kFolders) {
        for (const auto& file : tree.Under(folder, ".svg")) {
            // Sprites belong to their atlases.
            if (file.starts_with(kAtlasFolder)) continue;
            Job job;
            job.key = "picture:" + file;
            job.inputs.push_back(tree.Absolute(file));
            job.bake = [file](JobContext& context) {
                SvgPicture picture = RasteriseSvg(context.ReadSource(file), file, kPictureScale);
                if (context.CheckOnly()) return;
                const std::string stem = file.substr(0, file.size() - 4);
                context.Write(stem + ".png", EncodePng(picture.image));
                if (picture.image.width >= engine::kCanvasPoints.x &&
                    picture.image.height >= engine::kCanvasPoints.y)
                    context.Write(stem + ".half.png", EncodePng(Halved(picture.image)));
            };
            jobs.push_back(std::move(job));
        }
    }
    return jobs;
}

} // namespace

Pass PicturePass() { return Pass{"pictures", 2, PlanPictures, nullptr}; }

} // namespace bake
