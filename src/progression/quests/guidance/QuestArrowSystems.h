#pragma once

// When the guidance arrow's destination is worked out again, and when the path to it goes off.

#include "ecs/ContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/guidance/QuestVisibilitySystems.h"

#include <vector>

namespace Ecs::Quests {

class QuestArrowChangeDestinationHandler;

// What QuestTrackedArrowSystem keeps.
struct QuestTrackedArrowSystemNeeds {
    QuestArrowChangeDestinationHandler& _handler;
};

// A shown quest that came on screen, became active or was refreshed moves the arrow, once per run.
class QuestTrackedArrowSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                      private Platform::Di::Keeps<QuestTrackedArrowSystemNeeds> {
public:
    QuestTrackedArrowSystem(const QuestTrackedArrowSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What QuestConditionArrowSystem keeps.
struct QuestConditionArrowSystemNeeds {
    QuestArrowChangeDestinationHandler& _handler;
};

// Any refreshed quest or condition moves the arrow, once per run.
class QuestConditionArrowSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                        private Platform::Di::Keeps<QuestConditionArrowSystemNeeds> {
public:
    QuestConditionArrowSystem(const QuestConditionArrowSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity*) override { return true; }
    void React(std::vector<QuestEntity*>& entities) override;
};

// What DisableQuestPathSystem keeps.
struct DisableQuestPathSystemNeeds {
    QuestContextProvider& _quests;
    ::Shared::SharedContextProvider& _shared;
};

// When the last quest leaves the screen (blueprint entries don't count), the player has no
// destination any more.
class DisableQuestPathSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                     private Platform::Di::Keeps<DisableQuestPathSystemNeeds> {
public:
    explicit DisableQuestPathSystem(const DisableQuestPathSystemNeeds& needs);

protected:
    bool Filter(QuestEntity*) override { return true; }
    void React(std::vector<QuestEntity*>& entities) override;

private:
    Platform::Ecs::Group<QuestEntity>& _onScreen;
    // What is still on screen, gathered per run; held by the scene's one instance and reused.
    std::vector<QuestEntity*> _buffer;
};

} // namespace Ecs::Quests

namespace Ecs::Quests::Systems {

// The path to the player's destination is hidden while a tutorial step runs: from the first step
// until the tutorial is complete. The last tutorial entity of a run decides.
class ActivateQuestPathArrowsSystem final : public Ecs::AReactiveSystem<SharedEntity> {
public:
    explicit ActivateQuestPathArrowsSystem(::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SharedContext& _shared;
};

} // namespace Ecs::Quests::Systems
