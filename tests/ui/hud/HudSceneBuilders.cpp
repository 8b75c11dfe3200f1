// The HUD scene's banners, options button and the builders of its status and action panels, bound as
// the gameplay scene binds them (after the touch panels and world icons).

#include "HudSceneImpl.h"
#include "RecordingAuraPopup.h"

#include "platform/ui/Controls.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/windows/common/CommonPanelTemplates.h"
#include "ui/framework/windows/common/OptionButtonPanel.h"
#include "ui/hud/ChangeWeaponPresenter.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/arena/ArenaHudPanel.h"
#include "ui/hud/auras/AuraPanel.h"
#include "ui/hud/feed/HudPresenters.h"
#include "ui/hud/incident/IncidentHudPanel.h"
#include "ui/hud/panels/ActionsHudPanel.h"
#include "ui/hud/panels/BloodPanel.h"
#include "ui/hud/panels/ChangeWeaponButtonPanel.h"
#include "ui/hud/panels/EquipmentsStatusPanel.h"
#include "ui/hud/panels/ExperiencePanel.h"
#include "ui/hud/panels/GraphicStatusPanel.h"
#include "ui/hud/panels/HealthBarPanel.h"
#include "ui/hud/panels/OpenPetPanel.h"
#include "ui/hud/panels/PlayerNamePanel.h"
#include "ui/hud/panels/PowerBarPanel.h"
#include "ui/hud/panels/QuickUsePanel.h"
#include "ui/hud/radar/RadarPanel.h"

#include <string>

namespace HudTests {

// Makes the HUD's panels loadable without shipped assets. For most of them it registers a template
// that builds the view in code, binds the presenter or model the panel uses, and binds the panel
// under the same address, so that loading that address yields the built view. Data comes from the
// scene's own members, bound beside the first panel that needs them. It has to run before the
// windows are initialised, and its callbacks capture this, so the Impl must outlive each load.
void HudScene::Impl::BindBannersAndBuilders() {
    auto& container = scene.container;
    // The arena's result banner.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Arena::ArenaHudPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Arena::BuildArenaHudPanelView(object, scene.tweens, scene.scheduler);
                                         });
    container.Bind<Ui::Arena::ArenaHudPanelPresenter>();
    // The address must equal the one the template was registered under, or the panel would load
    // without its view. The same pairing holds for the panels below.
    scene.BindPanel<Ui::Arena::ArenaHudPanel>(std::string(Ui::Arena::ArenaHudPanelAddress));
    // The running incident's banner.
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::IncidentHud::IncidentHudPanelAddress), [this](Platform::Engine::SceneObject& object) {
            Ui::IncidentHud::BuildIncidentHudPanelView(object, scene.tweens, scene.scheduler);
        });
    // Each banner has a presenter of its own, so a test can change one without touching the other.
    container.Bind<Ui::IncidentHud::IncidentHudPanelPresenter>();
    scene.BindPanel<Ui::IncidentHud::IncidentHudPanel>(std::string(Ui::IncidentHud::IncidentHudPanelAddress));
    // The options button: its view the toolkit's button only.
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Hud::OptionButtonPanelAddress), [this](Platform::Engine::SceneObject& object) {
            // Assembled in place, whereas the neighbouring panels call a builder function.
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& view = object.AddBehaviour<Ui::Hud::OptionButtonPanelView>(scene.tweens, scene.scheduler);
            Platform::Engine::SceneObject& button = object.CreateChild("OptionButton");
            // AddBehaviour is evaluated first, as the argument, so the reference points at a
            // button that already exists. It is asked of the child because the child, not the
            // panel's object, owns that button.
            view.OptionButton = button.GetBehaviourRefTo(button.AddBehaviour<Platform::Ui::Button>());
        });
    scene.BindPanel<Ui::Hud::OptionButtonPanel>(std::string(Ui::Hud::OptionButtonPanelAddress));
    // This panel and the five after it are bound by literal addresses. A template must be
    // registered under exactly the same text before the panel loads, and no shared constant guards
    // against a typing slip.
    scene.BindPanel<Ui::Hud::ActionsHudPanel>("Ui/ActionsHudPanel");
    scene.BindPanel<Ui::Hud::GraphicStatusPanel>("Ui/GraphicStatusPanel");
    scene.BindPanel<Ui::Hud::HealthBarPanel>("Ui/HealthBarPanel");
    // The address differs from the class name: this panel loads as StatePanel, and its label is
    // found in tests as Root.Hud.StatePanel.PlayerName.
    scene.BindPanel<Ui::Hud::PlayerNamePanel>("Ui/StatePanel");
    scene.BindPanel<Ui::Hud::PowerBarPanel>("Ui/PowerBarPanel");
    scene.BindPanel<Ui::Hud::Radar::RadarPanel>("Ui/RadarPanel");
    // The quick-use button over the scene's items.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::QuickUsePanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildQuickUsePanel(object, scene.tweens, scene.scheduler);
                                         });
    container.BindInstance(interaction);
    // Bound under the interface, because a lookup by IEquipmentProvider would not find the
    // member's concrete type. The equipment figure further down adds no equipment binding of its
    // own, so removing this line would affect more than the quick-use button.
    container.BindInstance<Trade::IEquipmentProvider>(equipment);
    container.Bind<Ui::Hud::QuickUsePanelPresenter>();
    container.Bind<Ui::Hud::QuickUsePanelModel>();
    scene.BindPanel<Ui::Hud::QuickUsePanel>(std::string(Ui::Hud::QuickUsePanelAddress));
    // The blood overlay on the scene's frames.
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Hud::BloodPanelAddress), [this](Platform::Engine::SceneObject& object) {
            // The one builder here that is also given the engine's loop, so what the overlay does
            // per frame happens as a test runs frames.
            Ui::Hud::BuildBloodPanel(object, scene.tweens, scene.scheduler, scene.engine.loop);
        });
    // No presenter or model is bound with this panel, unlike its neighbours.
    scene.BindPanel<Ui::Hud::BloodPanel>(std::string(Ui::Hud::BloodPanelAddress));
    // The equipment figure over the scene's equipment.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::EquipmentsStatusPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildEquipmentsStatusPanel(object, scene.tweens, scene.scheduler);
                                         });
    container.Bind<Ui::Hud::EquipmentsStatusPanelPresenter>();
    // Nothing else is bound for the figure here, since the equipment was bound with the quick-use
    // button.
    container.Bind<Ui::Hud::EquipmentsStatusPanelModel>();
    scene.BindPanel<Ui::Hud::EquipmentsStatusPanel>(std::string(Ui::Hud::EquipmentsStatusPanelAddress));
    // The pet button over the scene's NPCs.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::OpenPetPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildOpenPetPanel(object, scene.tweens, scene.scheduler);
                                         });
    // Bound under its own type, with no interface named, so it is looked up by that type.
    container.BindInstance(npcProvider);
    container.Bind<Ui::Hud::OpenPetPanelPresenter>();
    container.Bind<Ui::Hud::OpenPetPanelModel>();
    scene.BindPanel<Ui::Hud::OpenPetPanel>(std::string(Ui::Hud::OpenPetPanelAddress));
    // The aura row: its icons are copies of the shipped icon template, styled from the scene's styles.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::AuraPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildAuraPanel(object, scene.tweens, scene.scheduler);
                                         });
    // Two styles are added, and they differ in both colours, so the colours of an icon show which
    // entry it took. An aura with another id has no entry from here; a test that shows one must
    // add its style first.
    style.Auras.push_back({"Aura.Bleeding", 1, {0.8f, 0.25f, 0.2f, 1.0f}, {0.2f, 0.2f, 0.2f, 1.0f}});
    style.Auras.push_back({"Aura.Poison", 1, {0.5f, 0.8f, 0.3f, 1.0f}, {0.3f, 0.3f, 0.3f, 1.0f}});
    container.BindInstance(scene.engine.host);
    // The binding is kept in a variable because it is refined in two steps: first where the view
    // comes from, then how long it is kept.
    auto auraIcons = container.Bind<Ui::Hud::AuraIconView>();
    // The view is a component, so it cannot simply be constructed: the template callback runs on a
    // scene object and adds it there. Unlike the panel builders, this one needs the tweens but not
    // the scheduler.
    Platform::Di::FromComponentInNewTemplate(
        auraIcons, [this](Platform::Engine::SceneObject& object) { Ui::Hud::BuildAuraIconView(object, scene.tweens); });
    // Each request must build a new view. With one shared view, two auras such as bleeding and
    // poison would draw into the same icon.
    auraIcons.AsTransient();
    container.Bind<HudTests::RecordingAuraPopup>();
    // Icons are made through a factory because their number depends on the auras present, not on
    // the wiring.
    container.BindFactory<Ui::Hud::AuraIcon::Factory>();
    container.Bind<Ui::Hud::AuraIconPool>();
    container.Bind<Ui::Hud::AuraPanelPresenter>();
    scene.BindPanel<Ui::Hud::AuraPanel>(std::string(Ui::Hud::AuraPanelAddress));
    // The experience panel over the scene's blueprints.
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::ExperiencePanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildExperiencePanel(object, scene.tweens, scene.scheduler);
                                         });
    // The leading :: makes the lookup start at the global namespace, so a nested namespace also
    // called Blueprints cannot be picked up by mistake.
    container.BindInstance<::Blueprints::IBlueprintDatabase>(blueprints);
    // This panel is given a model and no presenter here.
    container.Bind<Ui::Hud::ExperiencePanelModel>();
    scene.BindPanel<Ui::Hud::ExperiencePanel>(std::string(Ui::Hud::ExperiencePanelAddress));
    // The weapon change button over the scene's weapon cells.
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Hud::ChangeWeaponButtonPanelAddress), [this](Platform::Engine::SceneObject& object) {
            Ui::Hud::BuildChangeWeaponButtonPanel(object, scene.tweens, scene.scheduler);
        });
    // The context comes from the same Contexts that HudScene exposes to tests, which is where a
    // test adds the weapons this button is to switch between.
    container.BindInstance(contexts.items());
    // Named by its interface for the same reason as the equipment: the concrete helper type is not
    // what gets asked for.
    container.BindInstance<Ecs::Games::Weapons::IWeaponChangeHelper>(weaponHelper);
    container.Bind<Ui::Hud::ChangeWeaponPresenter>();
    container.Bind<Ui::Hud::ChangeWeaponModel>();
    scene.BindPanel<Ui::Hud::ChangeWeaponButtonPanel>(std::string(Ui::Hud::ChangeWeaponButtonPanelAddress));
}

} // namespace HudTests
