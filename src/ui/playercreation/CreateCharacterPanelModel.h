#pragma once

// What the character creation screen's choices do to the game: every choice is written into the
// Shared player's skin, the view turns round the figure, the sign-in row and its button, and the
// confirm that counts, reports and saves the creation.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/core/Random.h"
#include "platform/di/Injection.h"
#include "platform/engine/SeededRandom.h"
#include "ui/hud/keys/TouchEvent.h"

#include <cstdint>

namespace Ecs::Analytics {
class CharacterCreationAnalytics;
}
namespace GameSettings {
class PlatformSpecificSettings;
}
namespace Platform::Engine {
class INetworkStatus;
}
namespace Saves {
class ISaveBridge;
}
namespace Shared {
class SharedContextProvider;
class SoundContextProvider;
} // namespace Shared
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::LogIn {
class IGameAccountLogInFacade;
class NoInternetPopupBuilder;
} // namespace Ui::LogIn
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::PlayerCreation {

class CreateCharacterPanelPresenter;

// What CreateCharacterPanelModel keeps.
struct CreateCharacterPanelModelNeeds {
    CreateCharacterPanelPresenter& _presenter;
    ::Shared::SoundContextProvider& _sound;
    ::Shared::SharedContextProvider& _shared;
    Ecs::Analytics::CharacterCreationAnalytics& _characterCreationAnalytics;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    GameContext& _game;
    ::Saves::ISaveBridge& _saveBridge;
    const Zelk::Localization::ILocalization& _localization;
    LogIn::IGameAccountLogInFacade& _logInFacade;
    LogIn::NoInternetPopupBuilder& _noInternetPopup;
    DuderoContext& _dudero;
    const IIconDatabase& _icons;
    Zelk::Analytics::IAnalytics& _analytics;
    const GameSettings::PlatformSpecificSettings& _platformSettings;
    // Whether the sign-in can reach its service at all.
    const Platform::Engine::INetworkStatus& _network;
    // The random look is a cosmetic: drawn apart from the game's own source (see CosmeticRandom).
    Platform::Di::From<Platform::Engine::CosmeticRandom, Platform::IRandom> _random;
};

class CreateCharacterPanelModel final : private Platform::Di::Keeps<CreateCharacterPanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    static constexpr const char* GenderToggleSound = "CreateCharacter.GenderToggle";
    static constexpr const char* ChangeHairSound = "CreateCharacter.ChangeHair";
    static constexpr const char* ChangeBeardSound = "CreateCharacter.ChangeBeard";
    static constexpr const char* SkinColorSound = "CreateCharacter.SkinColor";
    static constexpr const char* RandomSound = "CreateCharacter.Random";
    static constexpr const char* AcceptSound = "CreateCharacter.Accept";
    static constexpr const char* ClothesToggleSound = "SimpleBtn";

    void OnGenderChangeToMale();
    void OnGenderChangeToFemale();
    void OnHairStyleIncrement();
    void OnHairStyleDecrement();
    void OnBeardStyleIncrement();
    void OnBeardStyleDecrement();
    void OnSkinColor(std::int32_t index);
    void OnHairColor(std::int32_t index);
    void PlaySkinColorSound();
    void PlayHairColorSound();
    // The touch's horizontal delta turns the organizer camera round the figure, a degree a pixel.
    void OnTouch(const Ui::Hud::TouchEvent& touch);
    // Colours and styles drawn anew; the gender stays. An empty list or no styles keeps its value.
    void OnRandom();
    // Only while the screen is shown.
    void OnRedrawReplaceSkin();
    void OnClothesToggleActive();
    void OnClothesActiveChanged(bool value);
    void OnAccept();
    void InitializeLogInData();
    void LogIn();

private:
    void Play(const char* sound);
    void Step(bool hair, bool up);

    // Each broken limit of the settings is told once.
    bool _toldSkinColor = false;
    bool _toldHairColor = false;
    bool _toldRandom = false;
};

} // namespace Ui::PlayerCreation
