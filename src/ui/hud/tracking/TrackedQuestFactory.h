#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "ui/hud/tracking/TrackedQuest.h"

namespace Ui::Hud::Tracking {

// Reads a quest entity and its visible conditions into what its card shows.
class TrackedQuestFactory final {
public:
    explicit TrackedQuestFactory(Ecs::Quests::QuestContextProvider& quests);

    // Throws Platform::ArgumentOutOfRangeException ("type") for a quest kind no card has.
    TrackedQuest Create(QuestEntity& quest) const;

    // Within this of one, a demand counts as a single step and shows no count.
    static constexpr double SingleDemandTolerance = 0.1;

private:
    QuestContext& _quests;
};

} // namespace Ui::Hud::Tracking
