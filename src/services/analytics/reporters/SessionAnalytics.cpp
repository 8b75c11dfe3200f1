/*
 * Reports session milestones as analytics events, statistics counters and one attribution event.
 * The first-session reporters share a flag in the preferences: it is read when they initialize and
 * closed by Stop once a name is entered. The base's loading time is worked out from a clock value
 * stored earlier under ChangeSceneKey. The remaining classes turn a direct call, a start of the
 * game or a change in the shared context into a report or a count.
 */
#include "services/analytics/reporters/SessionAnalytics.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedMatcher.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/core/Exception.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Time.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/IAttribution.h"
#include "services/analytics/statistics/IStatistics.h"
#include "startup/scenes/SceneNames.h"
#include "ui/hud/StandInPresenters.h"
#include "ui/playercreation/presenter/CreateCharacterPanelPresenter.h"

#include <charconv>

namespace Ecs::Analytics {

namespace {

// Both first-session reporters send this event; the parameter tells the steps apart.
constexpr const char* FirstSessionEvent = "FirstSession";

// A number the game stored itself, in invariant form.
double StoredNumber(const std::string& text, const char* key) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12.5" passes, while "12,5" stops at the comma and
    // throws, as does an empty text.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Platform::Exception(std::string("[FirstLoadBaseAnalytics] The stored ") + key + " is no number: \"" +
                                  text + "\"");
    }
    return value;
}

} // namespace

// --- the first session ---

bool FirstSessionAnalytics::IsFirstSession() const { return _preferences.GetString(Key, None) == None; }

void FirstSessionAnalytics::Initialize() {
    // A preference that was never written reads as None, so a fresh install counts as the first
    // session.
    if (!IsFirstSession()) return;
    _analytics.Create(FirstSessionEvent).SetParameter("Launch", "Launch").Flush();
}

void FirstSessionAnalytics::Stop() {
    // From here on IsFirstSession answers false, in this run too, because it reads the preference
    // anew on each call.
    _preferences.SetString(Key, IsComplete);
    // A write that fails is logged by the store itself; the value stays set and goes with its next write.
    static_cast<void>(_preferences.Save());
}

void FirstSessionGameplayAnalytics::Initialize() {
    // The flag is checked here only. The subscriptions below outlast Stop, so character steps that
    // come after the name in the same run are still sent.
    if (!_firstSession.IsFirstSession()) return;
    Send("LoadingGame");
    _enterName.OnComplete.Subscribe(Dudero::Delegate<void(const Ui::EnterName::EnterNameResult&)>::Bind<
                                    &FirstSessionGameplayAnalytics::OnNameComplete>(*this));
    _createCharacter.OnOpen->Subscribe(
        Dudero::Delegate<void()>::Bind<&FirstSessionGameplayAnalytics::OnCharacterStart>(*this));
    _createCharacter.OnAccept->Subscribe(
        Dudero::Delegate<void()>::Bind<&FirstSessionGameplayAnalytics::OnCharacterDone>(*this));
}

// The step serves as both parameter name and value, as in "PlayerName" = "PlayerName". The
// first-session flag is not looked at here.
void FirstSessionGameplayAnalytics::Send(const char* step) {
    _analytics.Create(FirstSessionEvent).SetParameter(step, step).Flush();
}

void FirstSessionGameplayAnalytics::OnNameComplete(const Ui::EnterName::EnterNameResult&) {
    Send("PlayerName");
    _firstSession.Stop();
}

void FirstSessionGameplayAnalytics::OnCharacterStart() { Send("CharacterStart"); }

void FirstSessionGameplayAnalytics::OnCharacterDone() { Send("CharacterDone"); }

// --- the base's first load ---

void FirstLoadBaseAnalytics::Build() {
    // OnLocationLoaded does not check the location itself, so a first run of any other location
    // has to be turned away here.
    if (!Ecs::Shared::SharedContextExtensions::CurrentLocationIs(
            _shared, Plan::LocationId(std::string(Databases::LocationName::Base)))) {
        return;
    }
    OnLocationLoaded();
}

void FirstLoadBaseAnalytics::OnLocationLoaded() {
    // Without a stored start time there is nothing to measure, and no event is sent.
    if (!_analytics.HasValue(ChangeSceneKey)) return;
    std::string stored;
    _analytics.RetrieveValue(ChangeSceneKey, Zelk::Analytics::OutValue{stored}, true);
    const double now = _time.RealtimeSinceStartup();
    // Stored at 100 s and loaded at 130 s gives 30 s. If the clock restarted and now reads 12 s,
    // the difference is -88 s and the 12 s since startup are reported instead.
    double loading = now - StoredNumber(stored, ChangeSceneKey);
    // A clock that started again since the value was stored.
    if (loading < 0.0) loading = now;
    _analytics.Create("BaseLogLoading").SetParameter("LoadingLog", static_cast<float>(loading), 0).Flush();
}

// --- the character ---

void CharacterCreationAnalytics::OnCharacterCreation(bool isFemale, std::int32_t hairStyle, std::int32_t hairColor,
                                                     std::int32_t beardStyle, std::int32_t skinColor) {
    _statistics.IncrementValue("CharacterCreated", 1);
    // The looks go out as the numbers the caller passed; only the gender is turned into text.
    _analytics.Create("CharacterCreation")
        .SetParameter("State", "Done")
        .SetParameter("Gender", isFemale ? "Female" : "Male")
        .SetParameter("Hair", hairStyle)
        .SetParameter("HairColor", hairColor)
        .SetParameter("Beard", beardStyle)
        .SetParameter("SkinColor", skinColor)
        .Flush();
    // Attribution learns only that a character was created, none of its looks.
    _attribution.Create("character_created").Flush();
}

void CharacterCreationAnalytics::OnNameAssigned() { _statistics.IncrementValue("NameAssigned", 1); }

// --- cloud saves ---

void ServerSaveAnalytics::OnLoadedServerSave() {
    _analytics.Create("CloudSaving").SetParameter("Load", "Load").Flush();
}

void ServerSaveAnalytics::OnActivatedServerSave() {
    _analytics.Create("CloudSaving").TryRetrieveValue(SaveKey, "Save", "Undefined", false).Flush();
}

void RestoredServerSaveAnalyticsSystem::Initialize() {
    // The preferences are const here, so the check cannot clear the mark through them: each start
    // that still finds it reports again.
    if (Zelk::ServerSave::ServerSaveUtils::IsRestoredSave(_preferences)) _analytics.OnLoadedServerSave();
}

} // namespace Ecs::Analytics

namespace Ecs::Shared {

// The base class needs its collector before the members exist, so the context is asked for once
// there and once more for the reference React reads from.
PlayerReplaceNameStatisticsSystem::PlayerReplaceNameStatisticsSystem(
    const PlayerReplaceNameStatisticsSystemNeeds& needs, ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(
          shared.Context().CreateCollector(SharedMatcher::CharacterNames(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs), _shared(shared.Context()) {}

void PlayerReplaceNameStatisticsSystem::React(std::vector<SharedEntity*>& entities) {
    if (entities.empty()) return;
    // The names come from the context and not from the collected entities, so a batch of three
    // changes adds one at most. A player whose Name equals OldName adds nothing.
    const CharacterName player = SharedContextExtensions::GetCharacterNameData(_shared, CharacterNameConstant::Player);
    if (player.Name != player.OldName) _statistics.IncrementValue(Key, 1);
}

} // namespace Ecs::Shared
