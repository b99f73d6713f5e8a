// The style properties only labels understand, on top of every element's.
#include "ui/text/label/Label.h"

#include "ui/style/PropertyTable.h"

#include "core/Statics.h"

#include <memory>

namespace Nimbra::UI {

namespace {

std::unique_ptr<Style::PropertyTable>& Table() {
    static std::unique_ptr<Style::PropertyTable> table;
    return table;
}

const core::ResetHook kReset([] { Table().reset(); });

Label& AsLabel(Element& target) {
    if (auto* label = dynamic_cast<Label*>(&target)) return *label;
    throw Style::ElementException("Target must be Label for lineHeight property", target);
}

} // namespace

void Label::InitParser() {
    auto table = std::make_unique<Style::PropertyTable>(Style::PropertyTable::Default());
    table->AddParser({"line-height", [](Element& target, const Style::PropertyTokens& tokens) {
                          AsLabel(target).SetLineHeight(tokens.First().AsNumber());
                      }});
    table->AddParser({"threshold", [](Element& target, const Style::PropertyTokens& tokens) {
                          Label& label = AsLabel(target);
                          label.SDF_SetThreshold(tokens[0].AsNumber(), tokens[1].AsNumber());
                      }});
    Table() = std::move(table);
}

const Style::PropertyTable& Label::propertyTable() const {
    if (!Table()) InitParser();
    return *Table();
}

} // namespace Nimbra::UI
