/*
 * Builds the character rules over private contexts and runs them frame by frame without a scene.
 * The constructor walks RuleOrder and adds one system per name, each wired to the same contexts,
 * counters and clock that the public references of CharacterFrame expose. A test creates
 * creatures, sets quantities or the clock through those references, runs frames and reads the
 * results back from the same objects. Running a frame does not advance the clock.
 */
#include "support/character/CharacterFrame.h"

#include "character/CharacterDatabase.h"
#include "character/auras/AuraSystems.h"
#include "character/entities/CharacterZeroingSystem.h"
#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffSystems.h"
#include "character/entities/levels/IncreaseLevelSystem.h"
#include "character/entities/modifications/ModificationCompanions.h"
#include "character/entities/modifications/ModificationSystems.h"
#include "character/needs/NeedsSystems.h"
#include "combat/attack/AttackHelper.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Support::Character {

// Member order matters here. Members are destroyed in reverse, so the run list goes first, then
// the systems it refers to, then the contexts and helpers those systems were built over. A new
// context or fake that a system uses belongs above `owned`.
struct CharacterFrame::Impl {
    explicit Impl(Ecs::Umpire::CharacterDatabase* table) : characters(table) {
        // Done before a rule is built or an entity can be created.
        umpire.InitializeEntityIndices();
        game.InitializeEntityIndices();
        command.InitializeEntityIndices();
        attack.InitializeEntityIndices();
        using namespace Ecs::Umpire;
        // The run order comes from RuleOrder, not from the order of the branches below.
        // CharacterZeroingSystem, for instance, is second in the list and so is added before
        // AuraModificationSystem, though its branch comes later. A name that matches no branch
        // adds nothing and raises no error, so a new entry in RuleOrder needs its own branch here.
        for (std::string_view name : RuleOrder) {
            if (name == "AuraModificationSoundSystem")
                Own(std::make_unique<AuraModificationSoundSystem>(AuraModificationSoundSystemNeeds{umpire},
                                                                  soundProvider));
            if (name == "AuraModificationSystem")
                Own(std::make_unique<AuraModificationSystem>(AuraModificationSystemNeeds{umpire}));
            if (name == "AuraRefreshSystem") Own(std::make_unique<AuraRefreshSystem>(umpire));
            if (name == "CharacterZeroingSystem") Own(std::make_unique<CharacterZeroingSystem>(umpire));
            // Its reports land in `statistics`, where "Stamina.RestoreValue" adds to `restored`
            // and "Stamina.Spent" to `spent`.
            if (name == "StaminaModificationAnalyticsSystem")
                Own(std::make_unique<StaminaModificationAnalyticsSystem>(
                    StaminaModificationAnalyticsSystemNeeds{statistics}, umpire));
            if (name == "BuffModificationSystem")
                Own(std::make_unique<BuffModificationSystem>(BuffModificationSystemNeeds{umpire}));
            if (name == "BuffsApplySystem") Own(std::make_unique<BuffsApplySystem>(umpire));
            if (name == "HealthModificationSystem") Own(std::make_unique<HealthModificationSystem>(umpire));
            if (name == "SubordinateCancelDeadSystem")
                Own(std::make_unique<SubordinateCancelDeadSystem>(SubordinateCancelDeadSystemNeeds{game}, umpire));
            if (name == "ThirstModificationSystem") Own(std::make_unique<ThirstModificationSystem>(umpire));
            if (name == "HungerModificationSystem") Own(std::make_unique<HungerModificationSystem>(umpire));
            if (name == "StaminaModificationSystem") Own(std::make_unique<StaminaModificationSystem>(umpire));
            if (name == "ImmunityModificationSystem") Own(std::make_unique<ImmunityModificationSystem>(umpire));
            if (name == "PsycheModificationSystem") Own(std::make_unique<PsycheModificationSystem>(umpire));
            if (name == "ExperienceModificationSystem") Own(std::make_unique<ExperienceModificationSystem>(umpire));
            // The one rule that needs the character table. With a null table it is left out and
            // the rest keep their order, so 20 of the 21 rules run.
            if (name == "IncreaseLevelSystem" && characters)
                Own(std::make_unique<IncreaseLevelSystem>(IncreaseLevelSystemNeeds{game, *characters}, umpire));
            if (name == "UpdateMaxHealthByRequestSystem") Own(std::make_unique<UpdateMaxHealthByRequestSystem>(umpire));
            // Shares the test's clock with HungerSystem; time moves for both only when the test
            // sets it.
            if (name == "ThirstSystem") Own(std::make_unique<ThirstSystem>(umpire, clock));
            if (name == "MaxHealthClampSystem") Own(std::make_unique<MaxHealthClampSystem>(umpire));
            if (name == "HungerSystem") Own(std::make_unique<HungerSystem>(umpire, clock));
            if (name == "HealthLossPerActionSystem")
                Own(std::make_unique<HealthLossPerActionSystem>(HealthLossPerActionSystemNeeds{umpire, attacks},
                                                                command));
        }
    }

    void Own(std::unique_ptr<Platform::Ecs::ISystem> system) {
        // Registered before the move, because `system` is null afterwards. The object stays at its
        // heap address while `owned` grows, so the reference given to the run list remains good.
        systems.Add(*system);
        owned.push_back(std::move(system));
    }

    UmpireContext umpire;
    GameContext game;
    CommandContext command;
    AttackContext attack;
    StaminaCounters statistics;
    FixedClock clock;
    ItemsContext items;
    FsmContext fsm;
    FsmStateContext states;
    Support::Core::SeededRandom random;
    // Built from the contexts and the random source above, so it has to be declared after them.
    Ecs::Combat::AttackHelper attacks{umpire, attack, items, game, fsm, states, random};
    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::byHand, sound};

    Ecs::Umpire::CharacterDatabase* characters;
    std::vector<std::unique_ptr<Platform::Ecs::ISystem>> owned;
    Platform::Ecs::Systems systems;
};

// The references bind to members of the heap-held Impl, which works because `_impl` is declared
// before them in the class and so is initialised first. They are valid only as long as the frame
// lives.
CharacterFrame::CharacterFrame(Ecs::Umpire::CharacterDatabase* characters)
    : _impl(std::make_unique<Impl>(characters)), umpire(_impl->umpire), game(_impl->game), command(_impl->command),
      attack(_impl->attack), statistics(_impl->statistics), clock(_impl->clock), items(_impl->items), fsm(_impl->fsm),
      states(_impl->states), random(_impl->random), attacks(_impl->attacks), sound(_impl->sound) {}

// Defaulted here, where Impl is a complete type; the header only declares it, and unique_ptr could
// not delete it there.
CharacterFrame::~CharacterFrame() = default;

void CharacterFrame::Frame() {
    _impl->systems.Execute();
    _impl->systems.Cleanup();
}

void CharacterFrame::Frames(int count) {
    // A count of zero or less runs nothing.
    for (int i = 0; i < count; ++i) Frame();
}

void CharacterFrame::ExecuteStep() { _impl->systems.Execute(); }

void CharacterFrame::CleanupStep() { _impl->systems.Cleanup(); }

// The sheet's entity and the body live in different contexts and are paired only by carrying the
// same InstanceId. The caller picks the id and nothing here checks that it is unused. Without a
// body, `characterName` is ignored and the Game context gets no entity.
UmpireEntity& CharacterFrame::Create(const Ecs::Umpire::Character& sheet, std::int32_t id, bool withBody,
                                     const std::string& characterName) {
    UmpireEntity& entity = Ecs::Umpire::UmpireContextExtension::CreateCharacter(_impl->umpire, sheet);
    entity.AddId(InstanceId(id));
    if (withBody) {
        GameEntity& body = *_impl->game.CreateEntity();
        body.AddId(InstanceId(id));
        body.AddCharacter(characterName);
    }
    return entity;
}

// Only the health maximum varies: Sheet(250) still has hunger, thirst and stamina maxima of 100.
// Fields not set here keep the defaults of Character. The sheet is returned by value, so a test
// can change a field before passing it to Create.
Ecs::Umpire::Character Sheet(float healthMaximum) {
    Ecs::Umpire::Character sheet;
    sheet.HealthMaximum = healthMaximum;
    sheet.HungerMaximum = 100;
    sheet.ThirstMaximum = 100;
    sheet.StaminaMaximum = 100;
    sheet.Psyche = 100;
    sheet.Immunity = 100;
    sheet.ExperienceMaximum = 100;
    sheet.HungerRate = 1000000;
    sheet.ThirstRate = 1000000;
    sheet.Level = 1;
    return sheet;
}

} // namespace Support::Character
