#include "framework/bundles/BundleDescriptor.h"

#include "core/Log.h"
#include "framework/bundles/BundleManager.h"
#include "framework/develop/DevTools.h"
#include "framework/statistic/MetricsController.h"

#include <stdexcept>

namespace Nimbra::Bundles {

void BundleDescriptor::ReportCallbackFailure(const std::string& bundle, const std::exception& e) {
    const std::string stack = core::StackText(1);
    Develop::DevTools::Report("Bundle process exception. name " + bundle + " " + e.what(), "Stack:" + stack,
                              Develop::ReportLevel::error, "Common");
    Statistic::MetricsController::LogError(
        "SDK", "Bundle process exception. name: " + bundle + " msg:" + e.what(), stack);
}

void BundleDescriptor::Loaded() {
    loaded_ = true;
    core::Ref<BundleDescriptor> keep(this);
    const std::vector<Callback> callbacks = onComplited;
    try {
        for (const Callback& callback : callbacks)
            callback(*this);
    } catch (const std::exception& e) {
        ReportCallbackFailure(name_, e);
    }
}

void BundleDescriptor::AddCallback(Callback callback) {
    if (callback) onComplited.push_back(std::move(callback));
}

void BundleDescriptor::CheckUnloadAllowed() {
    if (!BundleManager::unloadAllow()) throw std::logic_error("Cant't remove used asset bundle");
}

} // namespace Nimbra::Bundles
