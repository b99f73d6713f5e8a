#pragma once
// The designer templates of an offer's window and shop banner. Each template
// constructs its own window or banner class; those classes live in the screens
// above the profile, so the template hands itself to a builder those screens
// supply, one operation per class, and gets back what the screens made.
#include "domain/progress/economy/Reward.h"

#include <array>
#include <string>
#include <vector>

namespace Tarvok::Progress {

class ConfigNode;
class Offer;

enum class TextAlign : int32_t { Left = 0, Right = 1, Center = 2, Justify = 3 };
enum class TextVAlign : int32_t { Top = 0, Middle = 1, Bottom = 2 };

// One designer text: a string id, or "/" and the literal text.
class StringDefinition {
public:
    // {"font","color":[r,g,b,a],"size","alignH","alignV","text","style"}.
    static StringDefinition Read(const ConfigNode& node);

    const std::string& Font() const { return _font; }
    const std::array<float, 4>& ColorFill() const { return _colorFill; }
    float Size() const { return _size; }
    TextAlign AlignH() const { return _alignH; }
    TextVAlign AlignV() const { return _alignV; }
    const std::string& LocalId() const { return _localId; }
    const std::string& Style() const { return _style; }

    bool IsDirectText() const { return _localId.size() >= 2 && _localId.front() == '/'; }
    std::string Text() const;

private:
    std::string _font;
    std::array<float, 4> _colorFill{1, 1, 1, 1};
    float _size = 40.0f;
    TextAlign _alignH = TextAlign::Center;
    TextVAlign _alignV = TextVAlign::Middle;
    std::string _localId;
    std::string _style;
};

// One designer picture: a sprite of the main atlas, or a texture loaded lazily.
class PictureData {
public:
    // {"picture","scale","sprite","style"}.
    static PictureData Read(const ConfigNode& node);

    const LazyIcon& Picture() const { return _pictureData; }
    const std::string& Sprite() const { return _sprite; }
    const std::string& Style() const { return _style; }
    bool UseSprite() const;

private:
    LazyIcon _pictureData;
    std::string _sprite;
    std::string _style;
};

class JetOfferWindowPrefab;
class OneToChooseWindowPrefab;
class RenderScopeWindowPrefab;
class RenderScopeCardWindow;
class SimplePictureWindowPrefab;

// The window classes, one operation for each window template.
class IOfferWindows {
public:
    virtual ~IOfferWindows() = default;
    virtual core::Ref<core::Object> OfferJetWindow(const JetOfferWindowPrefab& prefab, Offer& offer) = 0;
    virtual core::Ref<core::Object> OneToChooseWindow(const OneToChooseWindowPrefab& prefab,
                                                      Offer& offer) = 0;
    virtual core::Ref<core::Object> ScopedWindow(const RenderScopeWindowPrefab& prefab, Offer& offer) = 0;
    virtual core::Ref<core::Object> SingleCardScopedWindow(const RenderScopeCardWindow& prefab,
                                                           Offer& offer) = 0;
    virtual core::Ref<core::Object> SimplePictureWindow(const SimplePictureWindowPrefab& prefab,
                                                        Offer& offer) = 0;
};

// The shared part of every window template: title key, designer texts and pictures.
class OfferWindowPrefab : public core::Object {
public:
    // {"kind":"jet"|"oneToChoose"|"renderScope"|"renderScopeCard"|"simplePicture",
    //  "title","strings","pictures", and the kind's own keys}; throws ConfigError.
    static core::Ref<OfferWindowPrefab> Read(const ConfigNode& node);

    const std::string& Title() const { return _title; }
    const std::vector<StringDefinition>& Strings() const { return _strings; }
    const std::vector<PictureData>& Pictures() const { return _pictures; }

    virtual core::Ref<core::Object> CreateWindow(Offer& offer, IOfferWindows& windows) const = 0;

protected:
    virtual void ReadOwn(const ConfigNode& node) { (void)node; }

private:
    std::string _title;
    std::vector<StringDefinition> _strings;
    std::vector<PictureData> _pictures;
};

// A jet's offer: its stats strip below the title and a large picture.
class JetOfferWindowPrefab final : public OfferWindowPrefab {
public:
    float StatsTopOffset() const { return _statsTopOffset; }
    const LazyIcon& BackPicture() const { return _pictureData; }
    core::Ref<core::Object> CreateWindow(Offer& offer, IOfferWindows& windows) const override {
        return windows.OfferJetWindow(*this, offer);
    }

protected:
    void ReadOwn(const ConfigNode& node) override;

private:
    float _statsTopOffset = 100.0f;
    LazyIcon _pictureData;
};

class OneToChooseWindowPrefab final : public OfferWindowPrefab {
public:
    core::Ref<core::Object> CreateWindow(Offer& offer, IOfferWindows& windows) const override {
        return windows.OneToChooseWindow(*this, offer);
    }
};

// A window over a 3-D offer scene, named by the template.
class RenderScopeWindowPrefab : public OfferWindowPrefab {
public:
    const std::string& ScopeName() const { return _scopeName; }
    core::Ref<core::Object> CreateWindow(Offer& offer, IOfferWindows& windows) const override {
        return windows.ScopedWindow(*this, offer);
    }

protected:
    void ReadOwn(const ConfigNode& node) override;

private:
    std::string _scopeName;
};

// The scoped window that shows its offer's one reward as a card.
class RenderScopeCardWindow final : public RenderScopeWindowPrefab {
public:
    core::Ref<core::Object> CreateWindow(Offer& offer, IOfferWindows& windows) const override {
        return windows.SingleCardScopedWindow(*this, offer);
    }
};

class SimplePictureWindowPrefab final : public OfferWindowPrefab {
public:
    const LazyIcon& BackPicture() const { return _pictureData; }
    core::Ref<core::Object> CreateWindow(Offer& offer, IOfferWindows& windows) const override {
        return windows.SimplePictureWindow(*this, offer);
    }

protected:
    void ReadOwn(const ConfigNode& node) override;

private:
    LazyIcon _pictureData;
};

class OfferBannerBundlePrefab;
class OfferBannerBumblbeePrefab;
class OfferBannerNovEngineerPrefab;
class OfferBannerRLeadPrefab;
class OfferBannerVIPPrefab;
class OfferBannerOneToChoosePrefab;
class JetBannerPrefab;
class SingleScopedOfferBannerPrefab;

// The shop banner classes, one operation for each banner template.
class IOfferBanners {
public:
    virtual ~IOfferBanners() = default;
    virtual core::Ref<core::Object> ShopBundleBanner(const OfferBannerBundlePrefab& prefab, Offer& offer) = 0;
    virtual core::Ref<core::Object> ShopOfferSetOf3(const OfferBannerBumblbeePrefab& prefab,
                                                    Offer& offer) = 0;
    virtual core::Ref<core::Object> NoviceEngineerShopBanner(const OfferBannerNovEngineerPrefab& prefab,
                                                             Offer& offer) = 0;
    virtual core::Ref<core::Object> ShopOfferRLead(const OfferBannerRLeadPrefab& prefab, Offer& offer) = 0;
    virtual core::Ref<core::Object> VIPOfferShopBanner(const OfferBannerVIPPrefab& prefab, Offer& offer) = 0;
    virtual core::Ref<core::Object> GoldOfferBanner(const OfferBannerOneToChoosePrefab& prefab,
                                                    Offer& offer) = 0;
    virtual core::Ref<core::Object> JetOfferBanner(const JetBannerPrefab& prefab, Offer& offer) = 0;
    virtual core::Ref<core::Object> SingleScopedBanner(const SingleScopedOfferBannerPrefab& prefab,
                                                       Offer& offer) = 0;
};

// The shared part of every banner template: title key, designer texts and pictures.
class _OfferBannerPrefab : public core::Object {
public:
    // {"kind":"bundle"|"setOf3"|"noviceEngineer"|"rLead"|"vip"|"oneToChoose"|"jet"|
    //  "singleScoped","title","strings","pictures", and "scope" for scoped ones};
    // throws ConfigError.
    static core::Ref<_OfferBannerPrefab> Read(const ConfigNode& node);

    const std::string& Title() const { return _title; }
    const std::vector<StringDefinition>& Strings() const { return _strings; }
    const std::vector<PictureData>& Pictures() const { return _pictures; }
    // The set of three lays out exactly three rewards.
    virtual bool NeedsThreeRewards() const { return false; }

    virtual core::Ref<core::Object> CreateBanner(Offer& offer, IOfferBanners& banners) const = 0;

protected:
    virtual void ReadOwn(const ConfigNode& node) { (void)node; }

private:
    std::string _title;
    std::vector<StringDefinition> _strings;
    std::vector<PictureData> _pictures;
};

class OfferBannerBundlePrefab : public _OfferBannerPrefab {
public:
    core::Ref<core::Object> CreateBanner(Offer& offer, IOfferBanners& banners) const override {
        return banners.ShopBundleBanner(*this, offer);
    }
};

class OfferBannerBumblbeePrefab final : public OfferBannerBundlePrefab {
public:
    bool NeedsThreeRewards() const override { return true; }
    core::Ref<core::Object> CreateBanner(Offer& offer, IOfferBanners& banners) const override {
        return banners.ShopOfferSetOf3(*this, offer);
    }
};

class OfferBannerNovEngineerPrefab final : public OfferBannerBundlePrefab {
public:
    core::Ref<core::Object> CreateBanner(Offer& offer, IOfferBanners& banners) const override {
        return banners.NoviceEngineerShopBanner(*this, offer);
    }
};

class OfferBannerRLeadPrefab final : public OfferBannerBundlePrefab {
public:
    core::Ref<core::Object> CreateBanner(Offer& offer, IOfferBanners& banners) const override {
        return banners.ShopOfferRLead(*this, offer);
    }
};

class OfferBannerVIPPrefab final : public OfferBannerBundlePrefab {
public:
    core::Ref<core::Object> CreateBanner(Offer& offer, IOfferBanners& banners) const override {
        return banners.VIPOfferShopBanner(*this, offer);
    }
};

class OfferBannerOneToChoosePrefab final : public _OfferBannerPrefab {
public:
    core::Ref<core::Object> CreateBanner(Offer& offer, IOfferBanners& banners) const override {
        return banners.GoldOfferBanner(*this, offer);
    }
};

// Serves single-reward offers whose reward is a jet.
class JetBannerPrefab final : public _OfferBannerPrefab {
public:
    core::Ref<core::Object> CreateBanner(Offer& offer, IOfferBanners& banners) const override {
        return banners.JetOfferBanner(*this, offer);
    }
};

// A banner over a 3-D offer scene, named by the template.
class _ScopedOfferBannerPrefab : public _OfferBannerPrefab {
public:
    const std::string& ScopeName() const { return _scopeName; }

protected:
    void ReadOwn(const ConfigNode& node) override;

private:
    std::string _scopeName;
};

class SingleScopedOfferBannerPrefab final : public _ScopedOfferBannerPrefab {
public:
    core::Ref<core::Object> CreateBanner(Offer& offer, IOfferBanners& banners) const override {
        return banners.SingleScopedBanner(*this, offer);
    }
};

} // namespace Tarvok::Progress
