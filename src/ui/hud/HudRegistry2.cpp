#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/HudWindow.h"
#include "ui/hud/PlayerGoToExitPresenter.h"
#include "ui/hud/StandInPresenters.h"
#include "ui/hud/StandInWindows.h"
#include "ui/hud/TurretHudPanelPresenter.h"
#include "ui/hud/exit/GotoLocationListener.h"
#include "ui/hud/exit/GotoMapPanel.h"
#include "ui/hud/exit/PlayerGoToExitPanel.h"
#include "ui/hud/exit/PlayerGotoModel.h"
#include "ui/hud/hints/TutorialMessagePanel.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "ui/hud/organizer/OrganizerSystems.h"
#include "ui/hud/organizer/OrganizersMarksController.h"
#include "ui/hud/panels/ChangeWeaponButtonPanel.h"
#include "ui/hud/panels/GraphicStatusPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"
#include "ui/hud/shared/FilterButtonBehaviour.h"
#include "ui/hud/shared/QuestListButton.h"
#include "ui/hud/shared/StorageButtonBehaviour.h"
#include "ui/hud/shared/TaskIcon.h"
#include "ui/hud/world/WorldIconsPanel.h"
#include "ui/hud/worldcanvas/WorldCanvasPanel.h"
#include "ui/hud/worldcanvas/WorldCanvasSystems.h"

namespace Registries {

void RegisterHud2(Composition::Registry& registry) {
    registry.Add<Ui::PlayerCreation::CreateCharacterPanelPresenter>("CreateCharacterPanelPresenter");
    registry.Add<Ui::EnterName::EnterNamePanelPresenter>("EnterNamePanelPresenter");
    registry.Add<Ui::Comics::ComicsWindow>("ComicsWindow");
    registry.Add<Ui::Hud::FilterButtonBehaviour>("FilterButtonBehaviour");
    registry.Add<Ui::Hud::QuestListButtonBehaviour>("QuestListButtonBehaviour");
    registry.Add<Ui::Hud::StorageButtonBehaviour>("StorageButtonBehaviour");
    registry.Add<Ui::Hud::QuestListButton::Factory>("QuestListButton.Factory");
    registry.Add<Ui::Hud::QuestListButton::Pool>("QuestListButton.Pool");
    // The quests' task icons and the updaters of their labels.
    registry.Add<Ui::Hud::TaskIconView>("TaskIconView");
    registry.AddProduct<Ui::Hud::TaskIcon>("TaskIcon");
    registry.Add<Ui::Hud::TaskIcon::Factory>("TaskIcon.Factory");
    registry.Add<Ui::Hud::TaskIconPool>("TaskIconPool");
    registry.Add<Ui::Hud::QuestUpdateProcessor>("QuestUpdateProcessor");
    registry.Add<Ui::Hud::TrackingUpdateProcessor>("TrackingUpdateProcessor");
    registry.Add<Ecs::WorldCanvas::WorldCanvasPanelPresenter>("WorldCanvasPanelPresenter");
    Tarvesk::Windows::AddPanel<Ecs::WorldCanvas::WorldCanvasPanel>(registry, "WorldCanvasPanel");
    registry.Add<Ecs::WorldCanvas::InstantiateWorldCanvasSystem>("InstantiateWorldCanvasSystem");
    registry.Add<Ecs::WorldCanvas::InitializeLocalizeBehaviourSystem>("InitializeLocalizeBehaviourSystem");
    registry.Add<Ecs::WorldCanvas::CreateCanvasTargetSystem>("CreateCanvasTargetSystem");
    registry.Add<Ecs::WorldCanvas::WorldCanvasDestroySystem>("WorldCanvasDestroySystem");
    registry.Add<Ui::Hints::TutorialMessagePanelPresenter>("TutorialMessagePanelPresenter");
    Tarvesk::Windows::AddPanel<Ui::Hints::TutorialMessagePanel>(registry, "TutorialMessagePanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::PlayerNamePanel>(registry, "PlayerNamePanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::PowerBarPanel>(registry, "PowerBarPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::GraphicStatusPanel>(registry, "GraphicStatusPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::OrganizerHudPanel>(registry, "OrganizerHudPanel");
    registry.Add<Ui::Hud::HudWindow>("HudWindow");
    registry.Add<Ui::Hud::PlayerGoToExitPresenter>("PlayerGoToExitPresenter");
    Tarvesk::Windows::AddPanel<Ui::Hud::PlayerGoToExitPanel>(registry, "PlayerGoToExitPanel");
    Tarvesk::Windows::AddPanel<Ui::Hud::GotoMapPanel>(registry, "GotoMapPanel");
    registry.Add<Ui::Hud::PlayerGotoModel>("PlayerGotoModel");
    registry.Add<Ui::Hud::PlayerGotoModelDieListener>("PlayerGotoModelDieListener");
    registry.Add<Ui::Hud::GotoLocationListener>("GotoLocationListener");
    registry.Add<Ui::Hud::FindExitPathAnalytics>("FindExitPathAnalytics");
    registry.Add<Ui::Hud::ChangeWeaponPresenter>("ChangeWeaponPresenter");
    registry.Add<Ui::Hud::ChangeWeaponModel>("ChangeWeaponModel");
    Tarvesk::Windows::AddPanel<Ui::Hud::ChangeWeaponButtonPanel>(registry, "ChangeWeaponButtonPanel");
    registry.Add<Ui::TurretHud::TurretHudPanelPresenter>("TurretHudPanelPresenter");
    registry.Add<Ui::WorldIcons::WorldIconsPanelModel>("WorldIconsPanelModel");
    Tarvesk::Windows::AddPanel<Ui::WorldIcons::WorldIconsPanel>(registry, "WorldIconsPanel");
    registry.Add<Ui::Hud::OrganizerHudPanelPresenter>("OrganizerHudPanelPresenter");
    registry.Add<Ui::Hud::OrganizerHudPanelModel>("OrganizerHudPanelModel");
    registry.Add<Ui::Hud::HudOrganizersNewMarkChangedSystem>("HudOrganizersNewMarkChangedSystem");
    registry.Add<Ui::Hud::UpgradeArrowActiveChangedSystem>("UpgradeArrowActiveChangedSystem");
    registry.Add<Ui::Hud::UpgradeArrowActiveOnContainersChangedSystem>("UpgradeArrowActiveOnContainersChangedSystem");
    registry.Add<Ui::Organizers::OrganizersMarksController>("OrganizersMarksController");
}

} // namespace Registries
