#pragma once

// What the House chapter's steps ask of the world: a structure's operate flags, its signal, an
// action's marks and the statistics keys the chapter counts.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Structure/StructureFwd.h"

#include <string>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Tutorial::House {

// The statistics keys the chapter reads.
inline const std::string DogHealing = "DogHealing";
inline const std::string BaseAfterHealDogComplete = "Tutorial.Complete.BaseAfterHealDog";
inline const std::string Quest4Complete = "Quest.Complete.Quest.4";

// The key has been counted at least once.
bool IsReached(const Zelk::Statistics::IStatistics& statistics, const std::string& key);

// The structure carries Operate with exactly Used, or with Used among other flags. A missing
// structure or one without Operate has neither.
bool IsUsedExactly(const StructureEntity* structure);
bool IsUsed(const StructureEntity* structure);
// The structure's signal is on; a missing structure or signal is not.
bool IsSignalled(const StructureEntity* structure);
// The named structure carries Operate that includes Used.
bool IsUsed(StructureContext& structures, const std::string& name);

// The action carries Highlighted / is visible and on screen; a missing action does neither.
bool IsHighlighted(const ActionsEntity* action);
bool IsShownOnScreen(const ActionsEntity* action);

} // namespace Ecs::Tutorial::House
