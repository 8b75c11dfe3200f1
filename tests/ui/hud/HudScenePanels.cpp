// The HUD scene's panels, bound as the gameplay scene binds them.

#include "HudSceneImpl.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "ui/elements/DuderoButtonAnimator.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/TouchWidgets.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/organizer/OrganizerHudPanel.h"
#include "ui/hud/paid/HudPaidButtonsPanel.h"
#include "ui/hud/paid/HudPaidButtonsPanelTemplate.h"
#include "ui/hud/paid/HudPaidPresenters.h"
#include "ui/hud/panels/ActionsHudPanel.h"
#include "ui/hud/panels/GraphicStatusPanel.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"
#include "ui/hud/radar/RadarPanel.h"

#include <string>

namespace HudTests {

// Registers a build function for each panel asset key, then fills the scene's container with the
// controller, contexts, presenters and models, and last binds the panels that need them. A view
// pointer on the owner is written only when its template is built, so a test can use it only after
// the window holding that panel has been built. The two helper calls in the middle bind into the
// same container, so their panels come before the organizer and the store column. The lambdas
// capture this and the owner, and both must outlive any template build.
void HudScene::Impl::BindPanels(HudScene& owner) {
    contexts.shared().SetCharacterNames({});
    RegisterView("Ui/HealthBarPanel", &owner.healthView, &Ui::Hud::BuildHealthBarPanel);
    RegisterView("Ui/StatePanel", &owner.nameView, &Ui::Hud::BuildPlayerNamePanel);
    RegisterView("Ui/PowerBarPanel", &owner.powerView, &Ui::Hud::BuildPowerBarPanel);
    RegisterView("Ui/RadarPanel", &owner.radarView, &Ui::Hud::BuildRadarPanel);
    RegisterView("Ui/OrganizersPanel", &owner.organizerView, &Ui::Hud::BuildOrganizerHudPanel);
    RegisterView("Ui/GraphicStatusPanel", &owner.statusView, &Ui::Hud::BuildGraphicStatusPanel);
    RegisterView(std::string(Ui::Hud::HudPaidButtonsPanelAddress), &owner.paidView, &Ui::Hud::BuildHudPaidButtonsPanel);
    // RegisterView stores the reference that a builder returns. Here the view is read back from
    // the object's behaviours instead, so the lookup has to follow the build that puts it there.
    scene.engine.assets.RegisterTemplate("Ui/ActionsHudPanel", [this, &owner](Platform::Engine::SceneObject& object) {
        Ui::Hud::BuildActionsHudPanel(object, scene.tweens, scene.scheduler);
        owner.actionsView = object.GetBehaviour<Ui::Hud::ActionsHudPanelView>();
    });

    auto& container = scene.container;
    // The explicit template argument registers the controller under its interface type, the type
    // by which consumers ask for it.
    container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
    container.Bind<Dudero::WindowOpenerFacade>();
    container.BindInstance(contexts.umpire());
    container.BindInstance(contexts.game());
    container.BindInstance(contexts.actions());
    container.BindInstance(contexts.command());
    container.BindInstance(sharedProvider);
    container.BindInstance(soundProvider);
    container.Bind<Ui::Hud::HealthBarPresenter>();
    container.Bind<Ui::Hud::PlayerNamePanelPresenter>();
    container.Bind<Ui::Hud::PlayerNamePanelModel>();
    container.Bind<Ui::Hud::PowerBarPanelPresenter>();
    container.Bind<Ui::Hud::PowerBarPanelModel>();
    container.Bind<Ui::Hud::Radar::RadarPanelPresenter>();
    container.Bind<Ui::Hud::ExperiencePanelPresenter>();
    container.Bind<Ui::Hud::GraphicStatusPanelPresenter>();
    container.Bind<Ui::Hud::GraphicStatusPanelListener>();
    container.Bind<Ui::Hud::ActionHudPanelPresenter>();
    container.Bind<Ui::Hud::ActionHudPanelModel>();
    container.Bind<Ecs::Duderos::DuderoButtonAnimator>();
    BindTouchWorldIconsAndExit();
    BindBannersAndBuilders();
    container.Bind<Ui::Hud::OrganizerHudPanelPresenter>();
    container.Bind<Ui::Hud::OrganizerHudPanelModel>();
    scene.BindPanel<Ui::Hud::OrganizerHudPanel>("Ui/OrganizersPanel");
    // The store column, without buttons unless a test binds some.
    container.BindInstance(owner.offerSettings);
    container.Bind<Ui::Hud::HudPaidButtonsPanelPresenter>();
    scene.BindPanel<Ui::Hud::HudPaidButtonsPanel>(std::string(Ui::Hud::HudPaidButtonsPanelAddress));
}

} // namespace HudTests
