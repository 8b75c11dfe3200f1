// The mutation screens' templates and the classes of both screens, bound in the scene's order; apart
// from the scene's settings and helpers (MutationScreenScene.cpp) so neither is one slow unit.

#include "MutationScreenScene.h"

#include "character/rules/mutations/MutationUpgradePanelPresenter.h"
#include "platform/di/SceneObjectBindings.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/mutations/MutationButtonBehaviour.h"
#include "ui/mutations/MutationDescriptionListeners.h"
#include "ui/mutations/MutationDescriptionPanel.h"
#include "ui/mutations/MutationScreenTemplates.h"
#include "ui/mutations/MutationUpgradePanel.h"
#include "ui/mutations/PlayerMutationPanel.h"

#include <string>

namespace MutationScreens {

// Called from the scene's constructor once the world exists and the style and settings are filled.
// It registers the view templates first, then the shared instances, then the classes that are
// built from them.
void MutationScreenScene::BindScreens(const std::function<void(Ui::Mutations::PlayerMutationPanelView&)>& adjustTree) {
    using namespace Ui::Mutations;
    auto& assets = scene.engine.assets;
    // The callback runs when a panel's object is made, not here. It therefore holds its own copy
    // of adjustTree, since the reference passed in may be gone by then, while the scene is reached
    // through this.
    assets.RegisterTemplate(
        std::string(PlayerMutationPanelAddress), [this, adjustTree](Platform::Engine::SceneObject& object) {
            PlayerMutationPanelView& view = BuildPlayerMutationPanelView(object, scene.tweens, scene.scheduler);
            // Most scenes pass no function, and calling an empty std::function would throw.
            if (adjustTree) adjustTree(view);
        });
    assets.RegisterTemplate(std::string(MutationUpgradePanelAddress), [this](Platform::Engine::SceneObject& object) {
        BuildMutationUpgradePanelView(object, scene.tweens, scene.scheduler);
    });

    auto& container = scene.container;
    // Where a type is written out, the instance is bound under that type, so classes asking for
    // the interface find the test world's tables.
    container.BindInstance<UmpireContext>(world.umpire);
    container.BindInstance(world.upgrades);
    container.BindInstance<Ecs::Umpire::IMutations>(world.table);
    container.BindInstance<Ecs::Umpire::IMutationsBranches>(world.tree);
    container.BindInstance(world.presenter);
    container.BindInstance(style);
    container.BindInstance(settings);
    container.BindInstance<Zelk::Localization::ILocalizedBehaviourFactory>(writers);
    container.BindInstance(scene.engine.host);
    // The listeners in the scene's binding order.
    container.Bind<MutationUnavailableListener>();
    container.Bind<MutationFullUpgradeListener>();
    container.Bind<MutationAvailableListener>();
    container.Bind<MutationDescriptionPanel>();
    container.Bind<MutationPresenter>();
    container.Bind<PlayerMutationPanelPresenter>();
    container.Bind<MutationLinesController>();
    container.Bind<MutationButtonsFactory>();
    container.Bind<MutationButtonsPool>();
    auto button = container.Bind<MutationButtonBehaviour>();
    Platform::Di::FromComponentInNewTemplate(
        button, [this](Platform::Engine::SceneObject& object) { BuildMutationButton(object, style); });
    // Each button of the tree needs its own object and behaviour. Without the transient scope,
    // resolving again would hand back the same button.
    button.AsTransient();
    container.Bind<MutationIconsPanel>();
    // The panels use the same address constants as the templates registered above, which is how
    // each panel finds its view.
    scene.BindPanel<MutationUpgradePanel>(std::string(MutationUpgradePanelAddress));
    scene.BindPanel<PlayerMutationPanel>(std::string(PlayerMutationPanelAddress));
}

} // namespace MutationScreens
