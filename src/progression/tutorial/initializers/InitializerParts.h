#pragma once

// What the chapter initializers share: the two item lists they protect while their location is
// played, the life of their routines, and the waits for characters and structures that the
// location's plan places a few frames after the set-up begins.

#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "ecs/WorldCanvas/WorldCanvasFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/hud/keys/EHudOrganizerButton.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <initializer_list>

namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Ui::Hud {
class OrganizerHudPanelPresenter;
}
namespace Ecs::Umpire {
class IBuffFactory;
}

namespace Ecs::Duderos::Tutorial {

// The saved Index of a chapter never entered and of a complete one.
inline constexpr std::int32_t NeverEntered = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t Complete = std::numeric_limits<std::int32_t>::max();

// A character or a structure is looked up again this many frames later, at most this many times
// after the first look-up.
inline constexpr int LookUpFrames = 10;
inline constexpr int LookUpRetries = 10;

// The items a chapter keeps from breaking and from being used while its location is played.
class TutorialItemLists {
public:
    void Unbreakable(std::string_view item);
    void BlockedUse(std::string_view item);
    // Both lists into the Items context's sets (an item already there is skipped).
    void AddTo(ItemsContext& items) const;
    // Exactly the listed items out of the sets; both lists are emptied.
    void RemoveFrom(ItemsContext& items);

    const std::vector<Zelk::Storekeeper::ItemId>& UnbreakableItems() const { return _unbreakable; }
    const std::vector<Zelk::Storekeeper::ItemId>& BlockedUseItems() const { return _blockedUse; }

private:
    std::vector<Zelk::Storekeeper::ItemId> _unbreakable;
    std::vector<Zelk::Storekeeper::ItemId> _blockedUse;
};

// The life of an initializer's routines and delayed calls: they end when the location unloads and
// when the initializer's scene container goes, so no wait resumes over the freed contexts of a
// location left. Each set-up starts a new life.
class InitializerLifetime {
public:
    InitializerLifetime() : _source(std::make_unique<Platform::Tasks::CancellationSource>()) {}
    ~InitializerLifetime() { _source->Cancel(); }
    InitializerLifetime(const InitializerLifetime&) = delete;
    InitializerLifetime& operator=(const InitializerLifetime&) = delete;

    Platform::Tasks::CancellationToken Token() const { return _source->Token(); }
    bool IsOver() const { return _source->IsCancelled(); }
    // Ends the routines of the set-up before and starts a new life.
    void Renew() {
        _source->Cancel();
        _source = std::make_unique<Platform::Tasks::CancellationSource>();
    }
    void End() { _source->Cancel(); }

private:
    std::unique_ptr<Platform::Tasks::CancellationSource> _source;
};

// Starts a routine without waiting for it; a failure inside it ends that routine only, with an error
// naming the initializer.
void Start(Platform::Tasks::Task<> routine, std::string_view tag);

// The active tutorial entity; none when no chapter is active.
SharedEntity* ActiveChapter(SharedContext& shared);

// The saved Index of the chapter, read once at set-up; a chapter gone meanwhile reads as never entered.
std::int32_t SavedIndex(const SharedEntity* chapter);

// The first Game entity of that character; none when the location has none (yet).
GameEntity* FindCharacter(GameContext& game, std::string_view npcId);
// Looks the character up, then again every LookUpFrames frames, at most LookUpRetries times; none
// when it never came.
Platform::Tasks::Task<GameEntity*> WaitForCharacter(GameContext& game, Platform::Tasks::MainThreadScheduler& scheduler,
                                                    std::string npcId, Platform::Tasks::CancellationToken token);
// The same wait for a structure of that name.
Platform::Tasks::Task<StructureEntity*> WaitForStructure(StructureContext& structures,
                                                         Platform::Tasks::MainThreadScheduler& scheduler,
                                                         std::string name, Platform::Tasks::CancellationToken token);

// A structure the set-up expects the plan to hold; a missing one is named in one warning and none
// is answered, so its effect is skipped.
StructureEntity* ExpectStructure(StructureContext& structures, const std::string& name, std::string_view tag);
// Sets the signal of an expected structure to 1.
void RaiseSignal(StructureContext& structures, const std::string& name, std::string_view tag);

// The name of the experience multiplier buff.
inline constexpr std::string_view ExperienceBuffName = "ExperienceMultiplierParameter";
// Locks the player's experience gains: every experience multiplier buff the player holds goes and a
// new one at multiplier -1 (gains times 0) is added, the player its own applicator. Nothing without
// a player entity.
void LockPlayerExperience(UmpireContext& umpire, const ::Ecs::Umpire::IBuffFactory& buffFactory);

// The player's immunity to negative effects (nothing without a player entity).
void SetPlayerImmunity(UmpireContext& umpire, bool value);

// Clears the Visible flag of every health bar the character owns.
void HideHealthBars(WorldCanvasContext& worldCanvas, const GameEntity& character);

// Hides those buttons of the HUD organizer (one not bound is passed over), then fires the buttons so
// the organizer redraws.
void HideOrganizerButtons(Ui::Hud::OrganizerHudPanelPresenter& organizer,
                          std::initializer_list<::Ecs::Shared::EHudOrganizerButton> buttons);

} // namespace Ecs::Duderos::Tutorial
