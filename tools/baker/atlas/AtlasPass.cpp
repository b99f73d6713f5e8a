// Sprite atlases: each folder ui/atlas/<name>/ holds SVG sprites and an atlas.json with
// the point scale; the pass packs them into ui/atlas/<name>/atlas.png and map.txt, with
// atlas.half.png beside them for small screens.
#include "baker/atlas/AtlasMap.h"
#include "baker/atlas/Edges.h"
#include "baker/atlas/Packer.h"
#include "baker/atlas/SvgRaster.h"
#include "baker/framework/BakeError.h"
#include "baker/framework/JsonFields.h"
#include "baker/framework/Pass.h"
#include "baker/image/Halved.h"
#include "baker/image/Png.h"

#include <algorithm>

#include <filesystem>
#include <fmt/format.h>
#include <map>

namespace bake {

namespace {

constexpr const char* kAtlasRoot = "ui/atlas";
// Used as the number of BleedColour rounds, so colour travels at most 4 texels into a transparent
// area.
constexpr int kBleedTexels = 4;

struct AtlasSettings {
    double scale = 1.0;
    int paddingTexels = 2;
    int maxTexels = 4096;
    bool multipleOfFour = false;
};

AtlasSettings ReadSettings(const std::string& text, const std::string& file) {
    Json json = Json::Parse(text, file);
    JsonFields fields(json);
    AtlasSettings settings;
    settings.scale = fields.Range("scale", 1.0, 0.05, 8.0);
    settings.paddingTexels = int(fields.Range("padding", 2, 0, 64));
    // The packer tries powers of two from 16 up to this limit, so a value of 3000 allows sides of
    // up to 2048.
    settings.maxTexels = int(fields.Range("maxSize", 4096, 16, 4096));
    // Without this field the flag stays false and the packer's power-of-two size is used as it is.
    if (const Json* sizes = fields.Optional("sizes")) {
        if (sizes->String() == "multiple-of-4")
            settings.multipleOfFour = true;
        else if (sizes->String() != "power-of-two")
            sizes->Fail("sizes is \"power-of-two\" or \"multiple-of-4\"");
    }
    fields.Finish();
    return settings;
}

struct Sprite {
    std::string name;
    std::string file;
    SvgPicture picture;
};

// Draws, packs and writes one atlas folder. Index i means the same sprite in sprites, items and
// map, so none of them may be reordered alone.
void BakeAtlas(JobContext& context, const std::string& name, const std::vector<std::string>& svgs) {
    std::string folder = fmt::format("{}/{}", kAtlasRoot, name);
    std::string settingsFile = folder + "/atlas.json";
    AtlasSettings settings = ReadSettings(context.ReadSource(settingsFile), settingsFile);
    if (svgs.empty()) throw BakeError(folder, "", "holds no .svg sprite");

    std::vector<Sprite> sprites;
    std::map<std::string, std::string> seen;
    for (const auto& file : svgs) {
        // The stem drops both folder and extension, so files from different folders can clash. The
        // map remembers the first file for the message.
        std::string spriteName = std::filesystem::path(file).stem().string();
        auto [it, fresh] = seen.emplace(spriteName, file);
        if (!fresh)
            throw BakeError(file, "",
                            fmt::format("sprite name '{}' is also used by {}", spriteName, it->second));
        // WriteAtlasMap refuses these names as well, but its error does not carry the SVG's path
        // and a check-only run never gets that far.
        if (spriteName.find_first_of(": \t") != std::string::npos) {
            throw BakeError(file, "", "a sprite name may not hold a colon or a blank");
        }
        sprites.push_back({spriteName, file, RasteriseSvg(context.ReadSource(file), file, settings.scale)});
    }
    // A check-only run has tested the settings, the names and the drawing by now, but not whether
    // the sprites fit.
    if (context.CheckOnly()) return;

    std::vector<PackItem> items;
    for (const auto& s : sprites)
        items.push_back({s.picture.image.width, s.picture.image.height});
    auto size = PackItems(items, settings.paddingTexels, settings.maxTexels);
    if (!size)
        throw BakeError(folder, "",
                        fmt::format("sprites do not fit in {0} x {0} texels", settings.maxTexels));
    // Trims the packed size to the part in use, borders included, and rounds up to a multiple of
    // 4: 101 becomes 104, 100 stays 100. The packed sides are powers of two from 16 up, so
    // rounding never passes them. This must come before the image is created and the uvs are
    // divided by the size.
    if (settings.multipleOfFour) {
        int right = 0, bottom = 0;
        for (const auto& item : items) {
            right = std::max(right, item.x + item.width + settings.paddingTexels);
            bottom = std::max(bottom, item.y + item.height + settings.paddingTexels);
        }
        size->width = (right + 3) / 4 * 4;
        size->height = (bottom + 3) / 4 * 4;
    }

    Image atlas(size->width, size->height);
    std::vector<MapSprite> map;
    int pad = settings.paddingTexels;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Image& picture = sprites[i].picture.image;
        Image cell(picture.width + 2 * pad, picture.height + 2 * pad);
        cell.Blit(picture, pad, pad);
        // Bleeding comes first so that transparent texels on the sprite's edge already have their
        // colour when extrusion repeats them into the border.
        BleedColour(cell, kBleedTexels);
        ExtrudeEdges(cell, pad);
        // Item positions leave out the border, so the cell starts pad texels earlier, which is
        // never below 0.
        atlas.Blit(cell, items[i].x - pad, items[i].y - pad);
        float w = float(size->width), h = float(size->height);
        // Image rows count downward and v upward, hence the 1 - y/h: at y = 8 and height 16 in a
        // 64-texel atlas, vTop is 0.875 and vBottom 0.625. The size is in points, so 24 points
        // drawn at scale 2 cover 48 texels but are written as 24.
        map.push_back({sprites[i].name, float(items[i].x) / w, 1.0f - float(items[i].y) / h,
                       float(items[i].x + picture.width) / w, 1.0f - float(items[i].y + picture.height) / h,
                       int(std::lround(sprites[i].picture.widthPoints)),
                       int(std::lround(sprites[i].picture.heightPoints))});
    }
    context.Write(folder + "/atlas.png", EncodePng(atlas));
    // Uvs are fractions of the texture, so the one map serves both pictures. Either size rule
    // gives even sides, which halve without a remainder.
    context.Write(folder + "/atlas.half.png", EncodePng(Halved(atlas)));
    context.WriteText(folder + "/map.txt", WriteAtlasMap(map));
}

std::vector<Job> PlanAtlases(const SourceTree& tree) {
    std::vector<Job> jobs;
    for (const auto& name : tree.Folders(kAtlasRoot)) {
        std::string folder = fmt::format("{}/{}", kAtlasRoot, name);
        // A folder without sprites still gets a job, and BakeAtlas then reports it as an error.
        std::vector<std::string> svgs = tree.Under(folder, ".svg");
        Job job;
        job.key = "atlas:" + name;
        job.inputs.push_back(tree.Absolute(folder + "/atlas.json"));
        for (const auto& svg : svgs)
            job.inputs.push_back(tree.Absolute(svg));
        // The name and the list are captured by value, because the job outlives this loop's
        // variables.
        job.bake = [name, svgs](JobContext& context) { BakeAtlas(context, name, svgs); };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

} // namespace

Pass AtlasPass() { return Pass{"atlas", 2, PlanAtlases, nullptr}; }

} // namespace bake
