/*
 * Carries out the choices made on the character creation screen. Each handler changes presenter
 * properties and fires Redraw, and the redraw handler alone copies the whole look from the
 * presenter to the player's skin. Accepting therefore writes no look of its own: it reports, saves
 * and leaves. The sign-in handlers stand apart and fill or act on the login row.
 */
#include "ui/playercreation/CreateCharacterPanelModel.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/engine/DeviceStatus.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/reporters/SessionAnalytics.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "services/settings/GameSettings.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/login/GameAccountLogInFacade.h"
#include "ui/login/ServerSavePopups.h"
#include "ui/playercreation/presenter/CreateCharacterPanelPresenter.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Ui::PlayerCreation {

namespace CreateCharacterPanelModelSteps {

constexpr const char* LogTag = "[CreateCharacterPanelModel]";

// The next or previous style of n, wrapping; with no styles at all the plain step, kept in range.
std::int32_t StepStyle(std::int32_t value, std::int32_t count, bool up) {
    // The value is first brought into 0 to count - 1, even when negative, then moved by one. With
    // 5 styles, 4 goes up to 0, 0 goes down to (0 + 5 - 1) % 5 = 4, and a stray -1 becomes 4
    // before the step. The 64-bit type keeps the sums from overflowing for a large count.
    if (count > 0) {
        const std::int64_t n = count;
        const std::int64_t v = ((static_cast<std::int64_t>(value) % n) + n) % n;
        return static_cast<std::int32_t>(up ? (v + 1) % n : (v + n - 1) % n);
    }
    // Without a count there is nothing to wrap at, so the value stops at the ends of its type,
    // where one more step would overflow.
    if (up) return value == std::numeric_limits<std::int32_t>::max() ? value : value + 1;
    return value == std::numeric_limits<std::int32_t>::min() ? value : value - 1;
}

// The colour at index, or the kept one (told once) when the index lies outside the list.
Platform::Color ColorAt(const std::vector<Platform::Color>& colors, std::int32_t index, const Platform::Color& kept,
                        const char* what, bool& told) {
    // With 7 colours, 0 to 6 are accepted; -1 and 7 both fall through to the kept colour.
    if (index >= 0 && static_cast<std::size_t>(index) < colors.size()) return colors[static_cast<std::size_t>(index)];
    // The caller owns the flag, one for each row of colours, so repeated redraws with the same bad
    // index log a single warning.
    if (!told) {
        told = true;
        D::Warning(LogTag, what, "index", index, "lies outside its", colors.size(), "colours; the skin keeps its own");
    }
    return kept;
}

} // namespace CreateCharacterPanelModelSteps

void CreateCharacterPanelModel::Play(const char* sound) {
    Ecs::Sound::SoundContextExtensions::Play(_sound.Context(), ::Audio::SoundId(sound), Ecs::Sound::ESoundType::Sound,
                                             0.0f);
}

// The property has to be set before Redraw, which reads it back. The event is fired by hand
// because the Gender listener the panel adds only repaints widgets.
void CreateCharacterPanelModel::OnGenderChangeToMale() {
    _presenter.Gender.Value(false);
    _presenter.Redraw->Fire();
    Play(GenderToggleSound);
}

void CreateCharacterPanelModel::OnGenderChangeToFemale() {
    _presenter.Gender.Value(true);
    _presenter.Redraw->Fire();
    Play(GenderToggleSound);
}

// Shared by the four style handlers: hair picks the property, its count and its sound, and up
// picks the direction.
void CreateCharacterPanelModel::Step(bool hair, bool up) {
    Dudero::MutableProperty<std::int32_t>& style = hair ? _presenter.HairStyle : _presenter.BeardStyle;
    const std::int32_t count = hair ? _presenter.HairStyles.Value() : _presenter.BeardStyles.Value();
    style.Value(CreateCharacterPanelModelSteps::StepStyle(style.Value(), count, up));
    _presenter.Redraw->Fire();
    Play(hair ? ChangeHairSound : ChangeBeardSound);
}

void CreateCharacterPanelModel::OnHairStyleIncrement() { Step(true, true); }

void CreateCharacterPanelModel::OnHairStyleDecrement() { Step(true, false); }

void CreateCharacterPanelModel::OnBeardStyleIncrement() { Step(false, true); }

void CreateCharacterPanelModel::OnBeardStyleDecrement() { Step(false, false); }

// The index is ignored because the redraw reads it from the presenter, where it has already been
// stored.
void CreateCharacterPanelModel::OnSkinColor(std::int32_t) { _presenter.Redraw->Fire(); }

void CreateCharacterPanelModel::OnHairColor(std::int32_t) { _presenter.Redraw->Fire(); }

void CreateCharacterPanelModel::PlaySkinColorSound() { Play(SkinColorSound); }

void CreateCharacterPanelModel::PlayHairColorSound() { Play(SkinColorSound); }

// Turns the camera, not the figure. The horizontal movement is added to the current angle, so an
// angle of 30 and a movement of 12 give 42; the sum is not wrapped here.
void CreateCharacterPanelModel::OnTouch(const Ui::Hud::TouchEvent& touch) {
    GameEntity* camera = _game.organizerCameraEntity();
    if (camera == nullptr) return;
    const float angle = camera->hasRotation() ? camera->rotation().Angle : 0.0f;
    camera->ReplaceRotation(angle + touch.Delta.x);
}

// Draws both colours and both styles but leaves the gender as it is.
void CreateCharacterPanelModel::OnRandom() {
    Platform::IRandom& random = _random;
    bool keptOne = false;
    // Writes an index below count, or leaves the value alone when there is nothing to draw from or
    // the count does not fit a 32-bit index. For 7 colours the bounds are 0 and 7, the second
    // being one past the last index.
    const auto draw = [&random, &keptOne](Dudero::MutableProperty<std::int32_t>& value, std::size_t count) {
        if (count == 0 || count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            keptOne = true;
            return;
        }
        value.Value(random.Range(0, static_cast<std::int32_t>(count)));
    };
    // Writing a colour can already cause a redraw through its listener, with the styles still the
    // old ones; the Redraw at the end applies the complete look.
    draw(_presenter.HairColor, _presenter.HairColors.Value().size());
    draw(_presenter.SkinColor, _presenter.SkinColors.Value().size());
    // A negative count becomes 0 first, since converting it directly to an unsigned size would
    // give a huge number.
    const auto styles = [](std::int32_t count) { return count > 0 ? static_cast<std::size_t>(count) : 0; };
    draw(_presenter.HairStyle, styles(_presenter.HairStyles.Value()));
    draw(_presenter.BeardStyle, styles(_presenter.BeardStyles.Value()));
    if (keptOne && !_toldRandom) {
        _toldRandom = true;
        D::Warning(CreateCharacterPanelModelSteps::LogTag, "The random look keeps what has nothing to draw from");
    }
    _presenter.Redraw->Fire();
    Play(RandomSound);
}

// Does nothing while the screen is inactive or there is no player entity, so values can be written
// to the presenter earlier without changing the player.
void CreateCharacterPanelModel::OnRedrawReplaceSkin() {
    if (!_presenter.IsActive->Value()) return;
    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr) return;
    Platform::Color skin;
    Platform::Color hair;
    // The current colours are copied out before the skin is replaced; they are the fallback when
    // an index matches no colour.
    if (player->hasSkin()) {
        skin = player->skin().SkinColor;
        hair = player->skin().HairColor;
    }
    skin = CreateCharacterPanelModelSteps::ColorAt(_presenter.SkinColors.Value(), _presenter.SkinColor.Value(), skin,
                                                   "Skin colour", _toldSkinColor);
    hair = CreateCharacterPanelModelSteps::ColorAt(_presenter.HairColors.Value(), _presenter.HairColor.Value(), hair,
                                                   "Hair colour", _toldHairColor);
    // All five parts are written together. The style numbers go in unchecked, so their range
    // depends on whoever set them.
    player->ReplaceSkin(_presenter.Gender.Value(), _presenter.HairStyle.Value(), _presenter.BeardStyle.Value(), skin,
                        hair);
}

void CreateCharacterPanelModel::OnClothesToggleActive() {
    _presenter.ClothesActive.Value(!_presenter.ClothesActive.Value());
    Play(ClothesToggleSound);
}

// With no figure in the scene only the presenter keeps the new value.
void CreateCharacterPanelModel::OnClothesActiveChanged(bool value) {
    if (GameEntity* figure = _game.inventoryPlayerEntity()) figure->isShowInventoryPlayerClothes(value);
}

// Relies on earlier redraws having put the look on the player before the save. The root window is
// opened last, once the choices are reported and saved.
void CreateCharacterPanelModel::OnAccept() {
    _characterCreationAnalytics.OnCharacterCreation(_presenter.Gender.Value(), _presenter.HairStyle.Value(),
                                                    _presenter.HairColor.Value(), _presenter.BeardStyle.Value(),
                                                    _presenter.SkinColor.Value());
    _saveBridge.Save(false);
    Play(AcceptSound);
    _windowOpener.RootWindow();
}

// When logged in, the row is hidden and its icon and name are left untouched.
void CreateCharacterPanelModel::InitializeLogInData() {
    const bool loggedIn = _logInFacade.IsLoggedIn();
    _presenter.LogInVisible.Value(!loggedIn);
    if (loggedIn) return;
    const GameSettings::PlatformSpecificData& platform = _platformSettings.Current();
    _presenter.LogInPlatformIcon.Value(_icons.Find(platform.PlatformIcon));
    _presenter.LogInPlatformName.Value(_localization.Find(platform.PlatformNameKey).Str());
}

// Without a network the popup is the only effect: no overlay, no stored value and no login
// attempt.
void CreateCharacterPanelModel::LogIn() {
    if (!_network.IsReachable()) {
        _noInternetPopup.BuildPopup();
        return;
    }
    // Raised only where the overlay component already exists; this method does not lower it again.
    if (_dudero.hasPurchaseOverlay()) _dudero.ReplacePurchaseOverlay(true);
    // Stored before the login starts, so the value is in place while the login runs.
    _analytics.StoreValue("CloudSaving.Save", std::string("CharacterCreation"));
    _logInFacade.LogIn();
}

} // namespace Ui::PlayerCreation
