// Keyed label texts: the label keeps its string key and rebuilds its text from the
// new table after every language change.
#include "ui/text/label/Label.h"

#include "core/Log.h"
#include "framework/localization/Localization.h"

namespace Nimbra::UI {

std::string Label::LocalText(const std::string& key) const {
    std::string text;
    if (_formatedObjs.empty()) {
        text = Common::Localization::GetString(key);
    } else {
        std::vector<core::FormatArg> args;
        args.reserve(_formatedObjs.size());
        for (const LabelArg& a : _formatedObjs)
            args.push_back(a.Arg());
        text = Common::Localization::GetFormatetString(key, std::span<const core::FormatArg>(args));
    }
    return _afterLocalSet ? _afterLocalSet(text) : text;
}

Label& Label::SetTextByID(const std::string& stringID, AfterLocalSet afterLocalSet) {
    _afterLocalSet = std::move(afterLocalSet);
    SetAttribute(kLocalizationAttribute, stringID);
    std::string text = Common::Localization::GetString(stringID);
    if (_afterLocalSet) text = _afterLocalSet(text);
    SetText(std::move(text), false);
    BindLocal();
    return *this;
}

Label& Label::SetFormatedTextByID(const std::string& stringID, AfterLocalSet afterLocalSet,
                                  std::vector<LabelArg> obj) {
    _afterLocalSet = std::move(afterLocalSet);
    _formatedObjs = std::move(obj);
    SetAttribute(kLocalizationAttribute, stringID);
    SetText(LocalText(stringID), false);
    BindLocal();
    return *this;
}

void Label::BindLocal() {
    if (_localBindex) return;
    _localBindex = true;
    Common::Localization::onLocalizationChanged().Add(
        Events::Delegate<Common::LocalizationChanged&>(this, &Label::UpdateLocal));
}

void Label::UnbindLocal() {
    if (!_localBindex) return;
    _localBindex = false;
    Common::Localization::onLocalizationChanged().Remove(
        Events::Delegate<Common::LocalizationChanged&>(this, &Label::UpdateLocal));
}

void Label::UpdateLocal(Common::LocalizationChanged&) {
    if (IsRemoved()) {
        core::Log::Warning("Not unbinded local label");
        return;
    }
    if (!CheckAttribute(kLocalizationAttribute)) return;
    SetText(LocalText(GetAttribute<std::string>(kLocalizationAttribute)), false);
}

} // namespace Nimbra::UI
