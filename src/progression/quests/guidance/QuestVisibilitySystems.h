#pragma once

// Which quests are active (shown) at the player's place and which tracked ones are on screen there.

#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/quests/QuestContextProvider.h"
#include "world/map/IOnMapInitializedListener.h"
#include "world/structures/plan/PlanBehaviours.h"

#include <vector>

namespace Ecs::Quests {

// What QuestOnScreenSystem keeps.
struct QuestOnScreenSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
    ::Shared::IncidentContextProvider& _incidents;
};

// A quest whose tracking changed goes on or off screen by the location filter: with an active
// incident at the player's place only that incident's quest, elsewhere the Npc, Radio and
// Blueprint ones.
class QuestOnScreenSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                  private Platform::Di::Keeps<QuestOnScreenSystemNeeds> {
public:
    QuestOnScreenSystem(const QuestOnScreenSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// A quest shown or hidden by its Visible is active when it is an incident's quest of incident kind,
// or no incident's quest and of any other kind.
class QuestChangeVisibleSystem final : public Ecs::AReactiveSystem<QuestEntity> {
public:
    explicit QuestChangeVisibleSystem(QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// In the arena every quest is hidden while a run is under way; once the state is None again the
// visible quests that are no incident's return, and incident quests wait for their Visible to change.
class QuestAtArenaChangeVisibleSystem final : public Ecs::AReactiveSystem<SharedEntity> {
public:
    QuestAtArenaChangeVisibleSystem(QuestContextProvider& quests, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    Platform::Ecs::Group<QuestEntity>& _quests;
};

} // namespace Ecs::Quests

namespace Ecs::Quests::Systems {

// What VisibleQuestInitializedSystem keeps.
struct VisibleQuestInitializedSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
};

// Once a location's plan or the world map is built, every quest is active by the kind of the
// player's place: at an incident's location only incident quests, elsewhere only the others.
// The arena's state is not looked at here.
class VisibleQuestInitializedSystem final : public Maps::IOnMapInitializedListener,
                                            public Structures::IOnPlanInitializedListener,
                                            private Platform::Di::Keeps<VisibleQuestInitializedSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Maps::IOnMapInitializedListener, Structures::IOnPlanInitializedListener>;
    VisibleQuestInitializedSystem(const VisibleQuestInitializedSystemNeeds& needs, QuestContextProvider& quests);

    void OnMapInitialized() override { Initialize(); }
    void OnPlanInitialized() override { Initialize(); }
    void Initialize();

private:
    Platform::Ecs::Group<QuestEntity>& _quests;
    std::vector<QuestEntity*> _buffer;
};

// What VisibleQuestSystem keeps.
struct VisibleQuestSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
};

// A new quest is active by the kind of the player's place, and never while an arena run is on.
class VisibleQuestSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                 private Platform::Di::Keeps<VisibleQuestSystemNeeds> {
public:
    VisibleQuestSystem(const VisibleQuestSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What ActualizeOnScreenQuestSystem keeps.
struct ActualizeOnScreenQuestSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    ::Shared::MapContextProvider& _map;
    ::Shared::IncidentContextProvider& _incidents;
};

// When a location's systems start, every quest's OnScreen is worked out anew for that place.
class ActualizeOnScreenQuestSystem final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem>,
                                           private Platform::Di::Keeps<ActualizeOnScreenQuestSystemNeeds> {
public:
    ActualizeOnScreenQuestSystem(const ActualizeOnScreenQuestSystemNeeds& needs, QuestContextProvider& quests);

    void Initialize() override;

private:
    Platform::Ecs::Group<QuestEntity>& _quests;
};

} // namespace Ecs::Quests::Systems
