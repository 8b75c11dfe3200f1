#pragma once

// The City's last scenes: three zombie waves fought from the turret, then Ellie sent ahead to the
// Cafe, the turret left, the exit helicopter shown and entered, the last talk and the comics.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/FightTutorialSteps.h"
#include "progression/tutorial/families/MoveTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"

#include <cstdint>
#include <string>

namespace Ecs::Npc {
class NpcContextProvider;
}
namespace Ecs::Structures {
class LocationNavigator;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::TurretHud {
class TurretHudPanelPresenter;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Tutorial::City {

// The steps below, one row each.
inline const StepRow CityMakeAggressiveZombies1Row{5015, "CityMakeAggressiveZombies1"};
inline const StepRow CityMakeAggressiveZombies2Row{5035, "CityMakeAggressiveZombies2"};
inline const StepRow CityMakeAggressiveZombies3Row{5055, "CityMakeAggressiveZombies3"};
inline const StepRow CityTapTurretAttackRow{5019, "CityTapTurretAttack"};
inline const StepRow CityKillAllZombies1Row{5020, "CityKillAllZombies1"};
inline const StepRow CityKillAllZombies2Row{5040, "CityKillAllZombies2"};
inline const StepRow CityKillAllZombies3Row{5060, "CityKillAllZombies3"};
inline const StepRow CityEllieMoveToCafeRow{5065, "CityEllieMoveToCafe"};
inline const StepRow CityAutoExitTurretRow{5070, "CityAutoExitTurret"};
inline const StepRow CityDialogueAfterKillAllZombiesRow{5071, "CityDialogueAfterKillAllZombies"};
inline const StepRow CityEnableExitRow{5080, "CityEnableExit"};
inline const StepRow CityGoToExitRow{5090, "CityGoToExit"};
inline const StepRow CityFinalDialogueRow{5100, "CityFinalDialogue"};
inline const StepRow CityOpenComicsRow{5110, "CityOpenComics"};

// --- 5010, 5030, 5050: a wave's spawner switched on, its number shown ---

// Sets the wave counter's Index; a missing counter is left alone.
void ShowWave(DuderoContext& dudero, std::int32_t wave);

// Starts the family's spawner, then shows the wave number on the turret window's counter.
template <std::int32_t StepIndex, std::int32_t WaveNumber>
class ACitySpawnZombiesWaveTutorialStep : public ACitySpawnZombiesTutorialStep {
public:
    ACitySpawnZombiesWaveTutorialStep(const ACitySpawnZombiesTutorialStepNeeds& needs, DuderoContext& dudero)
        : ACitySpawnZombiesTutorialStep(needs), _dudero(dudero) {}

    std::int32_t Index() const override { return StepIndex; }
    void Enter() override {
        ACitySpawnZombiesTutorialStep::Enter();
        ShowWave(_dudero, WaveNumber);
    }

private:
    DuderoContext& _dudero;
};

class CitySpawnZombies1TutorialStep final : public ACitySpawnZombiesWaveTutorialStep<5010, 1> {
public:
    static inline const std::string StepId = "CitySpawnZombies1";
    using ACitySpawnZombiesWaveTutorialStep::ACitySpawnZombiesWaveTutorialStep;
    const std::string& Id() const override { return StepId; }
    const std::string& Target() const override;
};

class CitySpawnZombies2TutorialStep final : public ACitySpawnZombiesWaveTutorialStep<5030, 2> {
public:
    static inline const std::string StepId = "CitySpawnZombies2";
    using ACitySpawnZombiesWaveTutorialStep::ACitySpawnZombiesWaveTutorialStep;
    const std::string& Id() const override { return StepId; }
    const std::string& Target() const override;
};

class CitySpawnZombies3TutorialStep final : public ACitySpawnZombiesWaveTutorialStep<5050, 3> {
public:
    static inline const std::string StepId = "CitySpawnZombies3";
    using ACitySpawnZombiesWaveTutorialStep::ACitySpawnZombiesWaveTutorialStep;
    const std::string& Id() const override { return StepId; }
    const std::string& Target() const override;
};

// --- 5015, 5035, 5055: the wave's zombies see far ---

class CityMakeAggressiveZombies1TutorialStep final
    : public ARowStep<ACityMakeAggressiveZombiesTutorialStep, CityMakeAggressiveZombies1Row> {
public:
    using ARowStep::ARowStep;
    const std::string& Target() const override;
};

class CityMakeAggressiveZombies2TutorialStep final
    : public ARowStep<ACityMakeAggressiveZombiesTutorialStep, CityMakeAggressiveZombies2Row> {
public:
    using ARowStep::ARowStep;
    const std::string& Target() const override;
};

class CityMakeAggressiveZombies3TutorialStep final
    : public ARowStep<ACityMakeAggressiveZombiesTutorialStep, CityMakeAggressiveZombies3Row> {
public:
    using ARowStep::ARowStep;
    const std::string& Target() const override;
};

// --- 5019: tap the turret's attack button ---

// What CityTapTurretAttackTutorialStep keeps.
struct CityTapTurretAttackTutorialStepNeeds {
    DuderoContext& _dudero;
};

// Passes once the attack button is selected; the turret window closed steps back.
class CityTapTurretAttackTutorialStep final : public ARowStep<ITutorialStep, CityTapTurretAttackRow>,
                                              private Platform::Di::Keeps<CityTapTurretAttackTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// --- 5020, 5040, 5060: kill the wave ---

// Kills what the spawn point made while its spawner is on; the spawner off steps back.
class ACityKillAllZombiesTutorialStep : public AKillAllBySpawnPointTutorialStep {
public:
    ACityKillAllZombiesTutorialStep(const AKillAllBySpawnPointTutorialStepNeeds& needs, StructureContext& structures)
        : AKillAllBySpawnPointTutorialStep(needs), _structures(structures) {}

    EPathProcessResult Execute() override;

protected:
    StructureContext& _structures;
};

// What CityKillAllZombies1TutorialStep keeps.
struct CityKillAllZombies1TutorialStepNeeds {
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
};

// The first wave also keeps the turret's close button hidden and the arrow on the turret while the
// player is away from it.
class CityKillAllZombies1TutorialStep final : public ARowStep<ACityKillAllZombiesTutorialStep, CityKillAllZombies1Row>,
                                              private Platform::Di::Keeps<CityKillAllZombies1TutorialStepNeeds> {
public:
    CityKillAllZombies1TutorialStep(const AKillAllBySpawnPointTutorialStepNeeds& needs, StructureContext& structures,
                                    const CityKillAllZombies1TutorialStepNeeds& own)
        : ARowStep(needs, structures), Platform::Di::Keeps<CityKillAllZombies1TutorialStepNeeds>(own) {}

    const std::string& Target() const override;
    EPathProcessResult Execute() override;
};

class CityKillAllZombies2TutorialStep final : public ARowStep<ACityKillAllZombiesTutorialStep, CityKillAllZombies2Row> {
public:
    using ARowStep::ARowStep;
    const std::string& Target() const override;
};

// What CityKillAllZombies3TutorialStep keeps.
struct CityKillAllZombies3TutorialStepNeeds {
    DuderoContext& _dudero;
};

// The last wave shows the turret's close button again on leaving.
class CityKillAllZombies3TutorialStep final : public ARowStep<ACityKillAllZombiesTutorialStep, CityKillAllZombies3Row>,
                                              private Platform::Di::Keeps<CityKillAllZombies3TutorialStepNeeds> {
public:
    CityKillAllZombies3TutorialStep(const AKillAllBySpawnPointTutorialStepNeeds& needs, StructureContext& structures,
                                    const CityKillAllZombies3TutorialStepNeeds& own)
        : ARowStep(needs, structures), Platform::Di::Keeps<CityKillAllZombies3TutorialStepNeeds>(own) {}

    const std::string& Target() const override;
    void Exit() override;
};

// --- 5065, 5100: Ellie goes ahead to the Cafe ---

// What CityEllieMoveToCafeTutorialStep keeps.
struct CityEllieMoveToCafeTutorialStepNeeds {
    Npc::NpcContextProvider& _npc;
};

// Puts Ellie's whereabouts at the Cafe's parking, her quest available there; no Ellie, nothing.
void SendEllieToCafe(Npc::NpcContextProvider& npc);

class CityEllieMoveToCafeTutorialStep final : public ARowStep<ITutorialStep, CityEllieMoveToCafeRow>,
                                              private Platform::Di::Keeps<CityEllieMoveToCafeTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using Keeps::Keeps;

    void Enter() override { SendEllieToCafe(_npc); }
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// --- 5070: the player is taken out of the turret ---

// What CityAutoExitTurretTutorialStep keeps.
struct CityAutoExitTurretTutorialStepNeeds {
    Ui::TurretHud::TurretHudPanelPresenter& _presenter;
};

class CityAutoExitTurretTutorialStep final : public ARowStep<ITutorialStep, CityAutoExitTurretRow>,
                                             private Platform::Di::Keeps<CityAutoExitTurretTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using Keeps::Keeps;

    // Closes the turret view and shows its close button again.
    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// --- 5071: the talk after the waves ---

class CityDialogueAfterKillAllZombiesTutorialStep final
    : public ARowStep<Duderos::Tutorial::AOpenDialogueTutorialStep, CityDialogueAfterKillAllZombiesRow> {
public:
    using ARowStep::ARowStep;
};

// --- 5080: the exit helicopter appears ---

// What CityEnableExitTutorialStep keeps.
struct CityEnableExitTutorialStepNeeds {
    StructureContext& _structures;
};

class CityEnableExitTutorialStep final : public ARowStep<ITutorialStep, CityEnableExitRow>,
                                         private Platform::Di::Keeps<CityEnableExitTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    static inline const std::string ExitName = "Helipad.Ground.Helipad_space.ExitHelicopter";
    using Keeps::Keeps;

    // Activates the exit's scene object; a missing exit or object is left alone.
    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// --- 5090: walk into the exit helicopter, its blades turning ---

// What CityGoToExitTutorialStep keeps.
struct CityGoToExitTutorialStepNeeds {
    const Zelk::Statistics::IStatistics& _statistics;
};

// Walks into the exit trigger with the arrow on it; a player who has been to the Base passes once
// any trigger was entered.
class CityGoToExitTutorialStep final : public ARowStep<AEnterTriggerTutorialStep, CityGoToExitRow>,
                                       private Platform::Di::Keeps<CityGoToExitTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    static inline const std::string Helicopter = "Helipad.Ground.Helipad_space.Helicopter";
    static inline const std::string VisitedBase = "Location.Visited.Base";

    CityGoToExitTutorialStep(const AEnterTriggerTutorialStepNeeds& needs, const CityGoToExitTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<CityGoToExitTutorialStepNeeds>(own) {}

    const std::string& Target() const override { return CityEnableExitTutorialStep::ExitName; }

    void Enter() override;
    EPathProcessResult Execute() override;
};

// --- 5100: the last talk; Ellie is sent to the Cafe again ---

// What CityFinalDialogueTutorialStep keeps.
struct CityFinalDialogueTutorialStepNeeds {
    Npc::NpcContextProvider& _npc;
};

class CityFinalDialogueTutorialStep final
    : public ARowStep<Duderos::Tutorial::AOpenDialogueTutorialStep, CityFinalDialogueRow>,
      private Platform::Di::Keeps<CityFinalDialogueTutorialStepNeeds> {
public:
    CityFinalDialogueTutorialStep(const Duderos::Tutorial::AOpenDialogueTutorialStepNeeds& needs,
                                  const CityFinalDialogueTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<CityFinalDialogueTutorialStepNeeds>(own) {}

    void Enter() override;
};

// --- 5110: the comics ---

// What CityOpenComicsTutorialStep keeps.
struct CityOpenComicsTutorialStepNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
};

class CityOpenComicsTutorialStep final : public ARowStep<ITutorialStep, CityOpenComicsRow>,
                                         private Platform::Di::Keeps<CityOpenComicsTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using Keeps::Keeps;

    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

} // namespace Ecs::Tutorial::City
