#pragma once

// The scout station's panel: a host for interchangeable states, each deciding when it applies and
// what the panel shows; the first that applies is entered, refreshed every frame and left when it
// stops applying, and the player's item picks, slot taps and accept go to it. The search slots are
// drawn through a small slot editor, and a watched advert takes half an hour off the running search.

#include "economy/store/keys/Advertising/EShowResult.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Items/ItemsFwd.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/inventory/keys/IOnItemSelect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class StructureEntity;

namespace Ecs::Duderos {
class AdvertiseButtonBehaviour;
}
namespace Platform::Ui {
class Button;
class Label;
class Slider;
} // namespace Platform::Ui
namespace TradeImplementation {
class IRewardedAdvertise;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class UiButtonBehaviour;
class UiColoredBehaviour;
} // namespace Ui::Styles
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Stations::Ui {

enum class EScoutSlotState : std::int32_t {
    None = 0,
    Locked = 1,
    Available = 2,
    NotAvailable = 3,
    SelectedToAdd = 4,
    Active = 5,
    InProgressWait = 6,
    InProgressNow = 7,
    InProgressComplete = 8,
    ReadyToClaim = 9,
    ReadyToClaimNoFreeSpace = 10,
    SelectedNotAccepted = 11,
};

std::string ToString(EScoutSlotState value);

// Which picture a slot's own image takes for a state; Unchanged leaves the image as it was.
enum class EScoutSlotImage : std::int32_t { Unchanged = 0, Lock = 1, Available = 2, NotAccept = 3 };

// How a slot looks in one state: the parts shown (the others are hidden), the label's colour, the
// button's text key (given only when the colour is not None), the slot image and its colour, and
// whether the count reads "?".
struct ScoutSlotLook {
    bool Count = false;
    bool ButtonImage = false;
    bool Progress = false;
    ::Ui::Styles::ETextType Label = ::Ui::Styles::ETextType::None;
    const char* Key = nullptr;
    EScoutSlotImage Image = EScoutSlotImage::Unchanged;
    ::Ui::Styles::ETextType ImageColor = ::Ui::Styles::ETextType::None;
    bool Unknown = false;
};

// The look of a state; a value outside the enumeration throws the out-of-range error ("state").
const ScoutSlotLook& LookOf(EScoutSlotState state);

// One search slot. Only the panel makes its element ("SearchSlot{i}"), so its own build throws.
class ScoutSlotElementBehaviour final : public Platform::Engine::ABehaviour, public Dudero::IUiElement {
public:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Image> _slotIcon;
    Platform::Engine::Ref<::Ui::Styles::UiColoredBehaviour> _slotIconColor;
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> _buttonLabel;
    Platform::Engine::Ref<::Ui::Styles::UiColoredBehaviour> _label;
    Platform::Engine::Ref<Platform::Ui::Image> _buttonImage;
    Platform::Engine::Ref<Platform::Ui::Label> _countLabel;
    Platform::Engine::Ref<Platform::Ui::Slider> _progress;
    Platform::Ui::SpriteRef _lockIcon;
    Platform::Ui::SpriteRef _availableIcon;
    Platform::Ui::SpriteRef _notAcceptIcon;

    EScoutSlotState State() const { return _state; }
    Platform::Ui::Button* Button() const;
    Platform::Ui::Label* CountLabel() const;

    // Gives the slot the state's look; throws for a value outside the enumeration.
    void SetState(EScoutSlotState state);
    // Shows the item's picture in place of the slot's own.
    void SetIcon(const Platform::Ui::SpriteRef& icon);
    void SetCount(const std::string& text);
    void SetProgress(float value);

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

private:
    EScoutSlotState _state = EScoutSlotState::None;
};

class ScoutStationQueuePanelView final : public Platform::Engine::ABehaviour {
public:
    std::vector<Platform::Engine::Ref<ScoutSlotElementBehaviour>> Slots;
};

// What ScoutStationQueuePanel keeps.
struct ScoutStationQueuePanelNeeds {
    const ::Ui::IIconDatabase& _icons;
};

// The slot editor the states draw with, as a chain: SetSlot, then the icon, count or progress,
// then Apply. A slot edit begun while another is open is a fault in the state that draws.
class ScoutStationQueuePanel final : private Platform::Di::Keeps<ScoutStationQueuePanelNeeds> {
public:
    static constexpr const char* OpenEditMessage = "oopos";

    using Keeps::Keeps;

    // The slots to edit, and what a tap on slot i calls (with i); taps wired earlier are dropped.
    void SetPanel(ScoutStationQueuePanelView& view, std::function<void(std::int32_t)> onClick);

    ScoutStationQueuePanel& SetSlot(std::int32_t index, EScoutSlotState state);
    // The item's icon with the range min..max in the count label.
    ScoutStationQueuePanel& SetIcon(const std::string& icon, std::int32_t min, std::int32_t max);
    ScoutStationQueuePanel& SetIcon(const std::string& icon, std::int32_t count);
    ScoutStationQueuePanel& SetIcon(const std::string& icon);
    ScoutStationQueuePanel& SetProgress(float value);
    void Apply();

    std::int32_t GetSlotsCount() const;
    // Takes every click listener off every slot button.
    void Clear();

    bool IsEditing() const { return _current != nullptr; }

private:
    ScoutSlotElementBehaviour& Current(const char* step) const;
    ScoutStationQueuePanelView* View() const { return _view.Get(); }

    Platform::Engine::Ref<ScoutStationQueuePanelView> _view;
    ScoutSlotElementBehaviour* _current = nullptr;
};

class ScoutStationPanelView;

// One way the scout panel can be: it decides from the station whether it applies, fills the view
// and the slots when entered and refreshed, and takes the player's actions while current.
class IScoutStationState {
public:
    virtual ~IScoutStationState() = default;
    // The station is none when the panel shows before one was given.
    virtual void SetStation(StructureEntity* station, ScoutStationQueuePanel& queue, ScoutStationPanelView& view) = 0;
    virtual void Clear() = 0;
    virtual bool IsActual() const = 0;
    virtual void OnSelect(ItemsEntity& item) = 0;
    virtual void OnClick(std::int32_t index) = 0;
    virtual void OnAccept() = 0;
    virtual void Enter() = 0;
    virtual void Refresh(bool force) = 0;
    virtual void Exit() = 0;
};

class ScoutStationPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
    Platform::Engine::Ref<Platform::Ui::Image> Image;
    Platform::Engine::Ref<Platform::Ui::Label> ScoutName;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> ScoutDescription;
    Platform::Engine::Ref<::Ui::Styles::UiButtonBehaviour> AcceptButton;
    Platform::Engine::Ref<Ecs::Duderos::AdvertiseButtonBehaviour> AdButton;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> BlockButtonText;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> PanelDescriptionLabel;
    Platform::Engine::Ref<Platform::Ui::Label> TimerCounter;
    Platform::Engine::Ref<Platform::Engine::SceneObject> TimerContainer;
    Platform::Engine::Ref<ScoutStationQueuePanelView> Queue;
};

// What ScoutStationPanel keeps.
struct ScoutStationPanelNeeds {
    const ::Ui::IIconDatabase& _icons;
    ScoutStationQueuePanel& _queue;
    std::vector<IScoutStationState*> _states;
    ::Zelk::Analytics::IAnalytics& _analytics;
    TradeImplementation::IRewardedAdvertise& _adverts;
};

class ScoutStationPanel final : public Tarvesk::Windows::APanelBuilder,
                                public ::Ui::Inventory::IOnItemSelect,
                                public Platform::Di::ITickable,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<ScoutStationPanelNeeds> {
public:
    static constexpr int PanelOrder = 50;
    static constexpr double AdvertBoostSeconds = 1800.0;
    static constexpr const char* SlotName = "SearchSlot";
    static constexpr const char* AcceptName = "Accept";
    static constexpr const char* AdsEvent = "Ads";
    static constexpr const char* SkipTimeEvent = "StationSkipTime";

    using Injection =
        Platform::Di::Interfaces<::Ui::Inventory::IOnItemSelect, Platform::Di::ITickable, Platform::Di::IDisposable>;

    explicit ScoutStationPanel(const ScoutStationPanelNeeds& needs);
    ~ScoutStationPanel() override;

    std::string PanelName() const override { return "Panel"; }
    // Builds the element, its advert button, its slots and the accept button the first time only.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The station the states are given at the next show, and the advert boost works on.
    void SetStation(StructureEntity& station);
    StructureEntity* Station() const { return _station.Get(); }

    int Order() const override { return PanelOrder; }
    bool Available() const override { return _available; }
    void OnSelect(ItemsEntity& item) override;
    void OnDeselect() override {}

    void OnAccept();
    void OnSlotClick(std::int32_t index);
    // Only a finished advert counts: the first search not complete gets AdvertBoostSeconds more boost.
    void OnAdvertResult(Advertising::EShowResult result);

    void Tick() override;
    void Dispose() override;

    IScoutStationState* CurrentState() const { return _currentState; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    ScoutStationPanelView& LoadedView() const;
    void Initialize(ScoutStationPanelView& view);
    void ChooseState();

    // Let go when the station is destroyed: the panel lives as long as the interface, past the scene's entities.
    Platform::Ecs::EntityRef<StructureEntity> _station{"ScoutStationPanel", Platform::Ecs::EOnDestroyed::LetGo};
    IScoutStationState* _currentState = nullptr;
    bool _available = false;
    bool _initialized = false;
    Platform::CompositeDisposable _disposable;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Stations::Ui
