#pragma once

#include "combat/keys/EWeaponAnimationType.h"
#include "commands/keys/Ecs/Humans/Enums/EHumanAnimatorAction.h"
#include "commands/keys/Ecs/Humans/Enums/EHumanAnimatorLongAction.h"
#include "core/databases/AContainerDatabase.h"
#include "creatures/keys/ViewReferences.h"
#include "platform/di/Injection.h"
#include "platform/di/Installer.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Platform::Anim {
class AnimationTable;
}

namespace Ecs::Games {

struct ShortAnimationEntry {
    Humans::Enums::EHumanAnimatorAction Event = Humans::Enums::EHumanAnimatorAction::None;
    AnimationClipRef Clip;
};

struct ShortAnimationData {
    std::vector<AnimationClipRef> Deaths;
    std::vector<ShortAnimationEntry> All;
};

struct LongAnimationEntry {
    Humans::Enums::EHumanAnimatorLongAction Event = Humans::Enums::EHumanAnimatorLongAction::None;
    AnimationClipRef Enter;
    AnimationClipRef Loop;
    AnimationClipRef End;
};

struct LongAnimationData {
    std::vector<LongAnimationEntry> All;
};

// The clips of the humans' short and long actions and the animation sets of the weapons, read from
// "animation/animations.json" with every clip and mixer name resolved against the clip table. The
// file names clips by their table name:
//   {"ShortAnimations": {"Deaths": [clip], "All": [{"Event", "Clip"}]},
//    "LongAnimations": {"All": [{"Event", "Enter", "Loop", "End"}]},
//    "Records": [{"Type", "Idle", "Stance", "CrouchStance", "Attack": [clip], "FinisherDealer",
//                 "FinisherVictim", "Equip", "Unequip"}]}
// "Records" may be left out; a record's mixers and single clips may be null (none).
// Installing it binds the asset itself.
struct AnimationsDatabase final : Platform::Di::ASettingsInstaller<AnimationsDatabase> {
    static constexpr std::string_view FileName = "animations.json";

    // One weapon's or creature kind's animation set.
    struct Record {
        EWeaponAnimationType Type = EWeaponAnimationType::None;
        LinearMixerTransitionRef Idle;
        LinearMixerTransitionRef Stance;
        LinearMixerTransitionRef CrouchStance;
        std::vector<AnimationClipRef> Attack;
        AnimationClipRef FinisherDealer;
        AnimationClipRef FinisherVictim;
        AnimationClipRef Equip;
        AnimationClipRef Unequip;
    };

    ShortAnimationData ShortAnimations;
    LongAnimationData LongAnimations;
    // In file order; a repeated type is left for the weapon animations to refuse.
    std::vector<Record> Records;

    // Throws Platform::DataException naming the file, the entry and the field on the first fault:
    // an unknown action or clip, an action given twice, a missing or extra field.
    static AnimationsDatabase Load(std::string_view fileName, std::string_view json,
                                   const Platform::Anim::AnimationTable& clips);
    static AnimationsDatabase LoadFile(const std::filesystem::path& path, const Platform::Anim::AnimationTable& clips);
};

// The clip of a short action.
class IAnimationsDatabase {
public:
    virtual ~IAnimationsDatabase() = default;
    // Null, with a logged error, for an action the database lacks.
    virtual AnimationClipRef Get(const Humans::Enums::EHumanAnimatorAction& action) const = 0;
};

// The entry of a long action.
class ILongAnimationsDatabase {
public:
    virtual ~ILongAnimationsDatabase() = default;
    // An empty entry, with a logged error, for an action the database lacks.
    virtual LongAnimationEntry Get(const Humans::Enums::EHumanAnimatorLongAction& action) const = 0;
};

// What ShortAnimationsDatabase keeps.
struct ShortAnimationsDatabaseNeeds {
    const AnimationsDatabase& _asset;
    Platform::IRandom& _random;
};

// Short actions by action; Die is drawn from the death clips each time, so two deaths of one kind
// of creature may fall differently.
class ShortAnimationsDatabase final
    : public ::Databases::AContainerDatabase<Humans::Enums::EHumanAnimatorAction, AnimationClipRef>,
      public IAnimationsDatabase,
      private Platform::Di::Keeps<ShortAnimationsDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAnimationsDatabase, Platform::Di::IDisposable>;

    explicit ShortAnimationsDatabase(const ShortAnimationsDatabaseNeeds& needs);

    // Also the table's own Get, so every caller draws the death clip.
    AnimationClipRef Get(const Humans::Enums::EHumanAnimatorAction& action) const override;
    void Dispose() override;

    const std::vector<AnimationClipRef>& Deaths() const { return _deaths; }

private:
    std::vector<AnimationClipRef> _deaths;
};

// What LongAnimationsDatabase keeps.
struct LongAnimationsDatabaseNeeds {
    const AnimationsDatabase& _asset;
};

class LongAnimationsDatabase final
    : public ::Databases::AContainerDatabase<Humans::Enums::EHumanAnimatorLongAction, LongAnimationEntry>,
      public ILongAnimationsDatabase,
      private Platform::Di::Keeps<LongAnimationsDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILongAnimationsDatabase, Platform::Di::IDisposable>;

    explicit LongAnimationsDatabase(const LongAnimationsDatabaseNeeds& needs);

    LongAnimationEntry Get(const Humans::Enums::EHumanAnimatorLongAction& action) const override;
};

} // namespace Ecs::Games
