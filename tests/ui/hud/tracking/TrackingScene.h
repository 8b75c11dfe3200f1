/*
 * Builds a running quest column for tests and lets them drive it by hand. Constructing the scene
 * binds the cards' classes and the window into a container; a test then adds quest and condition
 * entities, opens the window, and reads the results from named elements or from the card
 * presenters. Entities added or changed after opening need a refresh or a listener call to reach
 * the cards. Taps are processed at once, while countdowns and delayed work move only as frames are
 * run, and the clock moves with them.
 */
#pragma once

// Hand-wired: the quest column alone in a main window, with an opener that only writes down.

// A scene with the quest column alone in a main window named "Hud": the project's Quest context,
// the cards' presenters, models, factories and drawers bound as the gameplay scene binds them, the
// column's view from its shipped template, and a window opener that only writes down what it was
// asked to open.

#include "core/time/Clock.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "progression/quests/QuestContextProvider.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/hud/tracking/HudTrackingModel.h"
#include "ui/hud/tracking/HudTrackingPanel.h"
#include "ui/hud/tracking/HudTrackingPresenter.h"
#include "ui/hud/tracking/HudTrackingTemplates.h"
#include "ui/hud/tracking/TrackedQuestConditionDrawers.h"
#include "ui/hud/tracking/TrackedQuestFactory.h"
#include "ui/hud/tracking/TrackedQuestOnClickListener.h"
#include "ui/hud/tracking/TrackedQuestPanel.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace TrackingTests {

namespace Tracking = Ui::Hud::Tracking;
using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;

// The expected colours and the style table below share these constants, so a test checks which
// style a caption picked rather than a colour value of its own.
inline const Platform::Color OrangeColor{1.0f, 0.5f, 0.0f, 1.0f};
inline const Platform::Color GrayColor{0.75f, 0.75f, 0.75f, 1.0f};
// The two hex strings are the rich-text form of the red and light green in LabelColours, without
// alpha: 1, 0, 0 becomes FF0000. Change them together.
inline const std::string RedHex = "FF0000";
inline const std::string GreenHex = "00FF00";

// Stands in for the real opener: each request becomes one entry in calls, in order, and no window
// is opened.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    struct Call {
        std::string Window;
        // Null for an open without an argument, which lets a test tell the two OpenWindow
        // overloads apart.
        std::shared_ptr<Tarvesk::Windows::WindowArgument> Argument;
        // The initial value is deliberately not Default: an entry that was given no open type
        // cannot pass for a default open.
        Tarvesk::Windows::EOpenWindowType OpenType = Tarvesk::Windows::EOpenWindowType::RemoveCurrent;
    };

    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        calls.push_back({type.Name(), nullptr, openType});
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType openType) override {
        calls.push_back(
            {type.Name(), std::make_shared<Tarvesk::Windows::WindowArgument>(std::move(argument)), openType});
    }
    // Going to the root or back has no window type, so a fixed word fills the name, and the open
    // type keeps its initial value.
    void RootWindow() override { calls.push_back({"Root", nullptr}); }
    void BackWindow() override { calls.push_back({"Back", nullptr}); }

    std::vector<Call> calls;
};

class TrackingWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>;
    const std::string& Name() const override { return _name; }

protected:
    // The tracking panel is the window's only controller, so no other panel adds elements or
    // reacts to taps.
    void AddControllers() override { AddController<Tracking::HudTrackingPanel>(); }

private:
    // This name is also the second part of the element paths built in Card, so changing one
    // requires changing the other.
    std::string _name = "Hud";
};

inline Ui::Styles::StyleConfig LabelColours() {
    Ui::Styles::StyleConfig style;
    // Only the four text styles that the tests check are filled in.
    style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::Orange, OrangeColor},
                                     {Ui::Styles::ETextType::GrayC3C3C3, GrayColor},
                                     {Ui::Styles::ETextType::Red, {1.0f, 0.0f, 0.0f, 1.0f}},
                                     {Ui::Styles::ETextType::LightGreen, {0.0f, 1.0f, 0.0f, 1.0f}}};
    return style;
}

class TrackingScene {
public:
    // The gameplay scene's click listener by default; the map's stub when asked.
    explicit TrackingScene(bool map = false) {
        // These milliseconds are 1,700,000,000.25 in Unix seconds, so the clock starts just above
        // the bound that the deadline test compares with.
        scene.engine.time.SetUtcMilliseconds(1'700'000'000'250);
        // The panel is registered with the scene's assets, and BindPanel further down refers to it
        // by its address.
        Tracking::RegisterHudTrackingPanel(scene.engine.assets, scene.tweens, scene.scheduler);
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        // The opener member itself is bound, so what a card asks for through the interface can be
        // read from opener.calls.
        container.BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        container.BindInstance(quests);
        container.BindInstance(style);
        container.BindInstance<Ecs::IClock>(clock);
        container.Bind<Tracking::DeadlineTrackedQuestConditionDrawer>();
        container.Bind<Tracking::DefaultTrackedQuestConditionDrawer>();
        container.Bind<Tracking::ResourceTrackedQuestConditionDrawer>();
        container.Bind<Tracking::DemandTrackedQuestConditionDrawer>();
        container.Bind<Tracking::HudTrackingPresenter>();
        container.Bind<Tracking::TrackedQuestPanelFactory>();
        // Exactly one of the two listeners is bound, which is the only difference between a map
        // scene and a gameplay scene.
        if (map) {
            container.Bind<Tracking::TrackedQuestOnClickListenerStub>();
        } else {
            container.Bind<Tracking::TrackedQuestOnClickListener>();
        }
        container.Bind<Tracking::TrackedQuestFactory>();
        container.Bind<Tracking::HudTrackingModel>();
        container.Bind<Tracking::HudTrackingListener>();
        scene.BindPanel<Tracking::HudTrackingPanel>(std::string(Tracking::HudTrackingPanelAddress));
        container.Bind<TrackingWindow>();
        // This comes after the bindings because ResolveAll gathers the windows already bound; a
        // window bound later would not be handed to the controller.
        Tarvesk::Windows::WindowsInitializer(
            {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<TrackingWindow>());
    }

    // Opens the window (which shows the column and refreshes it) and runs it to its end.
    void Open() {
        Platform::Tasks::Task<> open = controller.OnOpenWindow(Ui::WindowTypeKey::Of<TrackingWindow>(),
                                                               Tarvesk::Windows::EOpenWindowType::Default, {});
        scene.Run(open);
        // A faulted task would otherwise go unnoticed and the test would go on with a half-opened
        // window, so its exception is turned into one that fails the test.
        if (open.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(open.Exception()));
    }

    // A quest on screen and active, as the quest system leaves a tracked one.
    QuestEntity& Quest(const std::string& id, EQuestType type) {
        QuestEntity* quest = contexts.quest().CreateEntity();
        quest->AddQuestId(QuestId(id));
        quest->AddQuestType(type);
        // Both flags are needed for a card: a quest lacking either one is left out of the column.
        quest->isOnScreen(true);
        quest->isActive(true);
        return *quest;
    }
    QuestEntity& Condition(const std::string& quest, const std::string& key, double demand, double value = 0.0) {
        QuestEntity* condition = contexts.quest().CreateEntity();
        condition->AddConditionOwner(QuestId(quest));
        condition->AddKey(key);
        condition->AddDemand(demand);
        // With a start of 0, the progress shown equals the value passed in.
        condition->AddStartValue(0.0);
        condition->AddValue(value);
        return *condition;
    }

    // Redraws the cards from the current entities without running any frames, so delayed work
    // started by it is still waiting when this returns.
    void Refresh() { Get<Tracking::HudTrackingPresenter>().Refresh.Fire(); }
    template <typename T>
    T& Get() {
        // The helpers rely on getting the same instance each time: Refresh and CardPresenter must
        // reach the presenter that the open panel listens to.
        return scene.container.Resolve<T>();
    }

    // Child names are appended to this path with a dot: card 0 and Condition.1.Caption give
    // Root.Hud.HudTrackingPanel.TrackedQuestPanel0.Condition.1.Caption.
    static std::string Card(int index) { return "Root.Hud.HudTrackingPanel.TrackedQuestPanel" + std::to_string(index); }
    // Returns null for an unknown name, whereas Element throws with the full path, so a mistyped
    // child fails by name instead of through a null pointer.
    DuderoEntity* Find(const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
    }
    DuderoEntity& Element(int card, const std::string& child) {
        DuderoEntity* element = Find(Card(card) + "." + child);
        if (element == nullptr) throw std::runtime_error("no element " + Card(card) + "." + child);
        return *element;
    }
    bool Visible(int card, const std::string& child) { return Element(card, child).isVisible(); }
    std::string Key(int card, const std::string& child) {
        DuderoEntity& element = Element(card, child);
        // The marker separates an element that never got a key from one whose key is empty. Label
        // does the same for texts.
        return element.hasLocalizationKey() ? element.localizationKey().Value : std::string("<none>");
    }
    std::string Label(int card, const std::string& child) {
        DuderoEntity& element = Element(card, child);
        return element.hasLabel() ? element.label().Value : std::string("<none>");
    }
    void Click(int card, const std::string& child) {
        // The flag only marks the element; running the click system right after it delivers the
        // tap before this returns, without a frame.
        Element(card, child).isClicked(true);
        clicks.Execute();
    }
    Tracking::TrackedQuestPanelPresenter& CardPresenter(int card) {
        return *Get<Tracking::HudTrackingPresenter>().Presenters.at(static_cast<std::size_t>(card));
    }
    // Real time runs with the frames.
    void Seconds(double seconds) { scene.Frames(static_cast<int>(seconds / 0.05 + 0.5)); }

    ::Contexts contexts;
    Ecs::Quests::QuestContextProvider quests{Platform::Di::byHand, contexts.quest()};
    Ui::Styles::StyleConfig style = LabelColours();
    RecordingOpener opener;
    // The members below take their time source, scheduler and elements from the scene, so it has
    // to be declared before them.
    Support::Windows::PanelScene scene{0.05};
    Ecs::Clock clock{scene.engine.time};
    Tarvesk::Windows::WindowsController controller{{scene.scheduler}};
    Ecs::Duderos::OnClickedSubscribersDuderoSystem clicks{scene.dudero};
};

} // namespace TrackingTests
