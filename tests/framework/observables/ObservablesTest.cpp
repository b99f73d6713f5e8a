/*
 * Checks when observable values call their observers, and how subscriptions end. A value is
 * changed through a separate Setter that its constructor fills in; binding calls the observer at
 * once with the current value, and later calls come on change. The combined and lazy observables
 * are built on top of such values.
 */
#include "framework/observables/LazyObservableValue.h"
#include "framework/observables/ObservableBoolAnd.h"
#include "framework/observables/ObservableValuePrivate.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Nimbra::Common;

namespace {

// Records the values it is told, in order. The handler holds a pointer to this object, so the
// Watch must stay in place while it is subscribed.
template <class T>
struct Watch {
    std::vector<T> seen;
    void On(ObservableValueChanged<T>& e) { seen.push_back(e.Value()); }
    typename IObservableValueProvider<T>::Observer Handler() { return {this, &Watch::On}; }
};

TEST(Observable, ChangesAnnouncedOnceAndBindCallsAtOnce) {
    ObservableValuePrivate<int>::Setter set;
    auto gold = core::Make<ObservableValuePrivate<int>>("LevelChanged", 5, set);
    EXPECT_EQ(gold->Name(), "ov.LevelChanged");
    Watch<int> w;
    gold->BindObserver(w.Handler());
    EXPECT_EQ(w.seen, (std::vector<int>{5}));
    set(5);
    set(7);
    // The first 5 comes from binding. Setting 5 again is no change and adds nothing.
    EXPECT_EQ(w.seen, (std::vector<int>{5, 7}));

    ObservableBinding<int> binding;
    gold->BindObserver(w.Handler(), binding);
    set(8);
    // Two entries so far, one from the second bind, two from the 8: five in all.
    EXPECT_EQ(w.seen.size(), 5u) << "bound twice, called twice";
    // Drops one of the two equal subscriptions, so the 9 is recorded once. Releasing a binding
    // that was never bound must do nothing.
    binding.Release();
    ObservableBinding<int>().Release();
    set(9);
    EXPECT_EQ(w.seen.back(), 9);
    EXPECT_EQ(w.seen.size(), 6u);
    ObservableBinding<int> copy = binding;
    copy.Release();
    EXPECT_EQ(gold->ObserverCount(), 0) << "a copy of a binding releases an equal subscription";
}

TEST(Observable, NanAndEmptyObjectRules) {
    ObservableValuePrivate<float>::Setter setF;
    auto f = core::Make<ObservableValuePrivate<float>>("f", std::nanf(""), setF);
    Watch<float> wf;
    f->BindObserver(wf.Handler());
    setF(std::nanf(""));
    // NaN differs from itself in a plain comparison, yet setting it again must not count as a
    // change.
    EXPECT_EQ(wf.seen.size(), 1u);

    using Item = core::Ref<core::Object>;
    ObservableValuePrivate<Item>::Setter setO;
    auto o = core::Make<ObservableValuePrivate<Item>>("o", setO);
    Watch<Item> wo;
    o->BindObserver(wo.Handler());
    setO(nullptr);
    EXPECT_EQ(wo.seen.size(), 2u) << "an empty value never equals anything";
    auto item = core::Make<core::Object>();
    setO(item);
    // Repeating the same object is silent: one entry from binding, one from the null, one from the
    // first item.
    setO(item);
    EXPECT_EQ(wo.seen.size(), 3u);
}

TEST(Observable, BindingOutlivesItsSource) {
    ObservableBinding<int> binding;
    Watch<int> w;
    {
        ObservableValuePrivate<int>::Setter set;
        auto v = core::Make<ObservableValuePrivate<int>>("v", set);
        v->BindObserver(w.Handler(), binding);
    }
    // The local reference to the observable ended with the block, so the release must cope with a
    // vanished source. Getting past this line is the check.
    binding.Release();
    SUCCEED();
}

TEST(Observable, BoolAndAndLazy) {
    ObservableValuePrivate<bool>::Setter setA, setB;
    auto a = core::Make<ObservableValuePrivate<bool>>("a", true, setA);
    auto b = core::Make<ObservableValuePrivate<bool>>("b", false, setB);
    auto both =
        core::Make<ObservableBoolAnd>("mixed", std::vector<core::Ref<IObservableValueProvider<bool>>>{a, b});
    EXPECT_FALSE(both->Value());
    Watch<bool> w;
    both->BindObserver(w.Handler());
    setB(true);
    EXPECT_EQ(w.seen, (std::vector<bool>{false, true}));
    // Release cuts the link to the sources but keeps the last result, so it stays true after "a"
    // turns false.
    both->Release();
    setA(false);
    EXPECT_TRUE(both->Value()) << "released: no longer changes";
    auto none =
        core::Make<ObservableBoolAnd>("none", std::vector<core::Ref<IObservableValueProvider<bool>>>{});
    // An empty list gives false, not the true that an empty "and" has in logic.
    EXPECT_FALSE(none->Value());

    int made = 0;
    auto lazy = core::Make<LazyObservableValue<bool>>([&]() -> core::Ref<IObservableValueProvider<bool>> {
        ++made;
        return a;
    });
    // The factory runs on first use. Name and Value then share one provider, so the count stops at
    // 1.
    EXPECT_EQ(made, 0);
    EXPECT_EQ(lazy->Name(), "ov.a");
    EXPECT_FALSE(lazy->Value());
    EXPECT_EQ(made, 1);
    EXPECT_THROW(LazyObservableValue<bool>(nullptr), std::invalid_argument);
}

} // namespace
