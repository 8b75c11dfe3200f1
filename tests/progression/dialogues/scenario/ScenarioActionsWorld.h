#pragma once

// A headless scene for the scenario actions: a project container with the project contexts and
// their providers, a scene container with its contexts, a window opener and an input switch that
// write down what they were asked, an engine clock, scene objects for behaviours and sequence
// players, and the dependency provider that fills the shared dependencies. Actions are read from
// blueprint JSON as content is, and run by the ExecuteActions state on a brain that holds the
// blueprint's variables.

#include "ai/fsm/BlackboardValues.h"
#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmDependencies.h"
#include "ai/fsm/FsmDependenciesProvider.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateContext.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/Container.h"
#include "platform/math/Vector3.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"
#include "progression/dialogues/scenario/ScenarioStateSettings.h"
#include "progression/dialogues/scenario/actions/ScenarioActionKinds.h"
#include "progression/dialogues/scenario/states/ScenarioBasicStates.h"
#include "support/anim/AnimFakes.h"
#include "support/core/ManualTime.h"
#include "support/economy/AnsweringOfferController.h"
#include "support/economy/CountingInventory.h"
#include "support/services/analytics/NullStatistics.h"
#include "ui/framework/simpleui/IInputModule.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ScenarioTests {

using namespace Ecs::Scenario;
using Platform::Vector3;

// Keeps every request with its argument, so a test can hand the argument to a window of its own.
class KeepingWindowOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    struct Request {
        Ui::WindowTypeKey type;
        Tarvesk::Windows::WindowArgument argument;
        Tarvesk::Windows::EOpenWindowType openType;
    };

    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        requests.push_back({type, {}, openType});
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType openType) override {
        requests.push_back({type, std::move(argument), openType});
    }
    void RootWindow() override { calls.push_back("Root"); }
    void BackWindow() override { calls.push_back("Back"); }

    std::vector<Request> requests;
    std::vector<std::string> calls;
};

// A window that takes a dialogue and node, to read the argument a request carried.
class DialoguePairWindow final : public Tarvesk::Windows::IWindow,
                                 public Tarvesk::Windows::IOpenWindow<std::pair<std::string, std::string>> {
public:
    const std::string& Name() const override { return _name; }
    bool InProcessLoaded() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    Platform::Tasks::Task<> OnShow() override { co_return; }
    Platform::Tasks::Task<> OnHide() override { co_return; }
    void OnBack(bool, bool) override {}
    void OnFocusLost() override {}
    void Open(const std::pair<std::string, std::string>& argument) override { opened = argument; }

    std::pair<std::string, std::string> opened;

private:
    std::string _name = "Dialogue";
};

class SwitchInput final : public Imra::SimpleUi::IInputModule {
public:
    bool IsEnabled() const override { return enabled; }
    void IsEnabled(bool value) override {
        enabled = value;
        writes.push_back(value);
    }
    bool enabled = true;
    std::vector<bool> writes;
};

class ActionsWorld {
public:
    ActionsWorld() {
        project.BindInstance(projectContexts);
        project.Bind<Ecs::Npc::NpcContextProvider>();
        project.Bind<Shared::SoundContextProvider>();
        project.Bind<Ecs::Quests::QuestContextProvider>();
        project.BindInstance(sharedProvider);
        project.Bind<Shared::OffersContextProvider>();
        project.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        project.BindInstance<Trade::IInventory>(inventory);
        project.BindInstance<Ecs::Offers::IOfferController>(offers);
        project.BindInstance(dependencies);
        project.BindInstance<Platform::Engine::ITime>(time);
        project.Build();

        scene = &project.CreateChild("Scene");
        scene->BindInstance(contexts);
        scene->BindInstance<Tarvesk::Windows::IWindowOpener>(opener);
        scene->BindInstance<Imra::SimpleUi::IInputModule>(input);
        scene->Bind<Ecs::Fsm::FsmDependenciesProvider>();
        scene->Build();
        scene->Resolve<Ecs::Fsm::FsmDependenciesProvider>();

        Ecs::Fsm::RegisterFrameworkReaders(readers);
        Ecs::Fsm::RegisterBlackboardValueReaders(readers, dependencies);
        auto actions = std::make_shared<ScenarioActionReaders>();
        RegisterScenarioActionReaders(*actions, dependencies);
        RegisterScenarioReaders(readers, actions);
    }

    ~ActionsWorld() { project.DestroyChild(*scene); }

    ActionsWorld(const ActionsWorld&) = delete;
    ActionsWorld& operator=(const ActionsWorld&) = delete;

    // A scenario machine of one ExecuteActions node, id 1, with these variables and actions.
    static std::string Blueprint(const std::string& actions, const std::string& variables = "[]") {
        return R"({"Root": 1, "Type": "Scenario", "Variables": )" + variables +
               R"(, "States": [{"Kind": "ExecuteActions", "Id": 1, "Name": "Act", "Settings": {"Actions": )" + actions +
               "}}]}";
    }

    // Reads the blueprint; its node becomes the one Run runs and its variables those of NewBrain.
    const ExecuteActionsStateSettings& Load(const std::string& actions, const std::string& variables = "[]") {
        databases.push_back(Ecs::Fsm::FsmBlueprintsDatabase::Parse({{"Test", Blueprint(actions, variables)}}, readers));
        blueprint = databases.back()->Find("Test");
        settings = std::dynamic_pointer_cast<const ExecuteActionsStateSettings>(blueprint->States.front());
        if (settings == nullptr) throw Platform::Exception("the node is no ExecuteActions node");
        return *settings;
    }

    // A brain with the loaded blueprint's variables.
    ScenarioFsmEntity& NewBrain() {
        ScenarioFsmEntity& brain = ScenarioFsmContextExtensions::Create(contexts.scenarioFsm());
        Platform::InsertionOrderedMap<std::string, Ecs::Fsm::BlackboardVariableRef> variables;
        for (const auto& variable : blueprint->Variables) variables.Set(variable->Name, variable);
        brain.AddFsmVariables(variables);
        return brain;
    }

    // The node's actions, as the state runs them when it is entered.
    void Run(ScenarioFsmEntity& brain) {
        ScenarioFsmStateEntity& state = *contexts.scenarioFsmState().CreateEntity();
        state.AddStateName("Act");
        state.AddScenarioFsmStateBlueprint(settings);
        ExecuteActionsState().Enter(brain, state);
        state.Destroy();
    }

    GameEntity& Creature(int id, const Vector3& position = {}, const std::string& name = {}) {
        GameEntity& entity = *contexts.game().CreateEntity();
        entity.AddId(::InstanceId(id));
        entity.AddPosition(position);
        entity.AddRotation(0.0f);
        if (!name.empty()) entity.AddName(name);
        return entity;
    }

    StructureEntity& Structure(const std::string& name, const Vector3& position = {}, float rotation = 0.0f) {
        StructureEntity& entity = *contexts.structure().CreateEntity();
        entity.AddName(name);
        entity.AddPosition(position);
        entity.AddRotation(rotation);
        return entity;
    }

    CoreTests::ManualTime time;
    ::Contexts projectContexts;
    Shared::SharedContextProvider sharedProvider{projectContexts.shared()};
    Support::Analytics::NullStatistics statistics;
    Support::Economy::CountingInventory inventory;
    Support::Economy::AnsweringOfferController offers;
    Ecs::Fsm::FsmDependencies dependencies;
    KeepingWindowOpener opener;
    SwitchInput input;
    Platform::Di::Container project{"Project"};
    ::Contexts contexts;
    Platform::Di::Container* scene = nullptr;
    Support::Anim::AnimWorld anim;

    Ecs::Fsm::FsmBlueprintReaders readers;
    std::vector<std::unique_ptr<Ecs::Fsm::FsmBlueprintsDatabase>> databases;
    Ecs::Fsm::FsmBlueprintRef blueprint;
    std::shared_ptr<const ExecuteActionsStateSettings> settings;
};

} // namespace ScenarioTests
