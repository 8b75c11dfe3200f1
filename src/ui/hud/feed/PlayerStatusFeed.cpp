/*
 * Turns changes of the player's sheet, name and equipment into values and events on the HUD
 * presenters. Two reactive systems wake on component changes, read the current state and call
 * listener interfaces. The listeners at the end of that path compute what a panel shows, such as a
 * share of a maximum, and write it to their presenter. Nothing is cached between runs, so each
 * call works from the state of that moment.
 */
#include "ui/hud/feed/PlayerStatusFeed.h"

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/durability/WearServices.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"

#include <cmath>
#include <utility>

namespace Ui::Hud {

namespace {

// The share of a maximum; none of a maximum of 0 or less, which would reach the bars as an
// infinity or NaN.
float Share(float value, float maximum) { return maximum > 0.0f ? value / maximum : 0.0f; }

} // namespace

// A change to one of these components is enough to wake the system. Filter then drops entities
// that are not the player or have no character component.
RefreshUmpirePlayerSystem::RefreshUmpirePlayerSystem(const RefreshUmpirePlayerSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {UmpireComponentsLookup::Character, UmpireComponentsLookup::Experience, UmpireComponentsLookup::Health,
           UmpireComponentsLookup::Thirst, UmpireComponentsLookup::Hunger, UmpireComponentsLookup::Psyche,
           UmpireComponentsLookup::Stamina, UmpireComponentsLookup::Immunity}))),
      Keeps(needs) {}

void RefreshUmpirePlayerSystem::React(std::vector<UmpireEntity*>& entities) {
    UmpireEntity& player = *entities.front();
    // Filter guarantees the component, not the sheet behind its Reference. Without a sheet,
    // listeners get level 0 and a health maximum of 0, which Share turns into an empty bar.
    const Ecs::Umpire::Character* sheet = player.character().Reference.get();
    const float experience = player.hasExperience() ? player.experience().Value : 0.0f;
    const float health = player.hasHealth() ? player.health().Value : 0.0f;
    for (IExperienceListener* listener : _experience) {
        listener->OnExperience(experience);
        listener->OnLevel(sheet != nullptr ? sheet->Level : 0);
    }
    for (IHealthListener* listener : _health)
        listener->OnHealth(health, sheet != nullptr ? sheet->HealthMaximum : 0.0f);
    for (IStatusListener* listener : _status) listener->OnStatus(player);
}

RefreshNameSystem::RefreshNameSystem(const RefreshNameSystemNeeds& needs, ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::CharacterNames())), Keeps(needs),
      _shared(shared.Context()) {}

void RefreshNameSystem::React(std::vector<SharedEntity*>&) {
    // The name comes from the context, not from the collected entities. Without a stored name the
    // updaters get an empty string, so an old name does not stay on screen.
    const std::string name = Ecs::Shared::SharedContextExtensions::GetPlayerName(_shared).value_or(std::string());
    for (IPlayerNameUpdater* updater : _updaters) updater->RefreshName(name);
}

void ExperiencePanelListener::OnLevel(std::int32_t level) { _presenter.Level.Value(level); }

void ExperiencePanelListener::OnExperience(float experience) {
    // The listener interface passes no maximum, so it is looked up here. With 150 experience and a
    // maximum of 600 the progress becomes 0.25.
    const UmpireEntity* player = _umpire.playerEntity();
    const Ecs::Umpire::Character* sheet =
        player != nullptr && player->hasCharacter() ? player->character().Reference.get() : nullptr;
    _presenter.ExperienceProgress.Value(Share(experience, sheet != nullptr ? sheet->ExperienceMaximum : 0.0f));
}

void ExperiencePanelListener::OnLevelUp(std::int32_t level) { _presenter.OnLevelUp.Fire(level); }

void HealthBarListener::OnHealth(float value, float maximum) {
    // Rounding up keeps a sliver of health from reading as 0: 0.4 of 100 gives a value of 1, while
    // the progress stays 0.004.
    _presenter.HealthMaximum.Value(std::ceil(maximum));
    _presenter.HealthValue.Value(std::ceil(value));
    _presenter.HealthProgress.Value(Share(value, maximum));
}

void PlayerNameUpdateListener::RefreshName(const std::string& name) { _presenter.PlayerName.Value(name); }

void EquipmentStatusPanelListener::OnChange(ItemsEntity& item) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    // An item or player without an id counts as not equipped. The quick-use button is still
    // refreshed then, but without a player nothing is.
    const bool equipped = player->hasId() && item.hasItemInstanceId() &&
                          _provider.IsEquipped(player->id().Value, item.itemInstanceId().Value);
    _quickUse.OnRefresh.Fire();
    if (!equipped) return;
    _equipment.OnRefresh.Fire(&item);
    // SlotDictionary::Set calls no listener, so this sends the slot flags explicitly, after the
    // OnRefresh handlers have run.
    _equipment.Equipped.Fire();
}

} // namespace Ui::Hud
