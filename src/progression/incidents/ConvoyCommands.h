#pragma once

// The convoy's steps in other chains: the creature builder's quest-target mark and the death
// screen's give-up during a task.

#include "ai/npc/builders/INpcBuilder.h"
#include "core/strategies/GenericStrategies.h"
#include "platform/di/Injection.h"

#include <optional>

namespace Ecs::Quests {
struct Quest;
}
namespace Ecs::Incidents {
class ConvoyProvider;
class ConvoyResetProcessor;
} // namespace Ecs::Incidents

namespace Ecs::Npc {

// In a convoy scene, a creature of the kind the chosen task wants is a quest target. The task's
// quest is looked up once per scene.
class ConvoyBuilder final : public INpcBuilder {
public:
    static constexpr const char* LogTag = "[ConvoyBuilder]";
    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    ConvoyBuilder(Incidents::ConvoyProvider& provider, Incidents::ConvoyResetProcessor& reset)
        : _provider(provider), _reset(reset) {}

    std::int32_t Order() const override { return 10000; }
    // A task quest without conditions throws.
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;

private:
    Incidents::ConvoyProvider& _provider;
    Incidents::ConvoyResetProcessor& _reset;
    std::optional<const Quests::Quest*> _quest;
};

} // namespace Ecs::Npc

namespace Ecs::Incidents {

// Giving up after dying during a convoy task loses the task by death.
class ConvoyGiveUpCommand final : public IGiveUpCommand {
public:
    using Injection = Platform::Di::Interfaces<IGiveUpCommand>;

    explicit ConvoyGiveUpCommand(ConvoyProvider& provider) : _provider(provider) {}

    bool Accept(GameEntity& player) override;
    void Apply(GameEntity& player) override;

private:
    ConvoyProvider& _provider;
};

} // namespace Ecs::Incidents
