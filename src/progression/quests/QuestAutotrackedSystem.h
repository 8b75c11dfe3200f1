#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/quests/QuestContextProvider.h"

#include <vector>

namespace Ecs::Quests {

// Keeps a quest tracked: when some entity lost Tracked and no quest (blueprint entries don't
// count) is tracked any more, the first remaining quest in the group's order, other than those
// that just lost it, gets it. Runs once per batch of lost flags.
class QuestAutotrackedSystem final : public Ecs::AReactiveSystem<QuestEntity> {
public:
    explicit QuestAutotrackedSystem(QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity*) override { return true; }
    void React(std::vector<QuestEntity*>& untracked) override;

private:
    Platform::Ecs::Group<QuestEntity>& _tracked;
    Platform::Ecs::Group<QuestEntity>& _quests;
};

} // namespace Ecs::Quests
