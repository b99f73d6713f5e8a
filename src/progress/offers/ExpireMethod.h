/*
 * Puts different expiry rules behind one interface, so an offer can ask IsExpired without knowing
 * which rule it has. A rule is either started with InitNew or restored with Parse from what
 * WriteJSON saved. A combined rule owns two others and passes these calls on to both.
 */
#pragma once
// How long a live offer lasts: a timer of some hours, a count, both (the first to
// run out), or forever. The template is configuration; each offer builds its own rule.
#include "core/Ref.h"
#include "core/json/Json.h"
#include "framework/json/JSON_Writer.h"

#include <memory>

namespace Tarvok::Progress {

class ConfigNode;

class ExpireMethod {
public:
    virtual ~ExpireMethod() = default;
    virtual bool IsExpired() const = 0;
    virtual void InitNew() = 0;
    virtual void WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const = 0;
    virtual void Parse(const core::Json& map) = 0;
    // The rule of that type inside this one, or none.
    template <class T>
    const T* As() const {
        // The cast relies on Find returning an object only when its type is exactly T.
        return static_cast<const T*>(Find(typeid(T)));
    }
    template <class T>
    T* As() {
        return const_cast<T*>(static_cast<const ExpireMethod*>(this)->As<T>());
    }

protected:
    virtual const ExpireMethod* Find(const std::type_info& type) const {
        // The match is exact, so asking for a base class such as ExpireMethod finds nothing.
        return typeid(*this) == type ? this : nullptr;
    }
};

class TimerExpired final : public ExpireMethod {
public:
    explicit TimerExpired(int32_t durationSeconds)
        : duration_(durationSeconds) {}
    int32_t ExpireTime() const { return expireTime_; }
    bool IsExpired() const override;
    void InitNew() override;
    void WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;
    void Parse(const core::Json& map) override;

private:
    // In seconds: a 48-hour timer holds 172800.
    int32_t duration_;
    int32_t expireTime_ = 0;
};

class CountExpired final : public ExpireMethod {
public:
    explicit CountExpired(int32_t maxCount)
        : MaxCount(maxCount) {}
    // With MaxCount 3 the rule is live after two purchases and expired after the third; a maximum
    // of 0 is expired from the start.
    bool IsExpired() const override { return boughtCount_ >= MaxCount; }
    void InitNew() override { boughtCount_ = 0; }
    void WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const override {
        // The limit is not saved with the count, so a saved count of 2 is measured against
        // whatever maximum the rule is built with next time.
        writer.WriteInt("cnt", boughtCount_);
    }
    void Parse(const core::Json& map) override;
    // Purchases count towards the limit.
    void CountBuy() { ++boughtCount_; }
    const int32_t MaxCount;

private:
    int32_t boughtCount_ = 0;
};

class CombinedExpired final : public ExpireMethod {
public:
    // Takes over both rules. Neither may be null, because the methods below call them unchecked.
    CombinedExpired(std::unique_ptr<ExpireMethod> a, std::unique_ptr<ExpireMethod> b)
        : methodA_(std::move(a))
        , methodB_(std::move(b)) {}
    bool IsExpired() const override { return methodA_->IsExpired() || methodB_->IsExpired(); }
    void InitNew() override {
        methodA_->InitNew();
        methodB_->InitNew();
    }
    void WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const override {
        // Both rules write into the same map and Parse hands that whole map to each, so their keys
        // must differ.
        methodA_->WriteJSON(writer);
        methodB_->WriteJSON(writer);
    }
    void Parse(const core::Json& map) override {
        methodA_->Parse(map);
        methodB_->Parse(map);
    }

protected:
    const ExpireMethod* Find(const std::type_info& type) const override;

private:
    std::unique_ptr<ExpireMethod> methodA_;
    std::unique_ptr<ExpireMethod> methodB_;
};

class ForeverExpired final : public ExpireMethod {
public:
    // Keeps no state, so it adds nothing to the save.
    bool IsExpired() const override { return false; }
    void InitNew() override {}
    void WriteJSON(Nimbra::DataProcess::JSON_Writer&) const override {}
    void Parse(const core::Json&) override {}
};

class ExpireMethodPrefab : public core::Object {
public:
    virtual std::unique_ptr<ExpireMethod> Build() const = 0;
    // {"kind":"timer","hours":48} | {"kind":"count","max":3} | {"kind":"forever"} |
    // {"kind":"combined","a":{...},"b":{...}}
    static core::Ref<ExpireMethodPrefab> Read(const ConfigNode& node);
};

} // namespace Tarvok::Progress
