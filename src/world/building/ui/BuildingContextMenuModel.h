#pragma once

// What the floating menu over the piece under the cursor offers and does: the buttons that apply
// to the piece, the ground it still needs, and each action with its sound and, when refused, the
// reason in the message panel.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "world/building/keys/EBuildingFailingReason.h"

#include <string>
#include <vector>

namespace Shared {
class SoundContextProvider;
}
namespace Ecs::Building {

class BuildingModeModel;
class IBuildingResourcesChecker;

namespace Ui {

class BuildingContextMenuPresenter;
class BuildingListPresenter;

// What BuildingContextMenuModel keeps.
struct BuildingContextMenuModelNeeds {
    BuildingContext& _building;
    ::Shared::SoundContextProvider& _sound;
    DuderoContext& _dudero;
    BuildingContextMenuPresenter& _presenter;
    BuildingModeModel& _mode;
    BuildingListPresenter& _list;
    IBuildingResourcesChecker& _checker;
};

class BuildingContextMenuModel final : private Platform::Di::Keeps<BuildingContextMenuModelNeeds> {
public:
    static constexpr const char* MenuElement = "Root.BuildingWindow.ContextMenu";
    static constexpr const char* AcceptSound = "Building.Accept";
    static constexpr const char* ErrorSound = "Building.Error";
    static constexpr const char* CancelSound = "Building.Cancel";
    static constexpr const char* RemoveSound = "Building.Remove";
    static constexpr const char* KeepSound = "Building.Keep";
    static constexpr const char* RotateSound = "Building.Rotate";
    static constexpr const char* MoveSound = "Building.Move";
    static constexpr const char* UpgradeSound = "Building.Upgrade";

    explicit BuildingContextMenuModel(const BuildingContextMenuModelNeeds& needs) : Keeps(needs) {}

    void OnApply();
    void OnCancel();
    void OnDelete();
    void OnRotate();
    void OnMove();
    void OnUpgrade();
    // Places the menu at the cursor piece and fills it; hides it without one.
    void Refresh();
    void OnPreOpen() {}
    void OnOpen() {}
    void OnClose() {}

    // "Ui.Building." and the reason's name.
    static std::string ReasonKey(EBuildingFailingReason reason);

private:
    void RefreshVisibilityList(BuildingEntity& piece);
    void RefreshErrorMessage();
    void Play(const char* sound);
    void Show(const std::string& key);
    BuildingEntity* Cursor();
};

} // namespace Ui
} // namespace Ecs::Building
