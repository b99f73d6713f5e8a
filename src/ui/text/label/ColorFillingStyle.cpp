/*
 * Links a style to its inactive counterpart once; both must share a filling kind, and a refused
 * call logs an error and changes nothing.
 */
#include "ui/text/label/ColorFillingStyle.h"

#include "core/Log.h"

namespace Nimbra::UI {

ColorFillingStyle& ColorFillingStyle::SetIactive(core::Ref<ColorFillingStyle> inactiveStyle) {
    // Null is refused first, before its filling is read.
    if (!inactiveStyle || inactiveStyle->filling != filling) {
        core::Log::Error("Try to set not same filling styles");
    } else if (inactiveStyle_) {
        core::Log::Error("Try to set already setted inative filling style");
    } else {
        inactiveStyle_ = std::move(inactiveStyle);
    }
    return *this;
}

ColorFillingStyle& ColorFillingStyle::GetInactive() {
    if (inactiveStyle_) return *inactiveStyle_;
    core::Log::Error("Style don't have inative filling style");
    return *this;
}

} // namespace Nimbra::UI
