// Handler lists, components, releasables and tab groups of elements.
#include "ui/support/UiFixture.h"

#include "ui/components/TabGroup.h"
#include "ui/components/UsingCollection.h"

#include <vector>

namespace ui_test {
namespace {

using Events = UiFixture;

// Checks how an element runs what is attached to it: handlers by event kind, shared behaviours,
// components updated by a frame and callbacks released on removal. The small types are probes that
// record the calls made on them, and the tests compare those records with the expected order. Some
// tests raise events straight on an element that was never appended; the others put it under the
// root and run Frame() to lay out, update or deliver touches. Focus is driven the same way, by
// setting the frame's input first.
struct Counter : ElementComponent {
    // Both pointers start null and the actions write through them, so a test must set them before
    // the first Frame() or Remove(). BindAction leaves them alone, since they are set only after
    // AddComponent returns.
    int* updates = nullptr;
    int* removes = nullptr;
    void BindAction(Element&) override {}
    void RemoveAction() override { ++*removes; }
    void UpdateAction() override { ++*updates; }
};

TEST_F(Events, HandlersRunPerAdditionAndUnknownKindsThrow) {
    auto e = New<Rect>()->Ref();
    int taps = 0;
    auto count = [&] { ++taps; };
    // The list does not merge equal handlers: the same callable added twice runs twice for one
    // event.
    e->OnTap(count).OnTap(count);
    Event ev;
    ev.eventType(EventType::tap);
    e->HandleEvent(ev);
    EXPECT_EQ(taps, 2);
    ev.eventType(EventType::change);
    try {
        e->HandleEvent(ev);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("not support event change"), std::string::npos);
    }
}

TEST_F(Events, OwnersRemoveTheirHandlersAndRaisersCarryTheirParameter) {
    // Only the addresses of these two serve, as owner tags for the handlers; their values are
    // never read.
    int window = 0, hud = 0;
    std::vector<std::string> seen;
    auto button = New<Rect>()
                      ->OnTap([&] { seen.push_back("window"); }, &window)
                      .OnTap([&] { seen.push_back("window again"); }, &window)
                      .OnTap([&] { seen.push_back("hud"); }, &hud)
                      .OnFingerHover([&](Element&, Event& e) {
                          // std::get throws if the event carries anything but an int, so this also
                          // checks the type that FingerHover_Emul(7) passes on.
                          seen.push_back("hover " + std::to_string(std::get<int>(e.addParams)));
                      })
                      .Ref();
    FingerTouchState finger(3);
    button->Tap_Emul(finger).FingerHover_Emul(7);
    EXPECT_EQ(seen, (std::vector<std::string>{"window", "window again", "hud", "hover 7"}));
    seen.clear();
    // One call drops both handlers tagged with &window; the one tagged with &hud stays.
    button->OnTap_Remove(&window).Tap_Emul(finger);
    EXPECT_EQ(seen, (std::vector<std::string>{"hud"}));

    // The ready-made blocker keeps a tap from the ancestors.
    int outer = 0;
    auto parent = New<Rect>()->OnTap([&] { ++outer; }).AppendToRoot().Ref();
    auto child = New<Rect>()->OnTap(&Element::BlockPropagation).AppendTo(*parent).Ref();
    Frame();
    // The sizes are set after the first frame, so another frame must lay them out before a finger
    // at (10, 10) can hit the child.
    child->Size(Unit(50), Unit(50));
    parent->Size(Unit(100), Unit(100));
    Frame();
    Frame({Finger(0, engine::TouchPhase::Began, {10, 10})});
    Frame({Finger(0, engine::TouchPhase::Ended, {10, 10})});
    EXPECT_EQ(outer, 0);
}

// Counts what it is asked, by form. It does not take the action-and-parameter form, so
// asking for that one reports the missing form by name.
struct Tally : ElementBehaviour {
    std::vector<std::string> calls;
    void AddToElement(Element& e) override { calls.push_back("plain " + e.name()); }
    void AddToElement(Element&, const std::any& param) override {
        calls.push_back("param " + std::any_cast<std::string>(param));
    }
    void AddToElement(Element&, const std::function<void()>& action) override {
        // The action runs while the behaviour is being added, so acted reaches 1 without any
        // event.
        action();
        calls.push_back("action");
    }
    void RemoveFromElement(Element& e) override { calls.push_back("remove " + e.name()); }
};

TEST_F(Events, BehavioursAreSharedAndMissingFormsNameThemselves) {
    int acted = 0;
    auto e = New<Rect>()
                 ->SetName("b")
                 .AddBehaviour<Tally>()
                 .AddBehaviour<Tally>(std::string("click"))
                 .AddBehaviour<Tally>([&] { ++acted; })
                 .RemoveBehaviour<Tally>()
                 .Ref();
    // The element type keeps one Tally for all these calls, so the plain, parameter, action and
    // remove forms add to a single list in call order.
    EXPECT_EQ(Element::GetBehaviour<Tally>().calls,
              (std::vector<std::string>{"plain b", "param click", "action", "remove b"}));
    EXPECT_EQ(acted, 1);
    try {
        e->AddBehaviour<Tally>([] {}, 5);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what())
                      .find("have not eimplementation of AddToElement(Element sender, "
                            "Action action, object param)"),
                  std::string::npos);
    }
}

TEST_F(Events, ComponentsUpdateAndGoWithTheirElement) {
    int updates = 0, removes = 0;
    auto e = New<Rect>()->AppendToRoot().Ref();
    // AddComponent returns a reference to the instance the element holds, which is why setting its
    // fields here reaches the later updates and GetComponent finds the same address.
    auto& c = e->AddComponent<Counter>();
    c.updates = &updates;
    c.removes = &removes;
    EXPECT_EQ(e->GetComponent<Counter>(), &c);
    std::vector<int> released;
    e->RegisterUsing([&] { released.push_back(1); }).RegisterUsing([&] { released.push_back(2); });
    EXPECT_EQ(e->GetComponent<UsingCollection>()->Count(), 2);
    Frame();
    EXPECT_EQ(updates, 1);
    e->Remove();
    EXPECT_EQ(removes, 1);
    // Removal runs the registered callbacks in the order they were added.
    EXPECT_EQ(released, (std::vector<int>{1, 2}));
    Frame();
    EXPECT_EQ(updates, 1);
}

TEST_F(Events, ElementsChangedWhileWalked) {
    // An update that removes its next sibling and appends a new one.
    auto a = New<Rect>()->AppendToRoot().Ref();
    auto b = New<Rect>()->AppendToRoot().Ref();
    struct Killer : ElementComponent {
        core::Weak<Element> victim;
        void BindAction(Element&) override {}
        void RemoveAction() override {}
        void UpdateAction() override {
            // The test's own reference keeps b alive after its removal, so Lock alone would still
            // succeed. IsRemoved keeps a later update from removing it again and appending one
            // more element.
            if (auto v = victim.Lock(); v && !v->IsRemoved()) {
                v->Remove();
                New<Rect>()->AppendToRoot();
            }
        }
    };
    a->AddComponent<Killer>().victim = b.Get();
    EXPECT_NO_THROW(Frame());
    EXPECT_TRUE(b->IsRemoved());
    // Two children at the start, minus the removed b, plus the appended one leaves 2.
    EXPECT_EQ(Root().childCount(), 2);
    // Empty removes every child even when a removal handler removes others.
    auto box = New<Rect>()->AppendToRoot().Ref();
    for (int i = 0; i < 5; ++i)
        New<Rect>()->AppendTo(*box);
    box->Empty();
    EXPECT_EQ(box->childCount(), 0);
}

// A focusable element that only counts its focus changes.
class Field : public Chain<Field, Rect>, public IFocusElement {
public:
    void SetFocus(bool on) override { focused = on; }
    void InsertString(const std::string& text) override { typed += text; }
    void UpdateInput() override {}
    // Inside this class the method's name hides the element type, so the return type is written
    // with its namespaces.
    Nimbra::UI::Element& Element() override { return *this; }
    bool focused = false;
    std::string typed;
};

TEST_F(Events, TabMovesFocusAroundItsGroup) {
    auto form = New<Rect>()->AppendToRoot().Ref();
    TabGroup::Mark(*form);
    auto box = New<Rect>()->AppendTo(*form).Ref();
    auto a = New<Field>()->SetAttribute("_tabIndex", 0).AppendTo(*box).Ref();
    auto b = New<Field>()->SetAttribute("_tabIndex", 0).AppendTo(*box).Ref();
    // An index of 0 is not kept as given: b joins the group second and reads back 2.
    EXPECT_EQ(b->GetAttribute<int>("_tabIndex"), 2);
    gui->SetFocus(a.Get());
    EXPECT_TRUE(a->focused);
    GuiFrame::Current().tabWentDown = true;
    GuiFrame::Current().text = "x";
    Frame();
    EXPECT_FALSE(a->focused);
    EXPECT_TRUE(b->focused);
    // The tab is handled before the text of the same frame, so the typed letter lands in the field
    // that has just gained focus.
    EXPECT_EQ(b->typed, "x");
    // tabWentDown is still true, so this frame moves focus once more, from the last field round to
    // the first.
    Frame();
    EXPECT_TRUE(a->focused);
    // A hidden holder loses focus in the next frame.
    GuiFrame::Current().tabWentDown = false;
    a->Hide();
    Frame();
    EXPECT_EQ(gui->focusElement(), nullptr);
    EXPECT_FALSE(a->focused);
}

} // namespace
} // namespace ui_test
