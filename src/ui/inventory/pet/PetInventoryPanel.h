#pragma once

// The pet panel in the organizer's right column: the dog's name, parameters, food and cells, and
// the bag area whose messages and buttons follow the control state.

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoContext.h"
#include "items/storekeeper/CellId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/inventory/pet/EPetBackpackControlsState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs {
class IClock;
}
namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Ui::Organizers {
class OrganizerPanelPresenter;
}

namespace Ui::Pet {

class PetInventoryPanelModel;
class PetInventoryPanelPresenter;

// Calls OnUpdate once per frame of the loop while its scene object is active.
class PetInventoryPanelView final : public Tarvesk::Windows::PanelView {
public:
    PetInventoryPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler,
                          Platform::Engine::FrameLoop& loop)
        : PanelView(tweens, scheduler), _loop(loop) {}

    std::function<void()> OnUpdate;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Engine::FrameLoop& _loop;
    std::uint64_t _update = 0;
};

// What PetInventoryPanel keeps.
struct PetInventoryPanelNeeds {
    PetInventoryPanelPresenter& _presenter;
    PetInventoryPanelModel& _model;
    DuderoContext& _dudero;
    ::Ui::Organizers::OrganizerPanelPresenter& _organizer;
    const Ecs::IClock& _clock;
};

class PetInventoryPanel final : public Tarvesk::Windows::APanelBuilder,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<PetInventoryPanelNeeds> {
public:
    static constexpr const char* DefaultName = "PET NAME HERE";
    static constexpr const char* LockIcon = "UiIcons.LockWithFlag";
    static constexpr const char* ArrowDown = "UiIcons.ArrowDown";
    static constexpr const char* ArrowUp = "UiIcons.ArrowUp";
    // The most bag widgets that fit without the scroll button.
    static constexpr std::size_t WidgetsWithoutScroll = 10;
    // The elements whose visibility follows the control state.
    static constexpr std::array<std::string_view, 8> StateElements{
        ".NeedBagMessage",          ".NoBagMessageContainer",   ".BagInABagMessageContainer",
        ".InventoryControlButtons", ".EmptyYourInventoryLabel", ".CantEmptyInventoryLabel",
        ".TakeButtonContainer",     ".PutAllToChestsButton"};

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~PetInventoryPanel() override;

    std::string PanelName() const override { return "Panel"; }
    // Builds the element the first time only; every later build activates it again.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override;

    const std::string& BuiltName() const { return _name; }

    // The view handlers, also reached by the presenter's values.
    void OnBackpackCells(const std::vector<InstanceId>& widgets);
    void OnControlsState(const EPetBackpackControlsState& state);
    void OnHasBackpack(const bool& hasBackpack);
    // Fewer than three entries is a programming error.
    void OnWearables(const std::vector<Zelk::Storekeeper::CellId>& wearables);
    void OnScrollClick();
    void OnScrollMoved();

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    DuderoEntity* Child(std::string_view suffix) const;
    DuderoEntity& Required(std::string_view suffix) const;
    void SetString(std::string_view suffix, const std::string& value) const;
    void SetVisible(std::string_view suffix, bool visible) const;

    std::string _name;
    bool _disposed = false;
};

inline constexpr std::string_view PetInventoryPanelAddress = "Ui/PetInventoryPanel";

// The panel's layout: every element of the pet panel, the cells' parent and the bag's scroll view.
PetInventoryPanelView& BuildPetInventoryPanelView(Platform::Engine::SceneObject& object,
                                                  Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler,
                                                  Platform::Engine::FrameLoop& loop, const Ecs::IClock& clock);
void RegisterPetInventoryPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::Pet
