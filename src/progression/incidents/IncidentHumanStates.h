#pragma once

// The character of a running incident answers the player by the incident's state: the mutant
// attack's, the nest's and the convoy's, whose character may open the convoy window instead.

#include "commands/IHumanState.h"
#include "core/strategies/GenericStrategies.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/incidents/IncidentWindows.h"
#include "progression/quests/QuestContextProvider.h"

#include <string>

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ecs::Incidents {

// What IncidentInProgressHumanState keeps.
struct IncidentInProgressHumanStateNeeds {
    IncidentInProgressHumanStateStrategy& _strategy;
};

// Talking to an incident's character: the commands answer for a current incident that is not
// running its course (None, InProgress, Success, Cooldown); in the other states nothing happens.
class IncidentInProgressHumanState final : public Humans::IHumanState,
                                           private Platform::Di::Keeps<IncidentInProgressHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Humans::IHumanState>;

    IncidentInProgressHumanState(const IncidentInProgressHumanStateNeeds& needs,
                                 ::Shared::IncidentContextProvider& incidents)
        : Keeps(needs), _incidents(incidents.Context()) {}

    Humans::Enums::EHumanState Id() const override { return Humans::Enums::EHumanState::IncidentInProgress; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }

private:
    IncidentContext& _incidents;
};

// The incident's character says a line, as info for two seconds; without the character nothing is
// said.
struct IncidentSpeaker {
    static constexpr float Duration = 2.0f;
    static void Say(GameContext& game, const IncidentEntity& incident, const std::string& key);
};

// What MutantAttackInProgressStateCommand keeps.
struct MutantAttackInProgressStateCommandNeeds {
    GameContext& _game;
};

class MutantAttackInProgressStateCommand final : public IIncidentInProgressHumanStateCommand,
                                                 private Platform::Di::Keeps<MutantAttackInProgressStateCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IIncidentInProgressHumanStateCommand>;
    static constexpr const char* Finish = "Message.FinishMutantAttack";

    using Keeps::Keeps;

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;
};

// What NestInProgressHumanStateStateCommand keeps.
struct NestInProgressHumanStateStateCommandNeeds {
    GameContext& _game;
};

class NestInProgressHumanStateStateCommand final
    : public IIncidentInProgressHumanStateCommand,
      private Platform::Di::Keeps<NestInProgressHumanStateStateCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IIncidentInProgressHumanStateCommand>;
    static constexpr const char* SeeYouLater = "Ui.Incident.Convoy.SeeYouLater";
    static constexpr const char* Busy = "Dider.998";

    using Keeps::Keeps;

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;
};

// What ConvoyInProgressHumanStateStateCommand keeps.
struct ConvoyInProgressHumanStateStateCommandNeeds {
    GameContext& _game;
    Tarvesk::Windows::IWindowOpener& _windows;
};

class ConvoyInProgressHumanStateStateCommand final
    : public IIncidentInProgressHumanStateCommand,
      private Platform::Di::Keeps<ConvoyInProgressHumanStateStateCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IIncidentInProgressHumanStateCommand>;

    ConvoyInProgressHumanStateStateCommand(const ConvoyInProgressHumanStateStateCommandNeeds& needs,
                                           Quests::QuestContextProvider& quests)
        : Keeps(needs), _quests(quests.Context()) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;
    // The reward once the quest is there (and ready); the start without it.
    static EConvoyPanelUiState PanelFor(const QuestEntity* quest);

private:
    QuestContext& _quests;
};

} // namespace Ecs::Incidents
