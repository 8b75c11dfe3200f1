/*
 * Builds a complete death window in memory so that a test can open it, tap its buttons and read
 * back what was drawn or called. The constructor prepares a dead player, registers the panel's
 * template, binds the presenter and model and loads the panel; Open then hands it a message,
 * builds its elements and shows it. Taps travel through the element's click subscribers into the
 * real models, which end in the fakes, and these keep their calls as plain strings, counts or
 * pairs for comparison. The members refer to one another, so their declaration order is also their
 * construction order and has to be kept.
 */
#pragma once

// The death window's panel built from its template under "Root.DeadWindow", over the real
// presenter, builder, states, death models and panel model, with fakes for the punishments, the
// revive, the give-up, the mutant attack's outcomes, the shop, the window stack and analytics. The
// arena's model runs over the arena world of the arena tests.

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/core/CompositeDisposable.h"
#include "support/economy/CountingInventory.h"
#include "support/progression/arena/ArenaWorld.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/keys/Death/IPlayerDeathAnalytics.h"
#include "ui/events/ArenaFsm.h"
#include "ui/events/ArenaHud.h"
#include "ui/events/ArenaPresenters.h"
#include "ui/events/ArenaStates.h"
#include "ui/events/DeathModels.h"
#include "ui/events/DeathPanel.h"
#include "ui/events/DeathPanelModel.h"
#include "ui/events/DeathPanelPresenter.h"
#include "ui/events/DeathPanelStateBuilder.h"
#include "ui/events/DeathPanelStates.h"
#include "ui/events/DeathScreenTemplates.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/hud/arena/ArenaHudPanel.h"
#include "ui/revive/HealProcessor.h"
#include "ui/revive/IReviveProcessor.h"

#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace DeathScreenTests {

using Ecs::Death::EDeathPanelAnimation;
using Ecs::Death::ERevive;
using Ui::Death::EDeathPanelButton;
using Ui::Death::EDeathPanelState;
using Ui::Death::EPunishmentType;

// Shortens the loss lists of a punishment, for example Loss("Item.Wood", 5) for five of one item.
inline ::Blueprints::Ingredient Loss(const std::string& item, std::int32_t quantity) {
    return {Zelk::Storekeeper::ItemId(item), quantity};
}

// A tap as the element's click subscribers hear it.
inline void Tap(DuderoEntity& element) {
    // The list is copied first, so a handler that adds or removes subscribers while it runs can't
    // upset the loop.
    const auto subscribers = element.onClickedSubscribers().List;
    for (const auto& callback : subscribers) callback(element);
}

// Answers from byType and logs in asked which punishments were requested, in order.
class FakePunishments final : public Ui::Death::IGiveUpPunishmentProvider {
public:
    Ui::Dead::GiveUpPunishment Get(EPunishmentType type) override {
        asked.push_back(type);
        // A type the test did not fill in gets a default entry here, so the lookup never fails,
        // but byType grows by that key.
        return byType[type];
    }
    std::map<EPunishmentType, Ui::Dead::GiveUpPunishment> byType;
    std::vector<EPunishmentType> asked;
};

// Offers `available`; a grant is held until the test answers it.
class FakeRevive final : public Ui::Revive::IReviveProcessor {
public:
    void TryRevive() override {}
    void ReviveForFree() override { calls.push_back("ReviveForFree"); }
    ERevive GetAvailable() override { return available; }
    // Logs the type's number and the price, so type 1 at price 50 reads "TryRevive 1 50". The
    // callback is kept rather than called, which leaves the panel waiting until Answer; a second
    // request before that replaces the first one's callback.
    void TryRevive(ERevive type, const Ui::Dead::GiveUpPunishment& punishment,
                   Ui::Death::ReviveResultDelegate reviveResult) override {
        calls.push_back("TryRevive " + std::to_string(static_cast<int>(type)) + " " +
                        std::to_string(punishment.RevivePrice));
        pending = std::move(reviveResult);
    }
    void DoRevive() override { calls.push_back("DoRevive"); }
    void Answer(bool granted) {
        // The callback is taken out and pending cleared before the call, because the answer may
        // itself start another TryRevive whose callback must survive. Calling Answer with nothing
        // pending does nothing.
        auto answer = std::move(pending);
        pending = nullptr;
        if (answer) answer(granted);
    }

    ERevive available = ERevive::Ads;
    std::vector<std::string> calls;
    Ui::Death::ReviveResultDelegate pending;
};

// Keeps just the number of losses of each give-up: a punishment with two losses adds 2, one
// without losses adds 0.
class FakeGiveUp final : public Ui::Death::IGiveUpProcessor {
public:
    void GiveUp(const Ui::Dead::GiveUpPunishment& punishment) override { given.push_back(punishment.Loses.size()); }
    std::vector<std::size_t> given;
};

// Writes each outcome as one line with the incident's id, such as "Win Incident.MutantAttack". A
// loss appends the result type's number and the count of losses, so type 1 with two losses ends in
// " 1 2". The incident needs its id component, since Id reads it without checking.
class RecordingStrategy final : public Ui::MutantAttack::IMutantAttackPanelStrategy {
public:
    void OnDefense(IncidentEntity& incident) override { calls.push_back("Defense " + Id(incident)); }
    void OnWin(IncidentEntity& incident) override { calls.push_back("Win " + Id(incident)); }
    void OnLose(IncidentEntity& incident, Ecs::Incidents::EIncidentResultType type,
                std::span<const ::Blueprints::Ingredient> loses) override {
        calls.push_back("Lose " + Id(incident) + " " + std::to_string(static_cast<int>(type)) + " " +
                        std::to_string(loses.size()));
    }
    static std::string Id(IncidentEntity& incident) { return incident.incidentId().Id.Value(); }
    std::vector<std::string> calls;
};

class RecordingDeathAnalytics final : public Ecs::Analytics::IPlayerDeathAnalytics {
public:
    // One entry per choice in the order animation, revive, price: values 2, 1 and 50 give "2 1
    // 50".
    void Select(EDeathPanelAnimation animation, ERevive revive, std::int32_t price) override {
        selected.push_back(std::to_string(static_cast<int>(animation)) + " " +
                           std::to_string(static_cast<int>(revive)) + " " + std::to_string(price));
    }
    void OnRevive(const Trade::IProduct&, Trade::EPurchaseResult) override {}
    std::vector<std::string> selected;
};

class RecordingShop final : public Ui::IShopOpener {
public:
    // Records whether a callback came along and the category asked for. The callback itself is not
    // kept, so it is not run from here and the shop never reports back.
    void Open(Callback callback, Trade::EProductCategory category) override {
        opened.push_back({static_cast<bool>(callback), category});
    }
    void OpenQueued(Callback, Trade::EProductCategory) override {}
    void Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void Back() override {}
    std::vector<std::pair<bool, Trade::EProductCategory>> opened;
};

class DeathWorld {
public:
    DeathWorld();
    // The body runs before the members are destroyed, so the scene ends while the panel's
    // presenter, models and states still exist.
    ~DeathWorld() { scene.EndScene(); }

    // The window opened with that message: the panel built (once) and shown.
    void Open(DeferredMessageEntity* message = nullptr);
    void Hide() { scene.Run(panel->Hide()); }
    // The director finished the animation it plays, as the element systems report it.
    void FinishAnimation() {
        // The changed flag is raised before the subscribers run and lowered after them, so they
        // see it set and the next call starts from a clean flag.
        DuderoEntity& director = Element(".DeathPanelDirector");
        director.isChanged(true);
        const auto subscribers = director.onChangeSubscribers().List;
        for (const auto& callback : subscribers) callback(director);
        director.isChanged(false);
    }
    void Press(EDeathPanelButton button) { Tap(Element("." + std::string(Ui::Death::ToString(button)) + "Button")); }

    // The name is appended straight to the panel's path, so it has to bring its own dot:
    // ".DeathPanelDirector" finds a child, and an empty name finds the panel itself. Returns null
    // when there is no such element.
    DuderoEntity* Find(const std::string& name) const {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.DeadWindow.DeathPanel" + name);
    }
    // Throws with the missing name instead of returning null, so a mistyped path ends the test
    // with a readable reason.
    DuderoEntity& Element(const std::string& name) const {
        DuderoEntity* element = Find(name);
        if (element == nullptr) throw std::out_of_range(name);
        return *element;
    }
    bool Visible(const std::string& name) const { return Element(name).isVisible(); }
    // An element without a key gives an empty string, while a button that does not exist throws
    // through Element.
    std::string ButtonKey(EDeathPanelButton button) const {
        DuderoEntity& element = Element("." + std::string(Ui::Death::ToString(button)) + "Button");
        return element.hasLocalizationKey() ? element.localizationKey().Value : std::string();
    }

    // Carries the same incident id as Incident(), so a message and an incident made by this world
    // match. Each call creates a new message.
    DeferredMessageEntity& MutantMessage(Ecs::Incidents::EMutantAttackFailedDue due) {
        DeferredMessageEntity& message = *deferred.CreateEntity();
        message.AddMutantAttack(Ecs::Incidents::IncidentId(std::string("Incident.MutantAttack")),
                                Ecs::Incidents::EMutantAttackState::Lose, due);
        return message;
    }
    // The constructor makes no incident; a test that needs one to be found has to call this
    // itself.
    IncidentEntity& Incident() {
        IncidentEntity& incident = *incidents.CreateEntity();
        incident.AddIncidentId(Ecs::Incidents::IncidentId(std::string("Incident.MutantAttack")));
        return incident;
    }

    Support::Arena::ArenaWorld arena;
    // An alias into the arena's world, so the arena models and the death states look at the same
    // shared state. It needs arena declared above it.
    SharedContext& shared = arena.shared;
    GameContext game;
    UmpireContext umpire;
    StructureContext structures;
    DeferredMessageContext deferred;
    IncidentContext incidents;
    // A member only for its initializer: it runs after the five contexts are constructed and
    // before the provider, the player entity and the models below, so these start over contexts
    // with their indices ready. The value itself carries nothing.
    bool prepared = [this] {
        game.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        deferred.InitializeEntityIndices();
        incidents.InitializeEntityIndices();
        return true;
    }();
    ::Shared::IncidentContextProvider incidentProvider{Platform::Di::ByHand{}, incidents};
    GameEntity& player = *game.CreateEntity();

    FakePunishments punishments;
    FakeRevive revive;
    FakeGiveUp giveUp;
    RecordingStrategy strategy;
    RecordingDeathAnalytics analytics;
    RecordingShop shop;
    Support::Windows::RecordingWindowOpener windows;
    Support::Economy::CountingInventory inventory;
    Testing::TextTable texts;
    Support::Windows::PanelScene scene;

    Ui::Death::DeathPanelPresenter presenter;
    Ui::Death::DeathPanelStateBuilder builder{{{&punishments}, presenter, revive, texts}};
    Ui::Death::RegularDeathModel regular{{presenter, revive, {&giveUp}}};

    Ui::Arena::ArenaHudPanelPresenter hudPresenter;
    Ui::Dead::HealProcessor heal{{umpire}};
    Ui::Arena::ArenaHudPanelModel hud{{hudPresenter, texts, arena.Model()}};
    Ui::Arena::ArenaFsmHelper helper{{structures, game, umpire, deferred, heal}};
    Ui::Arena::DyingArenaState dying;
    Ui::Death::ArenaDeathModel arenaModel{{presenter, revive, dying, helper, hud, arena.Model()}};
    Ui::Death::MutantAttackModel mutants{{presenter, revive, strategy, incidentProvider, scene.signals}};

    Ui::Death::RegularDeathPanelState deadState{{presenter, builder, regular}};
    // Ownership stays here; the state provider below is handed the raw pointer, so this has to
    // outlive its use there.
    std::unique_ptr<Ui::Death::ArenaDeathPanelState> arenaState = std::make_unique<Ui::Death::ArenaDeathPanelState>(
        Ui::Death::ArenaDeathPanelStateNeeds{presenter, builder, arenaModel, scene.scheduler});
    Ui::Death::MutantsKilledPlayerDeathPanelState killedState{{presenter, builder, mutants}};
    Ui::Death::MutantsKilledPlayerAndTimeOutDeathPanelState timeOutState{{presenter, builder, mutants}};
    Ui::Death::MutantsBrokeBaseDeathPanelState brokeState{{presenter, builder, mutants}};
    Ui::Death::MutantsRetreatDeathPanelState retreatState{{presenter, builder, mutants}};
    // Takes the six states by pointer, which is why it comes after them.
    Ui::Death::DeathPanelStateProvider states{
        {presenter,
         game,
         {&deadState, arenaState.get(), &killedState, &timeOutState, &brokeState, &retreatState},
         arena.sharedProvider}};
    Ui::Death::DeathPanelModel model{{shop, presenter, inventory, windows, states, analytics, game}};

    DuderoEntity* window = nullptr;
    Ui::Death::DeathPanel* panel = nullptr;
};

// Starts from a dead player with no arena state. The template has to be registered before
// LoadPanel asks for its address, and the presenter and model bound before the panel is resolved
// from the container.
inline DeathWorld::DeathWorld() {
    player.isPlayer(true);
    player.isDead(true);
    shared.SetArenaState(Ecs::Shared::EArenaState::None);
    scene.engine.assets.RegisterTemplate(std::string(Ui::Death::DeathPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Death::BuildDeathPanelView(object, scene.tweens, scene.scheduler);
                                         });
    window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "DeadWindow",
                                                           Ecs::Duderos::EUiType::Window);
    window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
    Platform::Di::Container& container = scene.container;
    container.BindInstance(presenter);
    container.BindInstance(model);
    scene.BindPanel<Ui::Death::DeathPanel>(std::string(Ui::Death::DeathPanelAddress));
    // The container hands out a reference; the world keeps a plain pointer and does not delete it.
    panel = &container.Resolve<Ui::Death::DeathPanel>();
    scene.Run(panel->LoadPanel());
}

// The message is handed over before the elements are built and the panel shown. The default null
// opens the window without any message, as for a death that no mutant attack announced.
inline void DeathWorld::Open(DeferredMessageEntity* message) {
    panel->Open(message);
    panel->BuildHierarchy(scene.dudero, window);
    scene.Run(panel->Show());
}

} // namespace DeathScreenTests
