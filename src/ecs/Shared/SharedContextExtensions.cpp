/*
 * Reads and changes the state kept on the Shared context's entities: tutorials, the player's
 * location, character names, HUD marks, customer flags and game time. The free functions at the
 * top work on a single component, and those in SharedContextExtensions find the entity or
 * component first and then often hand over to them. Changes to component data go through a Replace
 * call, mostly with an edited copy, because that call is what makes groups and listeners run.
 * Where a required entity or component is checked and found absent, Missing throws before anything
 * is dereferenced.
 */
#include "ecs/Shared/SharedContextExtensions.h"

#include "core/math/ScalarMath.h"
#include "ecs/Shared/SharedMatcher.h"

#include <climits>

namespace Ecs::Shared {

namespace {

// The two marks sit at the ends of the int range so that the step comparisons below need no
// special case: against step 0, INT_MIN reads as not yet reached.
constexpr int NotStartedIndex = INT_MIN;
// Greater than any other step, so a finished tutorial passes IsTutorialCompleteStep for each step
// below INT_MAX.
constexpr int CompleteIndex = INT_MAX;

// Being noreturn, it lets callers use the pointer or component right after their check, without an
// else branch.
[[noreturn]] void Missing(const char* what) {
    throw Platform::Exception(std::string("[SharedContextExtensions] The Shared context has no ") + what + " entity");
}

SharedEntity& Player(SharedContext& context) {
    SharedEntity* player = context.playerEntity();
    if (!player) Missing("player");
    return *player;
}

} // namespace

std::optional<std::string> FindName(const CharacterNamesComponent& component, std::string_view character) {
    for (const CharacterName& entry : component.List)
        if (entry.Character == character) return entry.Name;
    return std::nullopt;
}

bool HasName(const CharacterNamesComponent& component, std::string_view character) {
    return FindNameIndex(component, character) >= 0;
}

// The first match wins when a key occurs twice. A result of -1 means no entry, so test it before
// using it as an index.
int FindNameIndex(const CharacterNamesComponent& component, std::string_view character) {
    for (std::size_t i = 0; i < component.List.size(); ++i)
        if (component.List[i].Character == character) return static_cast<int>(i);
    return -1;
}

// Test the bool first: index 0 and level 0 are also returned when the station is absent.
std::tuple<bool, int, int> Contains(const StationsComponent& component, const Stations::StationId& stationId) {
    for (std::size_t i = 0; i < component.List.size(); ++i)
        if (component.List[i].Id == stationId) return {true, static_cast<int>(i), component.List[i].Level};
    return {false, 0, 0};
}

// Every cohort type other than Default counts as a payer.
bool IsPayer(const CohortComponent& component) {
    return component.SettingsEntry.Type != TradeImplementation::ECohortType::Default;
}

// Delays of 0 and 1 allow showing; 2 and above do not.
bool CanShow(const OfferShowComponent& component) { return component.Delay < 2; }

TradeImplementation::ECohortType ValueOf(const CohortComponent& component) { return component.SettingsEntry.Type; }
const Plan::LocationId& ValueOf(const CurrentLocationComponent& component) { return component.Name; }
const std::string& ValueOf(const PresetComponent& component) { return component.Name; }
const std::string& ValueOf(const UpdateInfoComponent& component) { return component.Value; }
const std::vector<::Saves::ItemSaveEntry>& ValueOf(const InventoryComponent& component) { return component.Items; }
const std::vector<::Trade::ItemRecord>& ValueOf(const CompensationItemsComponent& component) { return component.List; }
const std::vector<std::string>& ValueOf(const SubscriptionsComponent& component) { return component.List; }

namespace SharedContextExtensions {

std::string TutorialName(std::string_view locationId) { return "Tutorial." + std::string(locationId); }

// Leaves tutorials of the given name active and switches off the others, creating the entity on
// first use. Calling it again for the same location changes no progress, because an existing
// tutorial keeps its indices.
SharedContext& SetCurrentTutorialActive(SharedContext& context, std::string_view locationId) {
    const std::string name = TutorialName(locationId);
    // Active is not part of the group's matcher, so changing it leaves the group as it is.
    for (SharedEntity* tutorial : context.GetGroup(SharedMatcher::Tutorial())) {
        if (tutorial->hasName() && tutorial->name().Value == name)
            tutorial->isActive(true);
        else if (tutorial->isActive())
            tutorial->isActive(false);
    }
    // The name lookup decides whether to create, so a repeated call does not add a second entity
    // of that name.
    if (GetEntityWithName(context, name) != nullptr) return context;
    SharedEntity* created = context.CreateEntity();
    created->AddName(name);
    created->AddTutorial(NotStartedIndex, NotStartedIndex, std::string(), false);
    created->isActive(true);
    return context;
}

// Returns the first active tutorial in group order, or null when none is active; callers must
// handle the null.
SharedEntity* GetActiveTutorial(SharedContext& context) {
    for (SharedEntity* tutorial : context.GetGroup(SharedMatcher::Tutorial()))
        if (tutorial->isActive()) return tutorial;
    return nullptr;
}

// Expects the full entity name, prefix included, as TutorialName builds it; a bare location id
// does not match such an entity.
SharedEntity* GetTutorialByLocation(SharedContext& context, std::string_view tutorialName) {
    for (SharedEntity* tutorial : context.GetGroup(SharedMatcher::Tutorial()))
        if (tutorial->hasName() && tutorial->name().Value == tutorialName) return tutorial;
    return nullptr;
}

bool IsTutorialActive(SharedContext&) { return true; }

// True when no tutorial is active, so nothing waits on a tutorial that isn't running. The
// comparison is strict: at index 3, step 2 is complete and step 3 is not.
bool IsTutorialCompleteStep(SharedContext& context, int step) {
    SharedEntity* active = GetActiveTutorial(context);
    return active == nullptr || active->tutorial().Index > step;
}

// Not the negation of IsTutorialCompleteStep: when the index equals the step, both return false.
// With no active tutorial this one is false and the other true.
bool IsTutorialNotCompleteStep(SharedContext& context, int step) {
    SharedEntity* active = GetActiveTutorial(context);
    return active != nullptr && active->tutorial().Index < step;
}

// A location without a tutorial entity counts as complete. Otherwise only the CompleteIndex mark
// does, however far the index has advanced.
bool IsTutorialComplete(SharedContext& context, std::string_view locationId) {
    SharedEntity* tutorial = GetTutorialByLocation(context, TutorialName(locationId));
    return tutorial == nullptr || tutorial->tutorial().Index == CompleteIndex;
}

bool IsCurrentLocationTutorialComplete(SharedContext& context) {
    return IsTutorialComplete(context, GetPlayerLocation(context).Value());
}

Plan::LocationId GetPlayerLocation(SharedContext& context) { return Player(context).currentLocation().Name; }

bool CurrentLocationIs(SharedContext& context, const Plan::LocationId& location) {
    return Player(context).currentLocation().Name == location;
}

std::optional<std::string> GetPlayerName(SharedContext& context) {
    return GetCharacterName(context, CharacterNameConstant::Player);
}

// Throws when the names component is absent, but returns nullopt when only the key is.
std::optional<std::string> GetCharacterName(SharedContext& context, std::string_view character) {
    if (!context.hasCharacterNames()) Missing("CharacterNames");
    return FindName(context.characterNames(), character);
}

// Returns a copy of the entry, so editing it leaves the component as it was.
CharacterName GetCharacterNameData(SharedContext& context, std::string_view character) {
    if (!context.hasCharacterNames()) Missing("CharacterNames");
    const CharacterNamesComponent& names = context.characterNames();
    const int index = FindNameIndex(names, character);
    if (index < 0) {
        throw Platform::Exception("[SharedContextExtensions] Index -1 is out of range: no character name for \"" +
                                  std::string(character) + "\"");
    }
    return names.List[static_cast<std::size_t>(index)];
}

// Edits a copy of the list and puts it back in one replacement, so listeners never see it half
// changed. An unknown character is appended with an empty old name.
void ChangeCharacterName(SharedContext& context, std::string_view character, std::string_view name) {
    if (!context.hasCharacterNames()) Missing("CharacterNames");
    std::vector<CharacterName> list = context.characterNames().List;
    // Every entry's old name catches up with its current one, so afterwards only the entry changed
    // by this call can show a difference. Renaming A to B gives that entry name B and old name A,
    // while an untouched C has C in both.
    for (CharacterName& entry : list) entry.OldName = entry.Name;
    auto found = list.end();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->Character == character) {
            found = it;
            break;
        }
    }
    if (found == list.end()) {
        list.push_back(CharacterName{std::string(character), std::string(name), std::string()});
    } else {
        std::string previous = found->Name;
        *found = CharacterName{std::string(character), std::string(name), std::move(previous)};
    }
    context.ReplaceCharacterNames(list);
}

void SetHudMark(SharedContext& context, EHudOrganizerButton button, bool value) {
    // The set must exist before it is read on the next line, so the first mark creates an empty
    // one.
    if (!context.hasHudMarks()) context.SetHudMarks(HudOrganizerButtonSet());
    HudOrganizerButtonSet marks = context.hudMarks().HashSet;
    if (value)
        marks.Add(button);
    else
        marks.Remove(button);
    // Replaced also when nothing changed, so that its listeners run.
    context.ReplaceHudMarks(marks);
}

// Throws while no set exists, unlike SetHudMark, which creates it.
bool HasHudMark(SharedContext& context, EHudOrganizerButton button) {
    if (!context.hasHudMarks()) Missing("HudMarks");
    return context.hudMarks().HashSet.Contains(button);
}

void RefreshArena(SharedContext& context) {
    SharedEntity* arena = context.arenaEntity();
    if (!arena) Missing("Arena");
    RefreshComponent(*arena, SharedComponentsLookup::Arena);
}

// Only the bits in flags change: type 4 with flags 1 becomes 5 when turned on, and 5 becomes 4
// again when turned off.
void SetCustomer(SharedEntity& entity, bool turnOn, ECustomerType flags) {
    const auto type = static_cast<std::uint32_t>(entity.customer().Type);
    const auto bits = static_cast<std::uint32_t>(flags);
    entity.ReplaceCustomer(static_cast<ECustomerType>(turnOn ? (type | bits) : (type & ~bits)));
}

// All the bits in flags must be set, not just one of them; flags without bits are therefore
// contained in any type.
bool ContainsCustomer(const SharedEntity& entity, ECustomerType flags) {
    const auto bits = static_cast<std::uint32_t>(flags);
    return (static_cast<std::uint32_t>(entity.customer().Type) & bits) == bits;
}

void UpdateGlobalTime(SharedContext& context, int seconds) {
    SharedEntity* globalTime = context.globalTimeEntity();
    if (!globalTime) Missing("GlobalTime");
    // The remainder keeps the sign of the time.
    const auto day = static_cast<int>(Zelk::Extensions::IntExtension::DayToSeconds(1));
    // Stores the time within the day: with a day of 86400 seconds, 90000 becomes 3600 and -10
    // stays -10.
    globalTime->ReplaceGlobalTime(static_cast<float>(seconds % day));
}

void RefreshTimeSpeed(SharedContext& context) {
    SharedEntity* globalTime = context.globalTimeEntity();
    if (!globalTime) Missing("GlobalTime");
    // Time runs only while the entity is active and has a time of day; in any other case the speed
    // becomes 0.
    if (globalTime->isActive() && globalTime->hasTimeOfDay()) {
        // The entity's own settings take precedence over the context-wide ones.
        const auto& settings =
            globalTime->hasTimeOfDaySettings() ? globalTime->timeOfDaySettings() : context.timeOfDaySettings();
        globalTime->ReplaceTimeSpeed(settings.Value.TimeSpeed());
    } else {
        globalTime->ReplaceTimeSpeed(0.0f);
    }
}

// The qualified name picks the component overload outside this namespace, which this function
// hides from ordinary lookup.
bool IsPayer(SharedContext& context) { return Shared::IsPayer(Player(context).cohort()); }

void SavePlayerCharacter(SharedEntity& entity, const SaveCharacterComponent& character) {
    // The values are passed by position, so their order must match the component's parameters.
    entity.ReplaceSaveCharacter(character.Level, character.Health, character.Experience, character.Hunger,
                                character.Psyche, character.Stamina, character.Thirst, character.Mutations);
}

void RefreshComponent(Platform::Ecs::Entity& entity, int index) {
    entity.ReplaceComponent(index, entity.GetComponent(index));
}

float PlayerTravelCostMultiplier(SharedContext& context) { return Player(context).travelCostMultiplier().Value; }

} // namespace SharedContextExtensions

} // namespace Ecs::Shared
