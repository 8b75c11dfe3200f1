#pragma once

#include "character/Character.h"
#include "core/time/Clock.h"
#include "ecs/Attack/AttackFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Sound/SoundFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "support/core/SeededRandom.h"
#include "support/services/analytics/NullStatistics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Ecs::Combat {
class AttackHelper;
}
namespace Ecs::Umpire {
class CharacterDatabase;
}

// The character rules of one gameplay frame, run in the scene's binding order, over contexts of
// their own: for tests that follow quantities, buffs and levels across frames. The frame is built
// once in the character fixture library; this header names only what tests reach, so a test
// includes the frame and the rules it checks, not every system the frame runs.
namespace Support::Character {

// The rules in the gameplay installer's binding order; the composition tests hold the manifest to it.
// The first NormalRules of them run in the Normal group, the rest in the None group.
inline constexpr std::size_t NormalRules = 16;
inline constexpr std::array<std::string_view, 21> RuleOrder{
    "AuraModificationSoundSystem",
    "CharacterZeroingSystem",
    "StaminaModificationAnalyticsSystem",
    "AuraModificationSystem",
    "BuffModificationSystem",
    "BuffsApplySystem",
    "HealthModificationSystem",
    "SubordinateCancelDeadSystem",
    "ThirstModificationSystem",
    "HungerModificationSystem",
    "StaminaModificationSystem",
    "ImmunityModificationSystem",
    "PsycheModificationSystem",
    "ExperienceModificationSystem",
    "AuraRefreshSystem",
    "IncreaseLevelSystem",
    "UpdateMaxHealthByRequestSystem",
    "ThirstSystem",
    "MaxHealthClampSystem",
    "HungerSystem",
    "HealthLossPerActionSystem",
};

// Sums the two stamina counters; allocates nothing, so frames stay measurable.
class StaminaCounters final : public Support::Analytics::NullStatistics {
public:
    void IncrementValue(const std::string& parameter, double value) override {
        if (parameter == "Stamina.RestoreValue")
            restored += value;
        else if (parameter == "Stamina.Spent")
            spent += value;
        else
            ++others;
        ++calls;
    }

    double restored = 0;
    double spent = 0;
    int others = 0;
    int calls = 0;
};

// A game clock the test sets: UTC seconds and real time since start.
class FixedClock final : public Ecs::IClock {
public:
    float Time() const override { return time; }
    std::int64_t Timestamp() const override { return now; }
    double RealtimeTimestamp() const override { return static_cast<double>(now); }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return static_cast<std::int64_t>(static_cast<double>(duration) + static_cast<double>(now));
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }

    std::int64_t now = 0;
    float time = 0;
};

class CharacterFrame {
public:
    // Builds the rules of RuleOrder in that order; the character table is optional (levels need it).
    explicit CharacterFrame(Ecs::Umpire::CharacterDatabase* characters = nullptr);
    ~CharacterFrame();
    CharacterFrame(const CharacterFrame&) = delete;
    CharacterFrame& operator=(const CharacterFrame&) = delete;

    // One frame: every execute step in order, then the clean-ups.
    void Frame();
    void Frames(int count);
    // The two halves of a frame, for changes that land between them (a late system's).
    void ExecuteStep();
    void CleanupStep();

    // A creature with that sheet, its Umpire entity and, unless told otherwise, its Game entity.
    UmpireEntity& Create(const Ecs::Umpire::Character& sheet, std::int32_t id, bool withBody = true,
                         const std::string& characterName = "Creature");

private:
    // The contexts, the fakes and the rules, built in the character fixture library.
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    UmpireContext& umpire;
    GameContext& game;
    CommandContext& command;
    AttackContext& attack;
    StaminaCounters& statistics;
    FixedClock& clock;
    // What strikes read beside the sheets; the character rules only deal true damage.
    ItemsContext& items;
    FsmContext& fsm;
    FsmStateContext& states;
    Support::Core::SeededRandom& random;
    Ecs::Combat::AttackHelper& attacks;
    // The project's sound requests, where the frame's new-aura sound lands.
    SoundContext& sound;
};

// A sheet with the maxima and rates the tests start from.
Ecs::Umpire::Character Sheet(float healthMaximum = 100);

} // namespace Support::Character
