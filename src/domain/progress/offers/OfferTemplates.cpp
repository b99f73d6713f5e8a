/*
 * Reads the window and banner templates of offers from configuration. Each Read looks up "kind" in
 * a table of makers, constructs that class, fills the shared title, texts and pictures, and lastly
 * lets the class read its own keys through ReadOwn. StringDefinition and PictureData parse the
 * single texts and pictures inside.
 */
#include "domain/progress/offers/OfferTemplates.h"

#include "domain/progress/root/ConfigFile.h"
#include "framework/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace Tarvok::Progress {
namespace {

// One row of a kind table: the configuration's word and a maker that returns the new template as
// its base type.
template <class Base>
struct Kind {
    const char* name;
    std::function<core::Ref<Base>()> make;
};

template <class Base, class T>
Kind<Base> KindOf(const char* name) {
    return {name, [] { return core::Ref<Base>(core::Make<T>()); }};
}

// Compares names exactly, case included. Nothing is returned after the loop, so an unknown kind
// must leave through Fail's exception.
template <class Base>
core::Ref<Base> MakeKind(const ConfigNode& node, const std::vector<Kind<Base>>& kinds) {
    const std::string kind = node.String("kind");
    for (const Kind<Base>& known : kinds)
        if (kind == known.name) return known.make();
    node.Fail("kind", "names no window or banner of the shop");
}

// A missing color gives opaque white. A present one must have exactly four entries, so [1, 0, 0]
// without alpha is refused.
std::array<float, 4> ReadColor(const ConfigNode& node) {
    std::array<float, 4> color{1, 1, 1, 1};
    if (!node.Has("color")) return color;
    const core::Json& value = node.Value().Get("color");
    if (!value.IsArray() || value.Size() != 4) node.Fail("color", "must be four numbers");
    for (size_t i = 0; i < 4; ++i)
        color[i] = value.At(i).AsFloat(1.0f);
    return color;
}

LazyIcon ReadPicture(const ConfigNode& node) {
    return LazyIcon{node.String("picture", ""), node.Float("pictureScale", 1.0f)};
}

// Title, "strings" and "pictures" may all be left out, giving an empty title and empty lists.
// Entries are appended in file order.
void ReadShared(const ConfigNode& node, std::string& title, std::vector<StringDefinition>& strings,
                std::vector<PictureData>& pictures) {
    title = node.String("title", "");
    if (node.Has("strings"))
        for (const ConfigNode& text : node.Array("strings"))
            strings.push_back(StringDefinition::Read(text));
    if (node.Has("pictures"))
        for (const ConfigNode& picture : node.Array("pictures"))
            pictures.push_back(PictureData::Read(picture));
}

} // namespace

StringDefinition StringDefinition::Read(const ConfigNode& node) {
    StringDefinition definition;
    definition._font = node.String("font", "");
    definition._colorFill = ReadColor(node);
    definition._size = node.Float("size", 40.0f);
    // Clamping keeps the cast within the enum's values: 7 becomes 3, Justify, and -1 becomes 0,
    // Left. A missing key gives 2, Center.
    definition._alignH = static_cast<TextAlign>(std::clamp(node.Int("alignH", 2), 0, 3));
    definition._alignV = static_cast<TextVAlign>(std::clamp(node.Int("alignV", 1), 0, 2));
    // The one text key read without a default.
    definition._localId = node.String("text");
    definition._style = node.String("style", "");
    return definition;
}

// "/Sale" gives "Sale" without a lookup. A lone "/" is too short to count as literal text and is
// looked up as an id.
std::string StringDefinition::Text() const {
    if (IsDirectText()) return _localId.substr(1);
    return Nimbra::Common::Localization::GetString(_localId);
}

PictureData PictureData::Read(const ConfigNode& node) {
    PictureData data;
    data._pictureData = LazyIcon{node.String("picture", ""), node.Float("scale", 1.0f)};
    data._sprite = node.String("sprite", "");
    data._style = node.String("style", "");
    return data;
}

// A sprite name made only of spaces counts as none. The unsigned char parameter matters because
// isspace is undefined for negative char values.
bool PictureData::UseSprite() const {
    return std::any_of(_sprite.begin(), _sprite.end(), [](unsigned char c) { return !std::isspace(c); });
}

// The table is built on the first call and reused. ReadOwn is virtual, so it reaches the class
// chosen by "kind".
core::Ref<OfferWindowPrefab> OfferWindowPrefab::Read(const ConfigNode& node) {
    static const std::vector<Kind<OfferWindowPrefab>> kKinds = {
        KindOf<OfferWindowPrefab, JetOfferWindowPrefab>("jet"),
        KindOf<OfferWindowPrefab, OneToChooseWindowPrefab>("oneToChoose"),
        KindOf<OfferWindowPrefab, RenderScopeWindowPrefab>("renderScope"),
        KindOf<OfferWindowPrefab, RenderScopeCardWindow>("renderScopeCard"),
        KindOf<OfferWindowPrefab, SimplePictureWindowPrefab>("simplePicture"),
    };
    core::Ref<OfferWindowPrefab> window = MakeKind(node, kKinds);
    ReadShared(node, window->_title, window->_strings, window->_pictures);
    window->ReadOwn(node);
    return window;
}

void JetOfferWindowPrefab::ReadOwn(const ConfigNode& node) {
    _statsTopOffset = node.Float("statsTopOffset", 100.0f);
    _pictureData = ReadPicture(node);
}

// "renderScopeCard" inherits this, so it reads "scope" as well.
void RenderScopeWindowPrefab::ReadOwn(const ConfigNode& node) { _scopeName = node.String("scope"); }

void SimplePictureWindowPrefab::ReadOwn(const ConfigNode& node) { _pictureData = ReadPicture(node); }

// Works as the window's Read does, with its own table. Kinds that don't override ReadOwn take just
// the shared keys.
core::Ref<_OfferBannerPrefab> _OfferBannerPrefab::Read(const ConfigNode& node) {
    static const std::vector<Kind<_OfferBannerPrefab>> kKinds = {
        KindOf<_OfferBannerPrefab, OfferBannerBundlePrefab>("bundle"),
        KindOf<_OfferBannerPrefab, OfferBannerBumblbeePrefab>("setOf3"),
        KindOf<_OfferBannerPrefab, OfferBannerNovEngineerPrefab>("noviceEngineer"),
        KindOf<_OfferBannerPrefab, OfferBannerRLeadPrefab>("rLead"),
        KindOf<_OfferBannerPrefab, OfferBannerVIPPrefab>("vip"),
        KindOf<_OfferBannerPrefab, OfferBannerOneToChoosePrefab>("oneToChoose"),
        KindOf<_OfferBannerPrefab, JetBannerPrefab>("jet"),
        KindOf<_OfferBannerPrefab, SingleScopedOfferBannerPrefab>("singleScoped"),
    };
    core::Ref<_OfferBannerPrefab> banner = MakeKind(node, kKinds);
    ReadShared(node, banner->_title, banner->_strings, banner->_pictures);
    banner->ReadOwn(node);
    return banner;
}

// Of the kinds in the table, "singleScoped" alone reaches this.
void _ScopedOfferBannerPrefab::ReadOwn(const ConfigNode& node) { _scopeName = node.String("scope"); }

} // namespace Tarvok::Progress
