#pragma once

// A station screen's craft side: the selected recipe with its ingredients, one state object per
// craft-check result, the track button and one slot per queue place.

#include "core/time/Clock.h"
#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Gradient.h"
#include "platform/tween/TweenHandle.h"
#include "world/stations/craft/ECanProduce.h"
#include "world/stations/keys/BlueprintQueueElement.h"
#include "world/stations/model/Blueprint.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace Platform::Engine {
class ITime;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class Button;
class Image;
class Label;
class RectTransform;
class Slider;
class Sprite;
} // namespace Platform::Ui
namespace Saves {
class ISaveBridge;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class UiButtonBehaviour;
}
namespace Zelk::Localization {
class ILocalization;
class LocalizationBehaviour;
} // namespace Zelk::Localization
namespace Dudero {
class AUiElementBehaviour;
}

namespace Stations::Ui {

class IBlueprintTrackingProcessor;
class IStationPanelListener;
class IngredientPanel;

// What BlueprintQueueElementBehaviour keeps.
struct BlueprintQueueElementBehaviourNeeds {
    Platform::Tween::TweenManager& _tweens;
};

// One queue slot: locked, empty, or in use (waiting, running or complete).
class BlueprintQueueElementBehaviour final : public Platform::Engine::ABehaviour,
                                             private Platform::Di::Keeps<BlueprintQueueElementBehaviourNeeds> {
public:
    // A full turn of the complete slot's background, in seconds.
    static constexpr float TurnDuration = 20.0f;

    using Keeps::Keeps;

    Platform::Engine::Ref<Platform::Ui::Image> _image;
    Platform::Tween::Gradient _gradient;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _backgroundIcon;
    Platform::Engine::Ref<Platform::Ui::Label> _buttonLabel;
    Platform::Engine::Ref<Platform::Ui::Label> _timeRemain;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _lockedLabel;
    Platform::Engine::Ref<Platform::Ui::Button> _claimButton;
    Platform::Engine::Ref<Platform::Ui::Button> _unlockButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _progressBarRoot;
    Platform::Engine::Ref<Platform::Ui::Slider> _progressBar;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _inUse;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _empty;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _lock;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _adBoosterContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _getButton;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _notEnoughSpace;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _inQueue;

    Platform::Ui::Button* ClaimButton() const;
    Platform::Ui::Button* UnlockButton() const;

    // progress is the share of the time still left: 1 before the element starts, 0 when done.
    void Fill(const std::shared_ptr<const Platform::Ui::Sprite>& icon, bool canTake, float progress,
              std::int32_t remaining, bool fits);
    void Lock();
    void Clear(bool unlocked);
    bool IsTurning() const { return _turn.IsActive(); }

protected:
    void OnDestroy() override { StopTurning(); }

private:
    void StopTurning();

    Platform::Tween::TweenHandle _turn;
};

class StationBlueprintQueuePanelView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> RecipeName;
    Platform::Engine::Ref<Platform::Ui::Label> RecipeDescription;
    Platform::Engine::Ref<Platform::Ui::Label> Timer;
    Platform::Engine::Ref<Platform::Ui::Image> IngredientIcon;
    Platform::Engine::Ref<Platform::Ui::RectTransform> IngredientsContainer;
    std::vector<Platform::Engine::Ref<BlueprintQueueElementBehaviour>> BlueprintQueueElements;
    Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour> Craft;
    Platform::Engine::Ref<Dudero::AUiElementBehaviour> CraftWidget;
    Platform::Engine::Ref<Dudero::AUiElementBehaviour> TrackWidget;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> TrackLabel;
    Platform::Engine::Ref<Platform::Ui::Label> NotEnoughLevel;
    Platform::Engine::Ref<Platform::Ui::Label> CompleteTutorialLabel;
    Platform::Engine::Ref<Platform::Ui::Label> NotEnoughResources;
    Platform::Engine::Ref<Platform::Engine::SceneObject> QueueFull;
};

// The queue view's elements under parent: the container "BlueprintQueueContainer" and one button
// per slot named by its index ("0", "1", ...), on the slot's face, which takes the claim while the
// slot holds a recipe and the unlock while it is locked. Built once; later calls return it.
DuderoEntity* BuildQueueHierarchy(DuderoContext& context, DuderoEntity& parent, StationBlueprintQueuePanelView& view);

// What StationBlueprintQueuePanel keeps.
struct StationBlueprintQueuePanelNeeds {
    IngredientPanel& _ingredients;
    Zelk::Localization::ILocalization& _localization;
    ::Ecs::IClock& _clock;
    Platform::Engine::ITime& _time;
    const ::Ui::IIconDatabase& _icons;
    ::Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
    ::Saves::ISaveBridge& _save;
    IBlueprintTrackingProcessor& _tracking;
    DuderoContext& _dudero;
};

class StationBlueprintQueuePanel final : public Platform::Di::IDisposable,
                                         private Platform::Di::Keeps<StationBlueprintQueuePanelNeeds> {
public:
    static constexpr const char* TrackButtonName = "Root.Station.Panel.TrackButton";
    static constexpr const char* CraftButtonName = "Root.Station.Panel.CraftButton";
    // The queue's change signal from an open panel, in real seconds.
    static constexpr float RefreshInterval = 0.05f;

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit StationBlueprintQueuePanel(const StationBlueprintQueuePanelNeeds& needs);
    ~StationBlueprintQueuePanel() override;

    void SetView(StationBlueprintQueuePanelView& view, IStationPanelListener& listener);
    void Open(StructureEntity& station);
    void Select(const ::Blueprints::Blueprint& blueprint, ::Blueprints::ECanProduce result);
    void Activate(Platform::Ui::RectTransform* container, const std::string& parentName);
    void Refresh();
    void Clear();
    void OnCraft();
    void Track();
    void Actualize(const std::vector<BlueprintQueueElement>& queue);
    void Dispose() override;

    // Forgets the station, as a hidden screen does.
    void Forget() { _station = nullptr; }
    const ::Blueprints::Blueprint* Selected() const { return _blueprint.get(); }
    bool HasView() const { return _view != nullptr; }

private:
    void RefreshTrackButton();
    void SetState(::Blueprints::ECanProduce result);
    void FillSlot(BlueprintQueueElementBehaviour& slot, const BlueprintQueueElement& element);
    std::vector<BlueprintQueueElementBehaviour*> Slots() const;
    void DropClicks();

    std::map<::Blueprints::ECanProduce, std::vector<Platform::Engine::SceneObject*>> _craftStates;
    std::vector<Zelk::Extensions::ClickSubscription> _clicks;
    StationBlueprintQueuePanelView* _view = nullptr;
    IStationPanelListener* _listener = nullptr;
    Platform::Ecs::EntityRef<StructureEntity> _station{"StationBlueprintQueuePanel",
                                                       Platform::Ecs::EOnDestroyed::LetGo};
    float _lastUpdate = -1.0f;
    ::Blueprints::BlueprintRef _blueprint;
    // Queue elements whose blueprint the station lacks, logged once each.
    std::set<std::string> _reported;
};

} // namespace Stations::Ui
