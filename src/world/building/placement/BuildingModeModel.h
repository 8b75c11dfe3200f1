#pragma once

// Every state change of building mode: entering and leaving it, picking a placed piece, applying,
// moving, turning, upgrading and removing the piece under the cursor, and cancelling. The touch
// input and the panels only call this. Also the representation by catalogue filter.

#include "core/ids/InstanceId.h"
#include "ecs/Building/BuildingFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "world/building/keys/EBuildingMode.h"
#include "world/building/keys/EBuildingType.h"

#include <string>

namespace Platform::Nav {
class ActiveNavigation;
}
namespace Platform::Physics {
class LayerTable;
}
namespace Saves {
class ISaveBridge;
}

namespace Ecs::Building {

class ApplyBuildingProvider;
namespace Ui {
class BuildingContextMenuPresenter;
class BuildingDescriptionPresenter;
class BuildingFilterPresenter;
class IBuildingUpgradeController;
} // namespace Ui

struct BuildingModeModelNeeds {
    BuildingContext& _building;
    ApplyBuildingProvider& _apply;
    Ui::BuildingFilterPresenter& _filter;
    Ui::IBuildingUpgradeController& _upgrade;
    Ui::BuildingDescriptionPresenter& _description;
    ::Saves::ISaveBridge& _save;
    Platform::Nav::ActiveNavigation& _navigation;
    const Platform::Physics::LayerTable& _layers;
};

class BuildingModeModel final : private Platform::Di::Keeps<BuildingModeModelNeeds> {
public:
    static constexpr const char* PlatformLayer = "BuildingPlatform";
    static constexpr const char* BuildingsLayer = "Buildings";
    static constexpr const char* KeptLayer = "IgnoreNavmeshNotIgnoreVisible";

    explicit BuildingModeModel(const BuildingModeModelNeeds& needs) : Keeps(needs) {}

    void Enter();
    void Quit();
    void BeforeOpenShop();
    bool SelectBuilding(BuildingEntity& piece);
    void Apply();
    void StartMoving();
    void ApplyMoving();
    void ForceCancel(bool completelyCancel);
    void Rotate();
    void Remove();
    void Upgrade();
    static bool IsDisplaceable(BuildingContext& context, BuildingEntity& piece);
    bool IsDisplaceable(BuildingEntity& piece) { return IsDisplaceable(_building, piece); }

    // The box around the piece (and around where it stood) whose navigation is rebuilt; then the
    // piece's place becomes its snapshot.
    void UpdateNavigation(BuildingEntity& piece);

private:
    BuildingEntity* CursorPiece();
    EBuildingMode Mode();
    static bool Passed(BuildingEntity& piece);
    void SetLayers(BuildingEntity& piece);
    void CancelCreate(BuildingEntity* piece);
    void CancelMoving(BuildingEntity* piece);
    void CancelEdit(BuildingEntity* piece);
};

// Shows the localized text of the key in the building window's message element; nothing without
// the element.
inline constexpr const char* BuildingMessageElement = "Root.BuildingWindow.Message";
void ShowBuildingMessageLocalized(DuderoContext& dudero, const std::string& key);

// How the base looks while the catalogue filter shows a type, and back to normal.
void SetRepresentation(BuildingContext& context, EBuildingType filter);
void ResetRepresentation(BuildingContext& context);

// Tells the context menu to lay itself out again whenever the piece under the cursor, the mode or
// the piece's place changed since the last time, and once when the cursor piece is gone.
struct RefreshContextPanelAfterChangeCursorSystemNeeds {
    BuildingContext& _building;
    Ui::BuildingContextMenuPresenter& _menu;
};

class RefreshContextPanelAfterChangeCursorSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem>,
      private Platform::Di::Keeps<RefreshContextPanelAfterChangeCursorSystemNeeds> {
public:
    explicit RefreshContextPanelAfterChangeCursorSystem(const RefreshContextPanelAfterChangeCursorSystemNeeds& needs)
        : Keeps(needs) {}

    void Execute() override;

private:
    bool _had = false;
    EBuildingMode _mode = EBuildingMode::None;
    InstanceId _piece = InstanceId::None();
    Platform::Vector3 _position{};
};

} // namespace Ecs::Building
