/*
 * Turns a list of item names into one contact sheet PNG. RunPreview takes the names it is given,
 * or scans the baked folder when there are none, and opens the GL renderer unless software drawing
 * is asked for. Each item is then loaded and drawn into a cell of its own, and the cells are
 * composed, encoded and written. An item that throws is logged and left out while the others still
 * reach the sheet, but the exit code then reports failure.
 */
#include "baker/preview/PreviewCommand.h"

#include "baker/framework/BakeError.h"
#include "baker/framework/Files.h"
#include "baker/framework/Json.h"
#include "baker/image/Png.h"
#include "baker/preview/ContactSheet.h"
#include "baker/preview/GlesPreview.h"
#include "baker/preview/TemplateModel.h"
#include "core/Log.h"
#include "core/json/JsonReader.h"
#include "core/math/Color.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace bake::preview {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The chunks and fog of a baked landscape, from its index.
TerrainView LoadTerrain(const fs::path& folder) {
    std::string name = (folder / "index.json").string();
    Json index = Json::Parse(ReadFile(folder / "index.json"), name);
    TerrainView view;
    const Json* chunks = index.Find("chunks");
    if (!chunks) index.Fail("no chunks listed");
    for (const Json& chunk : chunks->Items()) {
        // Chunks and starts grow in step, so entry n of one belongs to entry n of the other.
        view.chunks.push_back(engine::MeshFile::Read((folder / chunk.Find("mesh")->String()).string()));
        view.starts.push_back(static_cast<float>(chunk.Find("z")->Number()));
    }
    if (view.chunks.empty()) throw BakeError(name, "", "lists no terrain chunks");
    // Fog is optional: without the key, or with a colour that doesn't parse, the view keeps its
    // default.
    if (const Json* fog = index.Find("fog")) {
        if (auto color = core::ParseHexColor(fog->String())) view.fog = {color->r, color->g, color->b};
    }
    return view;
}

// An entity as its scene template assembles it.
engine::MeshFileData LoadEntity(const fs::path& baked, const std::string& item) {
    // The suffix is appended rather than swapped in, so a dotted id keeps all its parts:
    // "entities/a.b" becomes "entities/a.b.template".
    const fs::path file = baked / (item + ".template");
    if (!fs::exists(file)) throw BakeError(file.string(), "", fmt::format("no baked template '{}'", item));
    core::JsonError error;
    const core::Json root = core::ParseJson(ReadFile(file), &error);
    if (error.Failed()) throw BakeError(file.string(), "", error.Text());
    engine::MeshFileData model = ComposeTemplate(root, [&baked](const std::string& mesh) {
        return engine::MeshFile::Read((baked / (mesh + ".mesh")).string());
    });
    if (model.mesh.positions.empty()) throw BakeError(file.string(), "", "shows no mesh");
    return model;
}

// The order of the tests decides what a name means: existing .png and .mesh files first, then the
// entity and prefab prefixes, then landscapes, and a plain model name last. `gles` may be null,
// and only the model and entity cells are given it.
SheetCell Cell(const PreviewOptions& options, const std::string& item, GlesPreview* gles) {
    fs::path direct(item);
    // A picture called "atlas" is labelled with its folder, since the file name alone would not
    // tell two atlases apart: "ui/hud/atlas.png" shows as "hud".
    if (direct.extension() == ".png" && fs::exists(direct))
        return {direct.stem() == "atlas" ? direct.parent_path().filename().string() : direct.stem().string(),
                FitPictureCell(DecodePng(ReadBytes(direct), item), kCellPixels)};
    if (direct.extension() == ".mesh" && fs::exists(direct))
        return {direct.stem().string(),
                RenderModelCell(engine::MeshFile::Read(direct.string()), kCellPixels, gles)};
    if (item.rfind("entities/", 0) == 0 || item.rfind("prefabs/", 0) == 0)
        return {item.substr(item.find('/') + 1),
                RenderModelCell(LoadEntity(options.baked, item), kCellPixels, gles)};
    // A landscape can be given as a folder on disk or as a name below the baked folder; an
    // existing folder wins.
    fs::path folder = fs::is_directory(direct) ? direct : options.baked / item;
    if (item.rfind("terrain/", 0) == 0 || fs::is_directory(direct))
        return {item, RenderTerrainCell(LoadTerrain(folder), kCellPixels)};
    fs::path mesh = options.baked / "models" / (item + ".mesh");
    if (!fs::exists(mesh)) throw BakeError(mesh.string(), "", fmt::format("no baked model '{}'", item));
    return {item, RenderModelCell(engine::MeshFile::Read(mesh.string()), kCellPixels, gles)};
}

// Collects names in the forms that Cell understands: models by path below "models" without the
// suffix, entities and landscapes with their prefix, pictures by file path.
std::vector<std::string> Everything(const fs::path& baked) {
    std::vector<std::string> items;
    std::error_code error;
    fs::path models = baked / "models";
    // With the error code a missing folder gives the end iterator instead of throwing, so a bake
    // without models goes on to the other kinds.
    for (auto it = fs::recursive_directory_iterator(models, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (error) break;
        if (it->path().extension() != ".mesh") continue;
        // Only the last suffix is removed, so "player.plane.falcon.mesh" gives
        // "player.plane.falcon".
        std::string name = fs::relative(it->path(), models).replace_extension().generic_string();
        items.push_back(name);
    }
    for (const auto& entry : fs::directory_iterator(baked / "entities", error)) {
        if (entry.path().extension() != ".template") continue;
        std::string name = "entities/" + entry.path().stem().string();
        // Entities without a mesh of their own (finish lines, spawners) have nothing to show.
        if (ReadFile(entry.path()).find("\"MeshFilter\"") != std::string::npos) items.push_back(name);
    }
    for (const auto& entry : fs::directory_iterator(baked / "terrain", error))
        if (entry.is_directory()) items.push_back("terrain/" + entry.path().filename().string());
    for (auto it = fs::recursive_directory_iterator(baked / "ui", error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        if (it->path().extension() == ".png") items.push_back(it->path().string());
    }
    // Directory order is unspecified; sorting gives the same sheet layout for the same content.
    std::sort(items.begin(), items.end());
    return items;
}

} // namespace

int RunPreview(const PreviewOptions& options) {
    std::vector<std::string> items = options.items.empty() ? Everything(options.baked) : options.items;
    if (items.empty()) {
        core::Log::Error("tarvok-bake: nothing to preview in {}", options.baked.string());
        return 1;
    }
    std::unique_ptr<GlesPreview> gles;
    if (!options.software) {
        std::string why;
        gles = GlesPreview::Open(options.source, why);
        if (!gles) core::Log::Message("preview: drawing in software ({})", why);
    }
    std::vector<SheetCell> cells;
    int failures = 0;
    for (const auto& item : items) {
        // Catching inside the loop keeps one broken item from costing the whole sheet.
        try {
            cells.push_back(Cell(options, item, gles.get()));
        } catch (const std::exception& e) {
            core::Log::Error(std::string_view(e.what()));
            ++failures;
        }
    }
    if (cells.empty()) return 1;
    // A roughly square grid of at most five columns: 7 cells give 3 columns, 30 cells would give 6
    // and are held to 5.
    int columns = int(std::ceil(std::sqrt(double(cells.size()))));
    Image sheet = ComposeSheet(cells, std::min(columns, 5));
    auto bytes = EncodePng(sheet);
    std::ofstream file(options.output, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A stream that failed to open stays failed through the write, so this test catches that case
    // too.
    if (!file) {
        core::Log::Error("tarvok-bake: cannot write {}", options.output.string());
        return 1;
    }
    core::Log::Message("preview: {} cells in {}", cells.size(), options.output.string());
    // The sheet has been written by now even when this returns 1 for items that failed.
    return failures == 0 ? 0 : 1;
}

} // namespace bake::preview
