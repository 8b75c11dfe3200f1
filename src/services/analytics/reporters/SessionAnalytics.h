#pragma once

// What the reporters tell of the player's sessions: the first session's milestones, the first
// load of the base, the created character and its name, and the cloud saves.

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "world/structures/containers/ContainerContent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Analytics {
class IAttribution;
}
namespace Platform::Engine {
class IPreferences;
class ITime;
} // namespace Platform::Engine
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}
namespace Ui::EnterName {
struct EnterNameResult;
class EnterNamePanelPresenter;
} // namespace Ui::EnterName
namespace Ui::PlayerCreation {
class CreateCharacterPanelPresenter;
}

namespace Ecs::Analytics {

// What FirstSessionAnalytics keeps.
struct FirstSessionAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Platform::Engine::IPreferences& _preferences;
};

// The first session, until the player has entered a name: every start of the game in it is reported.
class FirstSessionAnalytics final : public Platform::Di::IInitializable,
                                    private Platform::Di::Keeps<FirstSessionAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    static constexpr const char* Key = "FirstSession";
    static constexpr const char* None = "None";
    static constexpr const char* IsComplete = "IsComplete";

    using Keeps::Keeps;

    void Initialize() override;
    // The first session is over; sends nothing.
    void Stop();
    bool IsFirstSession() const;
};

// What FirstSessionGameplayAnalytics keeps.
struct FirstSessionGameplayAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    FirstSessionAnalytics& _firstSession;
    Ui::EnterName::EnterNamePanelPresenter& _enterName;
    Ui::PlayerCreation::CreateCharacterPanelPresenter& _createCharacter;
};

// In the first session, the city's load and the player's steps through the character creation and
// the name entry. It listens for as long as the presenters live.
class FirstSessionGameplayAnalytics final : public Platform::Di::IInitializable,
                                            private Platform::Di::Keeps<FirstSessionGameplayAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;
    FirstSessionGameplayAnalytics(const FirstSessionGameplayAnalytics&) = delete;
    FirstSessionGameplayAnalytics& operator=(const FirstSessionGameplayAnalytics&) = delete;

    void Initialize() override;

private:
    void Send(const char* step);
    void OnNameComplete(const Ui::EnterName::EnterNameResult& result);
    void OnCharacterStart();
    void OnCharacterDone();
};

// What FirstLoadBaseAnalytics keeps.
struct FirstLoadBaseAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    const Platform::Engine::ITime& _time;
};

// How long the base took to load after the intro comics handed over to the game.
class FirstLoadBaseAnalytics final : public Ecs::Structures::ILocationFirstRunProcessor,
                                     public ::Ui::IOnLocationLoadedListener,
                                     private Platform::Di::Keeps<FirstLoadBaseAnalyticsNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Ecs::Structures::ILocationFirstRunProcessor, ::Ui::IOnLocationLoadedListener>;

    static constexpr const char* ChangeSceneKey = "Tutorial.ChangeSceneTo.Base";

    FirstLoadBaseAnalytics(const FirstLoadBaseAnalyticsNeeds& needs, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}

    void Build() override;
    void OnLocationLoaded() override;

private:
    SharedContext& _shared;
};

// What CharacterCreationAnalytics keeps.
struct CharacterCreationAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
    IAttribution& _attribution;
};

// The looks of the character the player created, and the name given to it.
class CharacterCreationAnalytics final : private Platform::Di::Keeps<CharacterCreationAnalyticsNeeds> {
public:
    using Keeps::Keeps;

    void OnCharacterCreation(bool isFemale, std::int32_t hairStyle, std::int32_t hairColor, std::int32_t beardStyle,
                             std::int32_t skinColor);
    void OnNameAssigned();
};

// What ServerSaveAnalytics keeps.
struct ServerSaveAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

// A save restored from the cloud, and a cloud save the player activates.
class ServerSaveAnalytics final : private Platform::Di::Keeps<ServerSaveAnalyticsNeeds> {
public:
    static constexpr const char* SaveKey = "CloudSaving.Save";

    using Keeps::Keeps;

    void OnLoadedServerSave();
    void OnActivatedServerSave();
};

// What RestoredServerSaveAnalyticsSystem keeps.
struct RestoredServerSaveAnalyticsSystemNeeds {
    ServerSaveAnalytics& _analytics;
    const Platform::Engine::IPreferences& _preferences;
};

// At start, whether the running save came from the cloud.
class RestoredServerSaveAnalyticsSystem final : public Platform::Di::IInitializable,
                                                private Platform::Di::Keeps<RestoredServerSaveAnalyticsSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace Ecs::Analytics

namespace Ecs::Shared {

// What PlayerReplaceNameStatisticsSystem keeps.
struct PlayerReplaceNameStatisticsSystemNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// Counts the player's renames: once per run of the system over changed names.
class PlayerReplaceNameStatisticsSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                                private Platform::Di::Keeps<PlayerReplaceNameStatisticsSystemNeeds> {
public:
    static constexpr const char* Key = "Player.ChangeName";

    PlayerReplaceNameStatisticsSystem(const PlayerReplaceNameStatisticsSystemNeeds& needs,
                                      ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity*) override { return true; }
    void React(std::vector<SharedEntity*>& entities) override;

private:
    SharedContext& _shared;
};

} // namespace Ecs::Shared
