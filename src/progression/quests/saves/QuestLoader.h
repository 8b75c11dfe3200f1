#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "progression/quests/saves/IQuestLoader.h"

#include <utility>
#include <vector>

namespace Ecs::Quests {

// Runs every quest loader once, in list order, when the project container starts: the quests
// themselves, then their tracking, then the radio.
class QuestLoader final : public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    explicit QuestLoader(std::vector<IQuestLoader*> loaders) : _loaders(std::move(loaders)) {}

    void Initialize() override {
        for (IQuestLoader* loader : _loaders) loader->Load();
    }

private:
    std::vector<IQuestLoader*> _loaders;
};

} // namespace Ecs::Quests
