/*
 * Separates an offer's running rule from its configured template, so offers can share a template
 * while each keeps its own end time or count. A rule is built, then started with InitNew or
 * restored with Parse, and from then on polled through IsExpired; nothing signals the moment it
 * runs out. WriteJSON adds its keys to a map the caller has already opened.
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
        // Find matches the exact dynamic type, so what it returns really is a T; asking for a base
        // class finds nothing.
        return static_cast<const T*>(Find(typeid(T)));
    }
    template <class T>
    T* As() {
        // Reuses the const search; constness may be cast away because the call started from a
        // non-const rule.
        return const_cast<T*>(static_cast<const ExpireMethod*>(this)->As<T>());
    }

protected:
    virtual const ExpireMethod* Find(const std::type_info& type) const {
        return typeid(*this) == type ? this : nullptr;
    }
};

class TimerExpired final : public ExpireMethod {
public:
    explicit TimerExpired(int32_t durationSeconds)
        : duration_(durationSeconds) {}
    int32_t ExpireTime() const { return _expireTime; }
    bool IsExpired() const override;
    void InitNew() override;
    void WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const override;
    void Parse(const core::Json& map) override;

private:
    int32_t duration_;
    // Zero until InitNew or Parse sets it, which reads as long expired.
    int32_t _expireTime = 0;
};

class CountExpired final : public ExpireMethod {
public:
    explicit CountExpired(int32_t maxCount)
        : MaxCount(maxCount) {}
    // With MaxCount 3 the rule holds at 2 purchases and is expired at 3; a MaxCount of 0 is
    // expired from the start.
    bool IsExpired() const override { return _boughtCount >= MaxCount; }
    void InitNew() override { _boughtCount = 0; }
    void WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const override {
        writer.WriteInt("cnt", _boughtCount);
    }
    void Parse(const core::Json& map) override;
    // Purchases count towards the limit.
    void CountBuy() { ++_boughtCount; }
    const int32_t MaxCount;

private:
    int32_t _boughtCount = 0;
};

class CombinedExpired final : public ExpireMethod {
public:
    CombinedExpired(std::unique_ptr<ExpireMethod> a, std::unique_ptr<ExpireMethod> b)
        : _methodA(std::move(a))
        , _methodB(std::move(b)) {}
    bool IsExpired() const override { return _methodA->IsExpired() || _methodB->IsExpired(); }
    void InitNew() override {
        _methodA->InitNew();
        _methodB->InitNew();
    }
    void WriteJSON(Nimbra::DataProcess::JSON_Writer& writer) const override {
        // Both rules write into the same map: a timer's "exp" and a count's "cnt" lie side by
        // side.
        _methodA->WriteJSON(writer);
        _methodB->WriteJSON(writer);
    }
    void Parse(const core::Json& map) override {
        // Each rule looks for its own key, so a save holding only "exp" keeps the timer and starts
        // a count from 0.
        _methodA->Parse(map);
        _methodB->Parse(map);
    }

protected:
    const ExpireMethod* Find(const std::type_info& type) const override;

private:
    std::unique_ptr<ExpireMethod> _methodA;
    std::unique_ptr<ExpireMethod> _methodB;
};

class ForeverExpired final : public ExpireMethod {
public:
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
