#pragma once
// The large card of one resource: its picture on the large slot back with the count
// in the corner. It follows the stored count of the resource, or shows a fixed one,
// and fades in and out as a whole.
#include "domain/progress/items/ItemID.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Components {

class ResourceLargeBlock : public Nimbra::UI::Chain<ResourceLargeBlock, Nimbra::UI::Rect> {
public:
    // Resource pictures are drawn for the large slot back at their own size.
    static constexpr float kIconScale = 1.0f;

    explicit ResourceLargeBlock(Progress::ResourceID resourceID)
        : _resourceID(resourceID) {}
    ResourceLargeBlock(Progress::ResourceID resourceID, int count)
        : _resourceID(resourceID)
        , fixedCount_(count) {}

    void UpdateCounts(int count);
    ResourceLargeBlock& SetZeroOpacity();
    void Appear(float time);
    void Desappear(float time);

    Progress::ResourceID ResourceID() const { return _resourceID; }
    Nimbra::UI::Label& countLabel() const { return *_recourceCount; }
    Nimbra::UI::TexturedRect& resourceIcon() const { return *_resourceIcon; }
    bool dataBinded() const { return _dataBinded; }

protected:
    void SetUp() override;

private:
    Progress::ResourceID _resourceID;
    int fixedCount_ = -1;
    core::Ref<Nimbra::UI::Label> _recourceCount;
    core::Ref<Nimbra::UI::TexturedRect> _resourceBack;
    core::Ref<Nimbra::UI::TexturedRect> _resourceIcon;
    bool _dataBinded = false;
};

} // namespace Tarvok::GUI::Components
