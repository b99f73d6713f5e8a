// Distance-field glyph sets: each content/fonts/<name>.json names a system font file and
// a size; the pass draws the standard characters into 512 x 512 pages and writes
// fonts/<name>/Config.txt and fonts/<name>/page_<n>.png, one grey channel holding the
// distance field (the game keeps nothing else of a page). Its check makes sure every
// character of every string table is in every glyph set.
#include "baker/atlas/Packer.h"
#include "baker/fonts/Charset.h"
#include "baker/fonts/DistanceField.h"
#include "baker/fonts/FontFace.h"
#include "baker/fonts/GlyphSetConfig.h"
#include "baker/framework/BakeError.h"
#include "baker/framework/Files.h"
#include "baker/framework/JsonFields.h"
#include "baker/framework/Pass.h"
#include "baker/image/Png.h"
#include "baker/strings/StringTables.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <set>

namespace bake {

namespace {

// Serves as both the source folder of the configs and the output folder of the sets.
constexpr const char* kFontRoot = "fonts";
constexpr const char* kSystemFonts = "/usr/share/fonts";
constexpr int kPageTexels = 512;
// The empty gap kept between glyphs and along the page borders, so that sampling at one glyph's
// edge does not pick up its neighbour.
constexpr int kSpacingTexels = 1;
// This code is also in StandardCharset, so every set asks for it. BakeGlyphSet and CheckCoverage
// both treat it apart from the face's own characters.
constexpr char32_t kTitleMarkCode = 0x2588;

struct GlyphSetSource {
    // The face as the config names it, either a bare file name or an absolute path. The written
    // Config.txt carries the set's name instead.
    std::string face;
    std::filesystem::path faceFile;
    int size = 40;
    int spread = 8;
    int oversample = 4;
    std::vector<char32_t> characters;
};

// Relies on Fail not returning: after an empty search, front() would have nothing to give.
std::filesystem::path FindFace(const std::string& name, const Json& where) {
    std::filesystem::path direct(name);
    if (direct.is_absolute()) {
        if (!std::filesystem::exists(direct)) where.Fail(fmt::format("font file '{}' does not exist", name));
        return direct;
    }
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // The error code keeps a missing or unreadable font folder from throwing here; the walk just
    // ends, and the empty result is reported below.
    for (auto it = std::filesystem::recursive_directory_iterator(kSystemFonts, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        if (it->is_regular_file() && it->path().filename() == name) found.push_back(it->path());
    }
    if (found.empty()) where.Fail(fmt::format("no font file '{}' under {}", name, kSystemFonts));
    // Directory order is not fixed, so sorting makes the choice repeatable when several folders
    // hold a file of the same name.
    std::sort(found.begin(), found.end());
    return found.front();
}

// Used in planning, baking and checking alike, so all three see the same face file and character
// list.
GlyphSetSource ReadSource(const std::string& text, const std::string& file) {
    Json json = Json::Parse(text, file);
    JsonFields fields(json);
    GlyphSetSource source;
    const Json& face = fields.Required("face");
    source.face = face.String();
    source.faceFile = FindFace(source.face, face);
    source.size = int(fields.Range("size", 40, 8, 128));
    source.spread = int(fields.Range("spread", 8, 1, 32));
    source.oversample = int(fields.Range("oversample", 4, 1, 8));
    if (source.oversample % 2 && source.oversample != 1)
        fields.Required("oversample").Fail("oversample is 1 or even");
    source.characters = StandardCharset();
    if (const Json* extra = fields.Optional("extra")) {
        for (char32_t c : core::DecodeUtf8(extra->String()))
            source.characters.push_back(c);
    }
    // The extra characters may repeat standard ones. Sorting must come before unique, which drops
    // only adjacent repeats, and CheckCoverage's binary search needs the order as well.
    std::sort(source.characters.begin(), source.characters.end());
    source.characters.erase(std::unique(source.characters.begin(), source.characters.end()),
                            source.characters.end());
    fields.Finish();
    return source;
}

struct Cell {
    GlyphRecord record;
    Image image;
};

// Turns a fine glyph into its field texels and its offsets from the pen and the line top.
Cell MakeCell(const FineGlyph& fine, char32_t code, int base, int spread, int oversample) {
    Cell cell;
    cell.record.id = code;
    // Rounds to 64ths of a pixel: 10.13 becomes 10.125.
    cell.record.xadvance = std::round(fine.advance * 64.0f) / 64.0f;
    // A blank glyph keeps its advance but has width 0, which the packing loop takes as nothing to
    // place.
    if (fine.coverage.width == 0 || fine.coverage.height == 0) return cell;
    // Plain integer division rounds towards zero, so -3 / 4 would give 0 and cut into a glyph that
    // starts left of the pen; floor gives -1.
    auto floorDiv = [oversample](int v) { return int(std::floor(double(v) / oversample)); };
    auto ceilDiv = [oversample](int v) { return int(std::ceil(double(v) / oversample)); };
    // The box grows outwards to whole texels and then by the spread, leaving room for the field to
    // fade out. With oversample 4, spread 8, a fine left of 5 and a width of 30, it runs from -7
    // to 17, 24 texels.
    int left = floorDiv(fine.left) - spread;
    int right = ceilDiv(fine.left + fine.coverage.width) + spread;
    int top = ceilDiv(fine.top) + spread;
    int bottom = floorDiv(fine.top - fine.coverage.height) - spread;
    int width = right - left, height = top - bottom;

    Coverage grid;
    grid.width = width * oversample;
    grid.height = height * oversample;
    grid.values.assign(size_t(grid.width) * size_t(grid.height), 0);
    // Where the glyph starts inside the enlarged grid; in the example above fx is 5 + 28 = 33. The
    // outward rounding keeps both offsets from going negative, so the row copies stay within the
    // grid.
    int fx = fine.left - left * oversample, fy = top * oversample - fine.top;
    for (int y = 0; y < fine.coverage.height; ++y) {
        std::copy_n(&fine.coverage.values[size_t(y) * size_t(fine.coverage.width)], fine.coverage.width,
                    &grid.values[size_t(y + fy) * size_t(grid.width) + size_t(fx)]);
    }
    std::vector<float> field = SignedDistance(grid, oversample);
    cell.image = Image(width, height);
    for (int i = 0; i < width * height; ++i) {
        uint8_t* p = &cell.image.pixels[size_t(i) * 4];
        // The colour is plain white and only alpha carries the field.
        p[0] = p[1] = p[2] = 255;
        p[3] = FieldAlpha(field[size_t(i)], float(spread));
    }
    cell.record.width = width;
    cell.record.height = height;
    cell.record.xoffset = float(left);
    // Offsets point at the enlarged box, not the visible shape, so xoffset is often negative. With
    // base 38 and top 36 the box starts 2 pixels below the line's top.
    cell.record.yoffset = float(base - top);
    return cell;
}

void BakeGlyphSet(JobContext& context, const std::string& name, const std::string& file) {
    GlyphSetSource source = ReadSource(context.ReadSource(file), file);
    // The config has been read by now, so its errors surface even in a check that draws nothing.
    if (context.CheckOnly()) return;
    FontFace face(source.faceFile, source.size, source.oversample);
    // The same rounded value goes into every yoffset and into the config's base; rounding them
    // separately could shift glyphs off the baseline.
    int base = int(std::lround(face.Ascender()));

    std::vector<Cell> cells;
    // Characters the face lacks are left out silently here; CheckCoverage reports those that the
    // strings use.
    for (char32_t code : source.characters) {
        // Titles are led by the full block character; every set draws it as the game's own
        // title mark, whether or not the face has a block of its own.
        if (code == kTitleMarkCode) {
            cells.push_back(MakeCell(face.TitleMark(), code, base, source.spread, source.oversample));
        } else if (face.Has(code)) {
            cells.push_back(MakeCell(face.Render(code), code, base, source.spread, source.oversample));
        }
    }

    // Tall glyphs first so the pages fill evenly; records keep code order.
    std::vector<size_t> order(cells.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Only the indices are sorted. The stable sort keeps equal heights in code order, so the
    // layout does not depend on the sort's internals.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return cells[a].record.height > cells[b].record.height; });
    std::vector<MaxRects> spaces;
    std::vector<Image> pages;
    for (size_t index : order) {
        Cell& cell = cells[index];
        // Blank glyphs take no page space, but their records are still written with the rest, for
        // the sake of the advance.
        if (cell.record.width == 0) continue;
        std::optional<PackItem> spot;
        size_t page = 0;
        // Earlier pages are tried first, so small glyphs late in the order can fill gaps left by
        // tall ones.
        for (; page < spaces.size() && !spot; ++page) {
            spot =
                spaces[page].Insert(cell.record.width + kSpacingTexels, cell.record.height + kSpacingTexels);
            // Leaving here skips the loop's increment, so page still names the page that took the
            // glyph.
            if (spot) break;
        }
        if (!spot) {
            // The space is one texel short and each glyph asks for one extra, then is drawn one
            // texel in. Row and column 0 and 511 therefore stay empty, and the largest glyph that
            // fits is 510 texels.
            spaces.emplace_back(kPageTexels - kSpacingTexels, kPageTexels - kSpacingTexels);
            pages.emplace_back(kPageTexels, kPageTexels);
            for (auto& p : pages.back().pixels)
                p = 255;
            // Alpha is every fourth byte. Zero reads as far outside, which matches the faded rim
            // of the glyph boxes.
            for (size_t i = 3; i < pages.back().pixels.size(); i += 4)
                pages.back().pixels[i] = 0;
            page = spaces.size() - 1;
            spot =
                spaces[page].Insert(cell.record.width + kSpacingTexels, cell.record.height + kSpacingTexels);
            if (!spot)
                throw BakeError(
                    file, "", fmt::format("glyph U+{:04X} is larger than a page", unsigned(cell.record.id)));
        }
        cell.record.x = spot->x + kSpacingTexels;
        cell.record.y = spot->y + kSpacingTexels;
        cell.record.page = int(page);
        pages[page].Blit(cell.image, cell.record.x, cell.record.y);
    }
    if (pages.empty()) throw BakeError(file, "", "the face draws none of the characters");

    GlyphSetInfo info;
    info.face = name;
    info.size = source.size;
    info.padding = source.spread;
    info.lineHeight = int(std::lround(face.LineHeight()));
    info.base = base;
    info.pageWidth = kPageTexels;
    info.pageHeight = kPageTexels;
    info.pages = int(pages.size());
    info.spread = source.spread;
    std::vector<GlyphRecord> records;
    // The cells were never reordered, so the records come out in ascending code order whatever
    // page each glyph landed on.
    for (const auto& cell : cells)
        records.push_back(cell.record);
    std::string folder = fmt::format("{}/{}", kFontRoot, name);
    context.WriteText(folder + "/Config.txt", WriteGlyphSetConfig(info, records));
    for (size_t page = 0; page < pages.size(); ++page) {
        context.Write(folder + "/" + PageFileName(int(page)), EncodeAlphaPng(pages[page]));
    }
}

std::vector<Job> PlanGlyphSets(const SourceTree& tree) {
    std::vector<Job> jobs;
    for (const auto& file : tree.Under(kFontRoot, ".json")) {
        std::string name = std::filesystem::path(file).stem().string();
        Job job;
        job.key = "font:" + name;
        job.inputs.push_back(tree.Absolute(file));
        // The face file is an input too; a config that does not read fails in its job instead.
        try {
            job.inputs.push_back(ReadSource(ReadFile(tree.Absolute(file)), file).faceFile);
        } catch (const BakeError&) {}
        // Name and file are captured by value because the job runs after this loop's variables are
        // gone.
        job.bake = [name, file](JobContext& context) { BakeGlyphSet(context, name, file); };
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// Every character of every string, in every glyph set.
void CheckCoverage(const SourceTree& tree, Findings& findings) {
    std::vector<StringTable> tables = LoadStringTables(tree);
    for (const auto& file : tree.Under(kFontRoot, ".json")) {
        std::string name = std::filesystem::path(file).stem().string();
        GlyphSetSource source;
        try {
            source = ReadSource(ReadFile(tree.Absolute(file)), file);
        } catch (const BakeError&) {
            // A config that does not read is skipped, since its own job reads it again and fails
            // with the message.
            continue;
        }
        // Only Has is called on this face, so no oversampling is needed.
        FontFace face(source.faceFile, source.size, 1);
        // Kept for each glyph set, so a missing character is reported once per set, at the first
        // string that uses it.
        std::set<char32_t> reported;
        for (const auto& table : tables) {
            for (const auto& [key, value] : table.json.Members()) {
                for (char32_t c : core::DecodeUtf8(value.String())) {
                    // Newlines and tabs are not looked up as glyphs.
                    if (c == '\n' || c == '\t' || reported.count(c)) continue;
                    bool listed = std::binary_search(source.characters.begin(), source.characters.end(), c);
                    // Both halves mirror what BakeGlyphSet draws: a character the face has but the
                    // config does not list is still missing from the set, and so is a listed one
                    // the face lacks. The title mark needs no glyph in the face.
                    if (listed && (face.Has(c) || c == kTitleMarkCode)) continue;
                    reported.insert(c);
                    findings.Add(fmt::format("{}:{}: character U+{:04X} '{}' is not in glyph set {}",
                                             table.file, value.Place(), unsigned(c),
                                             core::EncodeUtf8(std::u32string(1, c)), name));
                }
            }
        }
    }
}

} // namespace

// Planning yields one job for each config, while the check runs over all sets and string tables
// together.
Pass GlyphSetPass() { return Pass{"font", 3, PlanGlyphSets, CheckCoverage}; }

} // namespace bake
