// Which requested element carries Hint, the where-to-find window a request opens, the task cards
// asking again, and the first accepting drawer giving the hint's body.

#include "HintsWorld.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "progression/quests/QuestContextProvider.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/guidance/hints/HintShowSystems.h"
#include "ui/guidance/hints/HintWindows.h"
#include "ui/guidance/hints/HintsProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Ecs::Duderos::EUiType;
using Tests::Hints::HintsWorld;

class NamedWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    // A window that has nothing but a name, which is what the show system has to go by in these
    // tests.
    explicit NamedWindow(std::string name) : StandInWindow<>(std::move(name)) {}
};

class HintShowSystemTest : public ::testing::Test, protected HintsWorld {
protected:
    HintShowSystemTest() { Window("Hud"); }
    // The window is destroyed when this helper returns, so the system must take what it needs
    // during the call and not keep the pointer.
    void Window(const std::string& name) {
        NamedWindow window{name};
        system.OnWindowChange(&window);
    }
    // Frames of 0.1 s real time, each ending with the tick.
    void Run(double seconds) {
        // The margin keeps rounding from adding a tick: Run(0.5) makes five and Run(0.1) one.
        // Execute is not called here, so time passes without new requests being read.
        for (double gone = 0.0; gone < seconds - 1e-9; gone += 0.1) {
            now += 0.1;
            time.SetRealtimeSinceStartup(now);
            system.Tick();
        }
    }
    DuderoEntity& Card(const std::string& name) { return Element(name, EUiType::BlueprintTracking); }

    Platform::Engine::EngineTime time;
    double now = 100.0;
    // Declared after the clock, which it is given at construction.
    Ui::Hints::HintShowSystem system{dudero, time};
};

TEST_F(HintShowSystemTest, OnTheHudTheLastOfABatchShowsForHalfASecond) {
    // The clock is set before Execute, so the showing begins at 100.0 and the ticks below can be
    // counted from there.
    time.SetRealtimeSinceStartup(now);
    DuderoEntity& a = Card("A");
    DuderoEntity& b = Card("B");
    a.isShowHint(true);
    b.isShowHint(true);
    // Both requests are consumed in one pass, but on the HUD there is no queue: B replaces A at
    // once, and A's Hint is not left standing.
    system.Execute();
    EXPECT_FALSE(a.isShowHint());
    EXPECT_FALSE(b.isShowHint());
    EXPECT_FALSE(a.isHint());
    EXPECT_TRUE(b.isHint());
    // Five ticks bring the clock to 100.5. The hint ends when more than half a second has gone, so
    // it is still up here and falls with the next tick at 100.6.
    Run(0.5);
    EXPECT_TRUE(b.isHint()) << "not over 0.5 s yet";
    Run(0.1);
    EXPECT_FALSE(b.isHint());
    EXPECT_EQ(system.CurrentTask(), InstanceId::None());
}

TEST_F(HintShowSystemTest, RequestsUnderTheInventoryWaitAndComeOneByOne) {
    time.SetRealtimeSinceStartup(now);
    Window("Inventory");
    DuderoEntity& a = Card("A");
    DuderoEntity& b = Card("B");
    a.isShowHint(true);
    b.isShowHint(true);
    system.Execute();
    EXPECT_FALSE(a.isHint());
    EXPECT_FALSE(b.isHint());
    // Twenty ticks pass without effect: the time of a waiting hint does not start until it is
    // shown.
    Run(2.0);
    EXPECT_FALSE(a.isHint()) << "waits while the inventory is current";

    Window("Hud");
    // The window change alone shows nothing; the first tick on the HUD takes A from the queue and
    // starts its half second.
    Run(0.1);
    EXPECT_TRUE(a.isHint());
    Run(0.5);
    EXPECT_TRUE(a.isHint());
    // The same tick that ends A brings up B, so no empty frame lies between two queued hints.
    Run(0.1);
    EXPECT_FALSE(a.isHint());
    EXPECT_TRUE(b.isHint());
    Run(0.6);
    EXPECT_FALSE(b.isHint());
    EXPECT_EQ(system.CurrentTask(), InstanceId::None());
    // Besides the current hint the queue must be empty too, or an old request would come up later.
    EXPECT_TRUE(system.Hints().empty());
}

TEST_F(HintShowSystemTest, TheMapCountsAsTheHudAndOtherKindsAreNotHeard) {
    time.SetRealtimeSinceStartup(now);
    Window("Map");
    DuderoEntity& task = Element("Task", EUiType::Task);
    DuderoEntity& card = Card("Card");
    task.isShowHint(true);
    card.isShowHint(true);
    system.Execute();
    // The request of an element of another kind is left in place, so the system responsible for
    // that kind can still take it.
    EXPECT_TRUE(task.isShowHint()) << "not its kind";
    EXPECT_TRUE(card.isHint());
}

TEST_F(HintShowSystemTest, AGoneCurrentElementIsDropped) {
    time.SetRealtimeSinceStartup(now);
    DuderoEntity& a = Card("A");
    a.isShowHint(true);
    system.Execute();
    ASSERT_TRUE(a.isHint());
    // Destroyed while its time is running. When the time is up, the system must clear its current
    // id without touching the element.
    a.Destroy();
    Run(0.6);
    EXPECT_EQ(system.CurrentTask(), InstanceId::None());
    DuderoEntity& b = Card("B");
    // A new request shows that the lost element does not block the system.
    b.isShowHint(true);
    system.Execute();
    EXPECT_TRUE(b.isHint());
}

TEST(ImmediateHintShowSystemTest, TaskAndItemHintsStayUntilTheNextRequest) {
    HintsWorld world;
    Ui::Hints::TaskHintShowSystem tasks{world.dudero};
    Ui::Hints::ItemInfoShowSystem items{world.dudero};
    const EUiType kinds[] = {EUiType::Task, EUiType::Hint, EUiType::InventoryCell, EUiType::Cell};
    int n = 0;
    for (const EUiType kind : kinds) {
        // Both branches are cast to the common base, because the conditional needs a single type.
        // Tasks go to the one system, the other three kinds to the other.
        auto& system = kind == EUiType::Task ? static_cast<Ui::Hints::AHintShowSystem&>(tasks)
                                             : static_cast<Ui::Hints::AHintShowSystem&>(items);
        DuderoEntity& a = world.Element("A" + std::to_string(n), kind);
        DuderoEntity& b = world.Element("B" + std::to_string(n), kind);
        ++n;
        a.isShowHint(true);
        system.Execute();
        EXPECT_TRUE(a.isHint());
        // A second run without a request changes nothing; these hints stay until another one takes
        // their place.
        system.Execute();
        EXPECT_TRUE(a.isHint()) << "no timer";
        b.isShowHint(true);
        system.Execute();
        EXPECT_FALSE(a.isHint());
        EXPECT_TRUE(b.isHint());
        // A release elsewhere cleared it; a new request for the same element shows it again.
        b.isHint(false);
        b.isShowHint(true);
        system.Execute();
        EXPECT_TRUE(b.isHint());
        // Taken down before the next round, since three of the four kinds share the items system.
        b.isHint(false);
    }
    DuderoEntity& label = world.Element("Label", EUiType::Label);
    label.isShowHint(true);
    tasks.Execute();
    items.Execute();
    EXPECT_TRUE(label.isShowHint()) << "no system of its kind";
}

// --- The where-to-find element ---

class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    // Opened without an argument, the window is recorded with an empty one, so both overloads fill
    // the same list and can be counted together.
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        Opened.push_back({type, {}, openType});
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType openType) override {
        Opened.push_back({type, std::move(argument), openType});
    }
    void RootWindow() override {}
    void BackWindow() override {}

    struct Open {
        Ui::WindowTypeKey Type;
        Tarvesk::Windows::WindowArgument Argument;
        Tarvesk::Windows::EOpenWindowType OpenType;
    };
    std::vector<Open> Opened;
};

TEST(WhereToFindOpenSystemTest, ARequestOpensTheWindowOncePerPressInBothWays) {
    HintsWorld world;
    RecordingOpener opener;
    Ui::Hints::WhereToFindOpenSystem system{{world.dudero, opener}};
    DuderoEntity& plain = world.Element("Plain", EUiType::WhereToFind);
    plain.AddItemId(Zelk::Storekeeper::ItemId("Cloth"));
    DuderoEntity& closing = world.Element("Closing", EUiType::WhereToFind);
    closing.AddItemId(Zelk::Storekeeper::ItemId("Rope"));
    // This flag decides the way of opening: with it the current window is removed, without it the
    // default applies.
    closing.isCloseCurrentWindow(true);
    // This element gets no item id on purpose. Its request must open nothing, which is why two
    // openings are expected from three requests.
    DuderoEntity& nameless = world.Element("Nameless", EUiType::WhereToFind);

    plain.isShowHint(true);
    closing.isShowHint(true);
    nameless.isShowHint(true);
    system.Execute();
    // The requests are still set in the second run, so the system has to react to the change and
    // not to the state, or each frame would open the window again.
    system.Execute();
    // An assertion and not an expectation, because the lines below index the list.
    ASSERT_EQ(opener.Opened.size(), 2u) << "one open per request; no item, no window";
    EXPECT_EQ(opener.Opened[0].Type, Ui::WindowTypeKey::Of<Ui::Hints::WhereToFindWindow>());
    EXPECT_EQ(opener.Opened[0].OpenType, Tarvesk::Windows::EOpenWindowType::Default);
    EXPECT_EQ(opener.Opened[1].OpenType, Tarvesk::Windows::EOpenWindowType::RemoveCurrent);

    // The window hands the item to its bound screen; without one the opening is harmless.
    Ui::Hints::WhereToFindWindow window;
    EXPECT_EQ(window.Name(), "WhereToFind2");
    window.Open(Zelk::Storekeeper::ItemId("Cloth"));

    // The release withdraws the request; the next press opens it again.
    plain.isShowHint(false);
    // The flag goes down and up again between two runs; that is what makes it a new press, and the
    // count rises from two to three.
    plain.isShowHint(true);
    system.Execute();
    EXPECT_EQ(opener.Opened.size(), 3u);
}

TEST(HintUpdatePositionSystemTest, TheQuestOnScreenChangingReRequestsActiveTaskCards) {
    HintsWorld world;
    QuestContext questContext;
    Ecs::Quests::QuestContextProvider quests{Platform::Di::ByHand{}, questContext};
    // The system watches one context and writes to another: a change in the quests raises requests
    // on the interface elements.
    Ui::Hints::HintUpdatePositionSystem system{{world.dudero}, quests};
    DuderoEntity& active = world.Element("Active", EUiType::Task);
    DuderoEntity& inactive = world.Element("Inactive", EUiType::Task);
    // Of the three elements just one is both a task card and active. This one fails by its state,
    // the tracking card by its kind.
    inactive.isActive(false);
    DuderoEntity& card = world.Element("Card", EUiType::BlueprintTracking);
    QuestEntity* quest = questContext.CreateEntity();
    quest->isOnScreen(true);
    system.Execute();
    EXPECT_TRUE(active.isShowHint());
    EXPECT_FALSE(inactive.isShowHint());
    EXPECT_FALSE(card.isShowHint());
    // Cleared by hand, because no show system consumes the request here; otherwise the second
    // check would see the old one.
    active.isShowHint(false);
    quest->isOnScreen(false);
    system.Execute();
    EXPECT_TRUE(active.isShowHint()) << "off screen counts as a change too";
}

// --- The hint bodies ---

class FakeDrawer final : public Ui::Hints::IHintDrawer {
public:
    // The body is a borrowed pointer and may be null, which stands for a drawer that accepts an
    // element but has nothing to show for it.
    FakeDrawer(std::vector<EUiType> kinds, Platform::Ui::RectTransform* body) : _kinds(std::move(kinds)), _body(body) {}
    bool Accepts(const DuderoEntity& element) const override {
        // The kind is read only after the check that the element has one.
        return element.hasUiType() && std::find(_kinds.begin(), _kinds.end(), element.uiType().Value) != _kinds.end();
    }
    Platform::Ui::RectTransform* GetDrawer(const DuderoEntity&) override {
        // Counts requests for a body and not calls of Accepts, so zero means the provider stopped
        // before this drawer.
        ++Calls;
        return _body;
    }
    int Calls = 0;

private:
    std::vector<EUiType> _kinds;
    Platform::Ui::RectTransform* _body;
};

TEST(HintsProviderTest, TheFirstAcceptingDrawerDecidesEvenWithNone) {
    HintsWorld world;
    Support::Engine::HeadlessEngine engine;
    engine.host.AddScene("Ui");
    auto body = [&](const char* name) {
        return &engine.host.CreateObject(name).AddBehaviour<Platform::Ui::RectTransform>();
    };
    Platform::Ui::RectTransform* labelBody = body("Label");
    Platform::Ui::RectTransform* anyBody = body("Any");
    // A cell drawer that has nothing for this cell, a label drawer, and one that takes cells too.
    FakeDrawer cells{{EUiType::Cell}, nullptr};
    FakeDrawer labels{{EUiType::Label}, labelBody};
    FakeDrawer late{{EUiType::Cell, EUiType::Label, EUiType::Task}, anyBody};
    // The order of the list is the order of precedence. The last drawer also takes cells and
    // labels, but gets only what the first two refuse, here the task.
    const Ui::Hints::HintsProvider provider{{&cells, &labels, &late}};

    EXPECT_EQ(provider.Get(world.Element("Cell", EUiType::Cell)), nullptr) << "the cell drawer decided";
    // A null body is an answer too: the provider must not go on to the next drawer that would
    // accept the cell.
    EXPECT_EQ(late.Calls, 0);
    EXPECT_EQ(provider.Get(world.Element("Label", EUiType::Label)), labelBody);
    EXPECT_EQ(provider.Get(world.Element("Task", EUiType::Task)), anyBody);
    EXPECT_EQ(provider.Get(world.Element("Aura", EUiType::Aura)), nullptr) << "none accepts";
    // On the map no cell drawer is bound: a cell gets what the rest give, here none.
    FakeDrawer mapLabels{{EUiType::Label}, labelBody};
    const Ui::Hints::HintsProvider map{{&mapLabels}};
    EXPECT_EQ(map.Get(world.Element("MapCell", EUiType::Cell)), nullptr);
    // With no drawers at all the provider answers null.
    EXPECT_EQ(Ui::Hints::HintsProvider({}).Get(world.Element("Alone", EUiType::Label)), nullptr);
}

TEST(HintWindowsTest, BothWindowsAreNamedHintsAndListTheirSkippedRows) {
    Ui::Hints::HintWindows gameplay;
    Ui::Hints::HintMapWindows map;
    EXPECT_EQ(gameplay.Name(), "Hints");
    EXPECT_EQ(map.Name(), "Hints");
    std::vector<std::string_view> order;
    // Rows is static, so the panels are listed without an instance. Their order is part of what is
    // checked, not only their presence.
    for (const auto& row : Ui::Hints::HintWindows::Rows()) order.push_back(row.Panel);
    EXPECT_EQ(order,
              (std::vector<std::string_view>{"CellHintDrawer", "DropboxItemInfoHintDrawer", "EquipmentHintDrawer",
                                             "ItemHintDrawer", "DropboxHintDrawer", "ItemHintPanel"}));
    // Printed for the figure we watch shrink.
    for (std::string_view missing : Ui::Hints::HintWindows::MissingPanels())
        std::cout << "HintWindows skips " << missing << "\n";
    for (std::string_view missing : Ui::Hints::HintMapWindows::MissingPanels())
        std::cout << "HintMapWindows skips " << missing << "\n";
    // The lists printed above must be empty, so a panel that comes to be skipped fails here and
    // its name stands in the output.
    EXPECT_TRUE(Ui::Hints::HintWindows::MissingPanels().empty());
    EXPECT_TRUE(Ui::Hints::HintMapWindows::MissingPanels().empty());
}

} // namespace
