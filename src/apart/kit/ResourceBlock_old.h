#pragma once
// The earlier, plain form of a resource row: the resource's picture on the small slot
// back over "stored/required", the stored part in pale yellow. Given a stored resource
// it follows its count; given only the id it shows what it is told.
#include "domain/progress/items/ItemID.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Progress {
class ItemResourse;
}

namespace Tarvok::GUI::Components {

class ResourceBlock_old : public Nimbra::UI::Chain<ResourceBlock_old, Nimbra::UI::Rect> {
public:
    static constexpr const char* kStoredTag = "<* c:fff798;>";
    // The pictures are drawn at the scale of the small resource rows.
    static constexpr float kIconScale = 0.55f;

    ResourceBlock_old(Progress::ItemResourse& material, int requiredCount);
    ResourceBlock_old(Progress::ResourceID resourceID, int requiredCount)
        : _resourceID(resourceID)
        , _requiredCount(requiredCount) {}

    void UpdateCounts(int count);

    Nimbra::UI::Label& countLabel() const { return *_recourceCount; }
    bool dataBinded() const { return _dataBinded; }

protected:
    void SetUp() override;

private:
    Progress::ResourceID _resourceID;
    core::Weak<Progress::ItemResourse> _resource;
    int _requiredCount = 0;
    core::Ref<Nimbra::UI::Label> _recourceCount;
    core::Ref<Nimbra::UI::TexturedRect> _resourceBack;
    core::Ref<Nimbra::UI::TexturedRect> _resourceIcon;
    bool _dataBinded = false;
};

} // namespace Tarvok::GUI::Components
