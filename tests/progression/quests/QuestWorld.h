#pragma once

// Hand-wired: a few quest rows of the project's list and of several scenes' lists under one project.

// The project's Quest and Shared contexts with the quest systems of the project runner, and scenes
// (children of the project container) with the quest systems of a scene in the gameplay order,
// each with its own interface elements and listeners. A frame runs as the game runs it: the
// project's execute phase, every scene's, then the project's clean-up phase and every scene's.

#include "core/strategies/GenericStrategies.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/Systems.h"
#include "progression/quests/IOnQuestAddedListener.h"
#include "progression/quests/IOnQuestChangedListener.h"
#include "progression/quests/PendingQuests.h"
#include "progression/quests/QuestAutotrackedSystem.h"
#include "progression/quests/QuestCleanerSystem.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestFailedSystems.h"
#include "progression/quests/QuestNotificationSystems.h"
#include "progression/quests/QuestReturnToGiverCompleteSystem.h"

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace QuestTests {

// What a quest notice names: the quest's id, or "gone" for an entity that left the context.
inline std::string NameOf(const QuestEntity& quest) {
    if (!quest.isEnabled()) return "gone";
    return quest.hasQuestId() ? quest.questId().Value.Value() : "?";
}

// Writes every notice it gets into the scene's log, as "<name> added <quest>" or
// "<name> changed <quest>".
class RecordingListener final : public Ecs::Quests::IOnQuestAddedListener, public Ecs::Quests::IOnQuestChangedListener {
public:
    using Injection =
        Platform::Di::Interfaces<Ecs::Quests::IOnQuestAddedListener, Ecs::Quests::IOnQuestChangedListener>;
    RecordingListener(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}

    void OnQuestAdded(QuestEntity& quest) override { _log.push_back(_name + " added " + NameOf(quest)); }
    void OnQuestChanged(QuestEntity& quest) override { _log.push_back(_name + " changed " + NameOf(quest)); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

// A failure command that takes the quests whose id it names and logs each it is applied to.
class RecordingFailedCommand final : public Ecs::IQuestFailedCommand {
public:
    using Injection = Platform::Di::Interfaces<Ecs::IQuestFailedCommand>;
    RecordingFailedCommand(std::string accepted, std::vector<std::string>& log)
        : _accepted(std::move(accepted)), _log(log) {}

    bool Accept(QuestEntity& quest) override { return quest.questId().Value.Value() == _accepted; }
    void Apply(QuestEntity& quest) override { _log.push_back("failed " + NameOf(quest)); }

private:
    std::string _accepted;
    std::vector<std::string>& _log;
};

struct QuestScene {
    QuestScene(Platform::Di::Container& project, const std::string& name)
        : parent(project), container(project.CreateChild(name)) {
        dudero.InitializeEntityIndices();
        container.BindInstance<DuderoContext>(dudero);
        container.BindInstance(first);
        container.BindInstance(second);
        container.BindInstance(command);
        container.Bind<Ecs::QuestFailedStrategy>();
        // The gameplay scene's relative order.
        container.Bind<Ecs::Quests::QuestChangedSystem>();
        container.Bind<Ecs::Quests::QuestChangedCleanupSystem>();
        container.Bind<Ecs::Quests::QuestAddedSystem>();
        container.Bind<Ecs::Quests::QuestFailedSystem>();
        container.Bind<Ecs::Quests::QuestFailedConditionsSystem>();
        container.Build();
        for (Platform::Ecs::ISystem* system : container.ResolveAll<Platform::Ecs::ISystem>()) systems.Add(*system);
    }
    QuestScene(const QuestScene&) = delete;
    QuestScene& operator=(const QuestScene&) = delete;
    // The scene's systems go before its elements and listeners.
    ~QuestScene() { parent.DestroyChild(container); }

    DuderoContext dudero;
    std::vector<std::string> log;
    RecordingListener first{"first", log};
    RecordingListener second{"second", log};
    RecordingFailedCommand command{"Q.Failed", log};
    Platform::Di::Container& parent;
    Platform::Di::Container& container;
    Platform::Ecs::Systems systems;
};

class QuestWorld {
public:
    QuestWorld() {
        quests.InitializeEntityIndices();
        shared.InitializeEntityIndices();
        project.BindInstance(questProvider);
        project.BindInstance(sharedProvider);
        project.Bind<Ecs::Quests::QuestAddedPendingQuests>();
        project.Bind<Ecs::Quests::QuestChangedPendingQuests>();
        // The project runner's relative order.
        project.Bind<Ecs::Quests::QuestReturnToGiverCompleteSystem>();
        project.Bind<Ecs::Quests::QuestAutotrackedSystem>();
        project.Bind<Ecs::Quests::QuestCleanerSystem>();
        project.Build();
        for (Platform::Ecs::ISystem* system : project.ResolveAll<Platform::Ecs::ISystem>()) runner.Add(*system);
    }

    QuestScene& AddScene(const std::string& name) { return scenes.emplace_back(project, name); }

    // duringTick: what happens after the project's execute phase (its factory builds there) and
    // before the scenes' (where quests are completed, rewarded and failed).
    void Frame(const std::function<void()>& duringTick = {}) {
        runner.Execute();
        if (duringTick) duringTick();
        for (QuestScene& scene : scenes) scene.systems.Execute();
        runner.Cleanup();
        for (QuestScene& scene : scenes) scene.systems.Cleanup();
    }

    QuestEntity& Quest(const std::string& id, Ecs::Quests::EQuestType type = Ecs::Quests::EQuestType::Regular) {
        return Ecs::Quests::QuestContextExtensions::CreateQuest(*quests.CreateEntity(), Ecs::Quests::QuestId(id),
                                                                "Icon", type, "");
    }
    QuestEntity& Condition(const QuestEntity& quest, const std::string& key) {
        return Ecs::Quests::QuestContextExtensions::CreateCondition(quests, quest, key, 1,
                                                                    Ecs::Quests::EQuestCondition::Inventory);
    }
    QuestEntity* Find(const std::string& id) { return GetEntityWithQuestId(quests, Ecs::Quests::QuestId(id)); }
    int ConditionsOf(const std::string& id) {
        return GetEntitiesWithConditionOwner(quests, Ecs::Quests::QuestId(id)).Count();
    }

    // Declared first: they outlive every system that collects from them.
    QuestContext quests;
    SharedContext shared;
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, quests};
    Shared::SharedContextProvider sharedProvider{shared};
    Platform::Di::Container project{"Project"};
    Platform::Ecs::Systems runner;
    std::list<QuestScene> scenes;
};

} // namespace QuestTests
