#pragma once

// The location window's view as the interface asset lays it out, and the state masks that say which
// of its parts show for the state the window draws.

#include "platform/engine/SceneObject.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Ui {
class Button;
class Image;
class Label;
} // namespace Platform::Ui
namespace Ecs::Duderos {
class AdvertiseButtonBehaviour;
}
namespace Ui::Hud {
class SimpleIconBehaviour;
}
namespace Ui::Hud::Behaviours {
class LevelMeterBehaviour;
}
namespace Ui::Styles {
class UiButtonBehaviour;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Map::Ui {

// The states a location is drawn in, as flags: an element names every state it shows in.
enum class ELocationElementType : std::int32_t {
    None = 0,
    BattleZone = 1,
    UpdatingZone = 2,
    NoEnergyZone = 4,
    IncidentZone = 8,
};

constexpr ELocationElementType operator|(ELocationElementType a, ELocationElementType b) {
    return static_cast<ELocationElementType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// A part of the window that shows only in some states.
struct LocationPanelElement {
    ELocationElementType Type = ELocationElementType::None;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Element;
};

class LocationPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    template <typename T>
    using Ref = Platform::Engine::Ref<T>;

    Ref<::Ui::Hud::Behaviours::LevelMeterBehaviour> Dangerous;
    Ref<Platform::Ui::Label> TargetLabel;
    // The loot the location still holds, and the tools it asks for.
    std::vector<Ref<::Ui::Hud::SimpleIconBehaviour>> Trophies;
    std::vector<Ref<::Ui::Hud::SimpleIconBehaviour>> Tools;
    Ref<::Ui::Styles::UiButtonBehaviour> WalkButton;
    Ref<::Ui::Styles::UiButtonBehaviour> RunButton;
    Ref<::Ui::Styles::UiButtonBehaviour> RunFreeButton;
    Ref<::Ui::Styles::UiButtonBehaviour> EnterButton;
    Ref<::Ui::Styles::UiButtonBehaviour> ResetLocationButton;
    Ref<::Ui::Styles::UiButtonBehaviour> BuyEnergyButton;
    Ref<::Ui::Styles::UiButtonBehaviour> FreeEnergyButton;
    Ref<::Ui::Styles::UiButtonBehaviour> ResetAdsLocationButton;
    Ref<Platform::Ui::Button> CloseWindowButton;
    Ref<Platform::Ui::Label> RunEnergyCostText;
    std::vector<LocationPanelElement> LocationElements;
    Ref<Platform::Ui::Image> LocationPreview;
    Ref<Platform::Ui::Label> TimeToUpdate;
    Ref<Platform::Ui::Label> NeedLevel;
    Ref<Zelk::Localization::LocalizationBehaviour> NeedQuest;
    Ref<Platform::Ui::Label> TrophiesAtLocation;
    Ref<Platform::Ui::Label> EnemyAlive;
    Ref<Platform::Ui::Label> NestValue;
    Ref<Zelk::Localization::LocalizationBehaviour> LocationDescription;
    Ref<Platform::Engine::SceneObject> LocationIconContainer;
    Ref<Platform::Ui::Image> LocationDescriptionIcon;
    Ref<Platform::Ui::Label> NoEnergyDescription;
    Ref<Platform::Ui::Label> BuyEnergyCount;
    Ref<Platform::Ui::Image> RunButtonImage;
    Ref<Zelk::Localization::LocalizationBehaviour> RunButtonLabel;
    // The buttons that share the row: one alone takes the double width.
    std::vector<Ref<::Ui::Styles::UiButtonBehaviour>> buttons;
    std::vector<Ref<Ecs::Duderos::AdvertiseButtonBehaviour>> AdsButtons;

    // Shows an element exactly when its mask holds every bit of type: None shows them all.
    void SetElementsActive(ELocationElementType type);
};

// Whether an element of that mask shows in that state.
constexpr bool ShowsIn(ELocationElementType element, ELocationElementType type) {
    return (static_cast<std::int32_t>(type) & ~static_cast<std::int32_t>(element)) == 0;
}

// Shows or hides the object of a view part; an absent part is skipped.
template <typename T>
void ShowPart(const Platform::Engine::Ref<T>& part, bool show) {
    if (T* behaviour = part.Get()) behaviour->Owner().SetActive(show);
}
inline void ShowPart(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part, bool show) {
    if (Platform::Engine::SceneObject* object = part.Get()) object->SetActive(show);
}

// Shows the text of the key: at once on a label whose localizer runs, at its start otherwise.
void ShowKey(const Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour>& label, const std::string& key);

} // namespace Map::Ui
