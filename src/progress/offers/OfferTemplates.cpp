/*
 * Turns the configuration of an offer's window or banner into plain data. Both readers first
 * resolve the kind, then take title, texts and pictures through ReadShared, and finally add their
 * own fields. Most fields have a default; an unknown kind or a malformed color is reported through
 * the node's Fail.
 */
#include "progress/offers/OfferTemplates.h"

#include "framework/localization/Localization.h"
#include "progress/root/ConfigFile.h"

#include <algorithm>
#include <cctype>

namespace Tarvok::Progress {
namespace {
// The position of the name becomes the enum value, so each name table must keep the order of its
// enum: "setOf3" is at index 1 and SetOf3 is 1. Fail must not return, as no value follows it.
template <class Kind, size_t N>
Kind ReadKind(const ConfigNode& node, const std::array<const char*, N>& names) {
    const std::string kind = node.String("kind");
    for (size_t i = 0; i < N; ++i)
        if (kind == names[i]) return static_cast<Kind>(i);
    node.Fail("kind", "names no window or banner of the shop");
}

constexpr std::array<const char*, 5> kWindowKinds = {"jet", "oneToChoose", "renderScope", "renderScopeCard",
                                                     "simplePicture"};
constexpr std::array<const char*, 8> kBannerKinds = {
    "bundle", "setOf3", "noviceEngineer", "rLead", "vip", "oneToChoose", "jet", "singleScoped"};

std::array<float, 4> ReadColor(const ConfigNode& node) {
    std::array<float, 4> color{1, 1, 1, 1};
    if (!node.Has("color")) return color;
    const core::Json& value = node.Value().Get("color");
    // A color of three numbers is refused, not padded; leaving the color out gives all ones.
    if (!value.IsArray() || value.Size() != 4) node.Fail("color", "must be four numbers");
    for (size_t i = 0; i < 4; ++i)
        color[i] = value.At(i).AsFloat(1.0f);
    return color;
}

void ReadShared(const ConfigNode& node, std::string& title, std::vector<StringDefinition>& strings,
                std::vector<PictureData>& pictures) {
    title = node.String("title", "");
    if (node.Has("strings"))
        for (const ConfigNode& text : node.Array("strings")) {
            StringDefinition definition;
            definition.Font = text.String("font", "");
            definition.ColorFill = ReadColor(text);
            definition.Size = text.Float("size", 40.0f);
            // Clamped before the cast so that the value always names an enumerator: 7 becomes 3,
            // Justify, and -1 becomes 0, Left.
            definition.AlignH = static_cast<TextAlign>(std::clamp(text.Int("alignH", 2), 0, 3));
            definition.AlignV = static_cast<TextVAlign>(std::clamp(text.Int("alignV", 1), 0, 2));
            definition.LocalId = text.String("text");
            definition.Style = text.String("style", "");
            strings.push_back(std::move(definition));
        }
    if (node.Has("pictures"))
        for (const ConfigNode& picture : node.Array("pictures"))
            pictures.push_back(
                PictureData{LazyIcon{picture.String("picture", ""), picture.Float("scale", 1.0f)},
                            picture.String("sprite", ""), picture.String("style", "")});
}
} // namespace

std::string StringDefinition::Text() const {
    // "/Sale" shows as "Sale". A lone "/" is too short to be direct text and is looked up as a
    // string id.
    if (IsDirectText()) return LocalId.substr(1);
    return Nimbra::Common::Localization::GetString(LocalId);
}

bool PictureData::UseSprite() const {
    // A name of spaces alone counts as no sprite. The unsigned char matters: isspace is undefined
    // for negative char values.
    return std::any_of(Sprite.begin(), Sprite.end(), [](unsigned char c) { return !std::isspace(c); });
}

OfferWindowPrefab ReadOfferWindow(const ConfigNode& node) {
    OfferWindowPrefab window;
    window.Kind = ReadKind<OfferWindowKind>(node, kWindowKinds);
    ReadShared(node, window.Title, window.Strings, window.Pictures);
    window.StatsTopOffset = node.Float("statsTopOffset", 100.0f);
    window.BackPicture = LazyIcon{node.String("picture", ""), node.Float("pictureScale", 1.0f)};
    // Read for every kind and not checked against it; empty when absent.
    window.ScopeName = node.String("scope", "");
    return window;
}

OfferBannerPrefab ReadOfferBanner(const ConfigNode& node) {
    OfferBannerPrefab banner;
    banner.Kind = ReadKind<OfferBannerKind>(node, kBannerKinds);
    ReadShared(node, banner.Title, banner.Strings, banner.Pictures);
    banner.ScopeName = node.String("scope", "");
    return banner;
}

} // namespace Tarvok::Progress
