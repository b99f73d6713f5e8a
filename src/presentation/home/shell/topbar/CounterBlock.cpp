/*
 * Turns an observable integer into the text of a label. SetUp builds the label first and binds the
 * observer after it; from then on changes arrive at CountChanged, which formats the value through
 * the virtual FormateValue. The kind supplies the source through Data, and OnRemove releases the
 * binding.
 */
#include "presentation/home/shell/topbar/CounterBlock.h"

#include "presentation/kit/params/UIParams.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

namespace {
constexpr core::Vec4 kCountTop{1.0f, 1.0f, 1.0f, 1.0f};
constexpr core::Vec4 kCountBottom{0.7569f, 0.7176f, 0.6196f, 1.0f};
} // namespace

CounterBlock::CounterBlock(float centre, float labelCentre)
    : centre_(centre)
    , labelCentre_(labelCentre) {}

CounterBlock::~CounterBlock() = default;

void CounterBlock::SetUp() {
    Chain::SetUp();
    BaseInit();
    CreateComponents();
    // Last, because CountChanged writes to the label that CreateComponents makes.
    BindData();
}

void CounterBlock::BaseInit() { Style("width:326;height:145;bottom:0;").Center(centre_); }

void CounterBlock::CreateComponents() {
    countLabel_ =
        UI::New<UI::Label>(GUI::UIParams::digitsFont(), UI::Unit(kCountPoints, UI::UnitType::points),
                           UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("bottom:87;width:100%;z-index:5;")
            .Center(labelCentre_)
            .SetName("CountLabel")
            .IgnoreEvents(true)
            .AppendTo(*this)
            .Ref();
    countLabel_->SetMultyline(false);
    countLabel_->SetColorFilling(kCountTop, kCountBottom, UI::FontColorFilling::verticalGradient);
}

void CounterBlock::BindData() {
    Nimbra::Common::IObservableValueProvider<int>* data = Data();
    // Without a source the label stays blank and binding_ stays empty.
    if (!data) return;
    using Changed = Nimbra::Common::ObservableValueChanged<int>;
    // The observer holds the counter weakly and ignores one that is removed, so a late change
    // doesn't touch its label.
    data->BindObserver({static_cast<const void*>(this),
                        [weak = core::Weak<CounterBlock>(this)](Changed& e) {
                            CounterBlock* self = weak.Get();
                            if (self && !self->IsRemoved()) self->CountChanged(e.Value());
                        }},
                       binding_);
}

void CounterBlock::CountChanged(int value) { countLabel_->SetText(FormateValue(value)); }

void CounterBlock::UnbindData() {
    binding_.Release();
    binding_ = {};
}

void CounterBlock::CreateAddButton(const GUI::Components::SpriteButtonStyle& style, const char* buttonStyle,
                                   const char* areaStyle, std::function<void()> action) {
    addButton_ =
        UI::New<GUI::Components::SpriteButton>(style, GUI::Components::HoveringType::SizeAndStyle, 1.0f);
    addButton_->Style(buttonStyle).SetName("addButton").AppendTo(*this);
    addArea_ = UI::New<UI::Rect>()->Style(areaStyle).SetName("addButton_eventAdapter").AppendToRoot().Ref();
    addArea_->SetOuter(true, nullptr);
    addButton_->BindEventAdapter(*addArea_);
    addButton_->SetAction(std::move(action));
    addButton_->Appear();
}

void CounterBlock::OnRemove() {
    UnbindData();
    // The tap area is a child of the root, not of the counter, so it has to be removed by hand.
    // Counters without an add button have none, hence the null test.
    if (addArea_ && !addArea_->IsRemoved()) addArea_->Remove();
    Chain::OnRemove();
}

} // namespace Tarvok::Emvironments::Base
