/*
 * Reads the lifetime rules of offers from configuration and carries their running state through
 * saves. Read turns a node into a shared template, Build makes an unstarted rule from it, and
 * InitNew or Parse must then set its state before IsExpired means anything. Parse takes a missing
 * or negative saved number as no state and starts the rule anew.
 */
#include "domain/progress/offers/ExpireMethod.h"

#include "domain/progress/root/ConfigFile.h"
#include "framework/FApplication.h"

#include <algorithm>

namespace Tarvok::Progress {
namespace {
int32_t Now() { return Nimbra::FApplication::Time().LocalTime(); }

class TimerExpiredPrefab final : public ExpireMethodPrefab {
public:
    explicit TimerExpiredPrefab(int32_t hours)
        : _durationHours(hours) {}
    std::unique_ptr<ExpireMethod> Build() const override {
        // Hours become seconds here: 48 hours give a duration of 172800.
        return std::make_unique<TimerExpired>(_durationHours * 3600);
    }

private:
    int32_t _durationHours;
};

class CountExpiredPrefab final : public ExpireMethodPrefab {
public:
    explicit CountExpiredPrefab(int32_t maxCount)
        : maxCount_(maxCount) {}
    std::unique_ptr<ExpireMethod> Build() const override { return std::make_unique<CountExpired>(maxCount_); }

private:
    int32_t maxCount_;
};

class CombinedExpirePrefab final : public ExpireMethodPrefab {
public:
    CombinedExpirePrefab(core::Ref<ExpireMethodPrefab> a, core::Ref<ExpireMethodPrefab> b)
        : _expiredA(std::move(a))
        , _expiredB(std::move(b)) {}
    std::unique_ptr<ExpireMethod> Build() const override {
        return std::make_unique<CombinedExpired>(_expiredA->Build(), _expiredB->Build());
    }

private:
    core::Ref<ExpireMethodPrefab> _expiredA;
    core::Ref<ExpireMethodPrefab> _expiredB;
};

class ForeverExpiredPrefab final : public ExpireMethodPrefab {
public:
    std::unique_ptr<ExpireMethod> Build() const override { return std::make_unique<ForeverExpired>(); }
};
} // namespace

// The end second itself still counts as live: with an end of 1000 the rule is expired from 1001
// on.
bool TimerExpired::IsExpired() const { return _expireTime < Now(); }

void TimerExpired::InitNew() {
    // The sum is made in 64 bits and capped, since a long duration added to the clock could
    // overflow int32_t and give an end in the past.
    _expireTime = static_cast<int32_t>(std::min<int64_t>(int64_t{Now()} + duration_, INT32_MAX));
}

void TimerExpired::WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const {
    writer.WriteInt("exp", _expireTime);
}

void TimerExpired::Parse(const core::Json& map) {
    _expireTime = map.Get("exp").AsInt(-1);
    if (_expireTime < 0) InitNew();
}

void CountExpired::Parse(const core::Json& map) {
    _boughtCount = map.Get("cnt").AsInt(-1);
    if (_boughtCount < 0) InitNew();
}

const ExpireMethod* CombinedExpired::Find(const std::type_info& type) const {
    if (typeid(*this) == type) return this;
    // The two halves are compared from outside because Find is protected and cannot be called
    // through an ExpireMethod reference; only a nested CombinedExpired is searched deeper.
    auto find = [&](const ExpireMethod& method) -> const ExpireMethod* {
        if (typeid(method) == type) return &method;
        if (auto* combined = dynamic_cast<const CombinedExpired*>(&method)) return combined->Find(type);
        return nullptr;
    };
    if (const ExpireMethod* found = find(*_methodA)) return found;
    return find(*_methodB);
}

core::Ref<ExpireMethodPrefab> ExpireMethodPrefab::Read(const ConfigNode& node) {
    const std::string kind = node.String("kind");
    if (kind == "timer") {
        const int hours = node.Int("hours");
        if (hours < 1) node.Fail("hours", "must be at least 1");
        return core::Make<TimerExpiredPrefab>(hours);
    }
    if (kind == "count") return core::Make<CountExpiredPrefab>(node.Int("max"));
    if (kind == "forever") return core::Make<ForeverExpiredPrefab>();
    // Both halves go through Read again, so either may itself be combined.
    if (kind == "combined")
        return core::Make<CombinedExpirePrefab>(Read(node.Child("a")), Read(node.Child("b")));
    node.Fail("kind", "must be \"timer\", \"count\", \"combined\" or \"forever\"");
}

} // namespace Tarvok::Progress
