#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "progression/quests/saves/IQuestLoader.h"

#include <utility>
#include <vector>

namespace Ecs::Quests {

// What QuestLoader keeps.
struct QuestLoaderNeeds {
    std::vector<IQuestLoader*> _loaders;
};

// Runs every quest loader once, in list order, when the project container starts: the quests
// themselves, then their tracking, then the radio.
class QuestLoader final : public Platform::Di::IInitializable, private Platform::Di::Keeps<QuestLoaderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    explicit QuestLoader(const QuestLoaderNeeds& needs) : Keeps(needs) {}

    void Initialize() override {
        for (IQuestLoader* loader : _loaders) loader->Load();
    }
};

} // namespace Ecs::Quests
