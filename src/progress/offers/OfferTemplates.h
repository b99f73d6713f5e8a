#pragma once
// The designer data of an offer's window and shop banner. The profile keeps them as
// data with a kind; the screens above build the window or banner the kind names.
#include "progress/economy/Reward.h"

#include <array>
#include <string>
#include <vector>

namespace Tarvok::Progress {

class ConfigNode;

enum class TextAlign : int32_t { Left = 0, Right = 1, Center = 2, Justify = 3 };
enum class TextVAlign : int32_t { Top = 0, Middle = 1, Bottom = 2 };

// One designer text: a string id, or "/" and the literal text.
struct StringDefinition {
    std::string Font;
    std::array<float, 4> ColorFill{1, 1, 1, 1};
    float Size = 40.0f;
    TextAlign AlignH = TextAlign::Center;
    TextVAlign AlignV = TextVAlign::Middle;
    std::string LocalId;
    std::string Style;

    bool IsDirectText() const { return LocalId.size() >= 2 && LocalId.front() == '/'; }
    std::string Text() const;
};

// One designer picture: a sprite of the main atlas, or a texture loaded lazily.
struct PictureData {
    LazyIcon Picture;
    std::string Sprite;
    std::string Style;
    bool UseSprite() const;
};

enum class OfferWindowKind { Jet, OneToChoose, RenderScope, RenderScopeCard, SimplePicture };
enum class OfferBannerKind { Bundle, SetOf3, NoviceEngineer, RLead, VIP, OneToChoose, Jet, SingleScoped };

struct OfferWindowPrefab {
    OfferWindowKind Kind = OfferWindowKind::SimplePicture;
    std::string Title;
    std::vector<StringDefinition> Strings;
    std::vector<PictureData> Pictures;
    float StatsTopOffset = 100.0f;
    LazyIcon BackPicture;
    std::string ScopeName;
};

struct OfferBannerPrefab {
    OfferBannerKind Kind = OfferBannerKind::Bundle;
    std::string Title;
    std::vector<StringDefinition> Strings;
    std::vector<PictureData> Pictures;
    std::string ScopeName;
};

OfferWindowPrefab ReadOfferWindow(const ConfigNode& node);
OfferBannerPrefab ReadOfferBanner(const ConfigNode& node);

} // namespace Tarvok::Progress
