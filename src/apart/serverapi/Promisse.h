#pragma once
// A named promise of one result: the maker hands out the two completions, the user
// attaches what runs on each. A failing handler is reported to analytics and goes
// no further.
#include "framework/statistic/MetricsController.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Nimbra::Network::ServerApi {

template <class T>
class Promisse : public std::enable_shared_from_this<Promisse<T>> {
public:
    // The completions hold the promise, so it lives until both are gone.
    static std::shared_ptr<Promisse> Make(std::string name, std::function<void(T)>& onSuccess,
                                          std::function<void()>& onFailed) {
        std::shared_ptr<Promisse> promise(new Promisse(std::move(name)));
        onSuccess = [promise](T result) { promise->Success(std::move(result)); };
        onFailed = [promise] { promise->Failed(); };
        return promise;
    }

    Promisse& Then(std::function<void(T)> success, std::function<void()> failed) {
        onSuccess_ = std::move(success);
        onFailed_ = std::move(failed);
        return *this;
    }
    const std::string& name() const { return name_; }

private:
    explicit Promisse(std::string name)
        : name_(std::move(name)) {}

    void Success(T result) {
        if (!onSuccess_) return;
        try {
            onSuccess_(std::move(result));
        } catch (const std::exception& e) {
            Report("promisse success " + name_, "promisse_s", e);
        }
    }
    void Failed() {
        if (!onFailed_) return;
        try {
            onFailed_();
        } catch (const std::exception& e) {
            Report("promisse failed" + name_, "promisse_f", e);
        }
    }
    void Report(const std::string& group, const std::string& parameter, const std::exception& e) {
        Statistic::MetricsController::LogError(group, e.what(), "");
        Statistic::MetricsController::LogCustomEvent(
            "issue", Statistic::CustomEventParam(
                         parameter, {Statistic::CustomEventParam(name_, std::string(e.what()))}));
    }

    std::string name_;
    std::function<void(T)> onSuccess_;
    std::function<void()> onFailed_;
};

} // namespace Nimbra::Network::ServerApi
