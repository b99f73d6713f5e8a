#pragma once
// One crafting resource as its icon on a slot-shaped back with a count: the base of
// the upgrade requirement rows and the reactor's blocks. The icon loads lazily; the
// count text is the subclass's.
#include "domain/progress/items/ItemID.h"
#include "presentation/kit/tap/IInteractable.h"
#include "presentation/kit/tap/TapController.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <functional>
#include <string>

namespace Tarvok::Common {
class LazyTexture;
}

namespace Tarvok::GUI::Components {

enum class ResourceBlockSize : int { Small = 0, Large = 1 };

struct ResourceBlockStyle {
    ResourceBlockSize Size = ResourceBlockSize::Small;
    Nimbra::UI::TextAlign CountAlign = Nimbra::UI::TextAlign::center;
    std::string CountStyle;
};

class ResourceBlock : public Nimbra::UI::QuadApi<ResourceBlock>, public IInteractable {
public:
    ~ResourceBlock() override;

    void SetCount(const std::string& count);
    void ChangeResource(Progress::ResourceID resource);
    void SetAsInterractale(std::function<void()> tapAction);
    void SetIcon(const core::Ref<Common::LazyTexture>& iconLazy, float scale);

    void Out() override {}
    void Hover() override {}
    Nimbra::UI::Element& RefElement() override { return *this; }

    Progress::ResourceID ResourceID() const { return _resourceID; }
    Nimbra::UI::Label& countLabel() const { return *countLabel_; }
    Nimbra::UI::TexturedRect& resourceIcon() const { return *resourceIcon_; }
    TapController* tapController() const { return tapController_; }

protected:
    ResourceBlock(Progress::ResourceID id, ResourceBlockStyle style)
        : _resourceID(id)
        , style_(std::move(style)) {}
    void SetUp() override;

private:
    void UpdateIcon();
    float IconScale() const;

    Progress::ResourceID _resourceID;
    ResourceBlockStyle style_;
    core::Ref<Nimbra::UI::TexturedRect> resourceIcon_;
    core::Ref<Nimbra::UI::Label> countLabel_;
    TapController* tapController_ = nullptr;
    int iconGeneration_ = 0;
};

// Owned against required: the owned number is pale yellow when it suffices and
// light red when it falls short.
class UsingResourceBlock : public ResourceBlock {
public:
    static constexpr const char* kEnoughTag = "<* c:fff798;>";
    static constexpr const char* kShortTag = "<* c:ff8888;>";

    UsingResourceBlock(Progress::ResourceID id, ResourceBlockStyle style)
        : ResourceBlock(id, std::move(style)) {}
    void SetCounts(int required, int existing);

protected:
    void SetUp() override;
};

} // namespace Tarvok::GUI::Components
