/*
 * Sets up four shared header panels in a headless panel scene, with views built from the shipped
 * view files. The constructor fills the refill table, and Bind loads the views, registers a
 * template under each panel's address, then binds the presenters and panels in the scene's
 * container. The template callbacks keep a pointer to this object and a reference to the scene, so
 * both must outlive any panel built through them.
 */
#include "MapHeaderPanels.h"

#include "economy/store/ShopPanelPresenter.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/ViewTemplate.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/common/BackgroundPanels.h"
#include "ui/framework/windows/common/CommonPanelTemplates.h"
#include "ui/framework/windows/common/CurrencyPanel.h"
#include "ui/framework/windows/common/OptionButtonPanel.h"
#include "ui/framework/windows/common/TopLabelPanel.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace MapTests {

MapHeaderPanels::MapHeaderPanels() {
    refills.Items.push_back({Trade::TradeItemId("Currency.Energy"), true, 10, 90, 1, {}});
}

void MapHeaderPanels::Bind(Support::Windows::PanelScene& scene) {
    views = Ui::Hud::LoadCommonPanelViews(std::filesystem::path(VARNHOLT_CONTENT_DIR) / "ui");
    // Only these four: the scene's tests lay out the other common panels their own way.
    const struct {
        std::string_view name;
        std::string_view address;
    } panels[] = {{"TopBorderPanel", Ui::Hud::TopBorderPanelAddress},
                  {"TopLabelPanel", Ui::Hud::TopLabelPanelAddress},
                  {"CurrencyPanel", Ui::Hud::CurrencyPanelAddress},
                  {"OptionButtonPanel", Ui::Hud::OptionButtonPanelAddress}};
    for (const auto& panel : panels) {
        // The name is copied into the callback because the loop variable is gone by the time a
        // panel is built; the text it points to is a literal and stays valid. The views are read
        // through this object at build time, so they must still be loaded then.
        scene.engine.assets.RegisterTemplate(
            std::string(panel.address), [this, &scene, name = panel.name](Platform::Engine::SceneObject& object) {
                Ui::Hud::BuildCommonPanel(name, object, *views, scene.tweens, scene.scheduler);
            });
    }
    auto& container = scene.container;
    container.BindInstance(refills);
    container.BindInstance<Platform::Engine::ITime>(scene.engine.time);
    container.Bind<Ui::Hud::TopLabelPanelPresenter>();
    container.Bind<Ui::Hud::CurrencyPanelPresenter>();
    container.Bind<Ui::Store::ShopPanelPresenter>();
    // The address constants here are the ones the templates were registered under above, so a
    // changed address has to change in both places.
    scene.BindPanel<Ui::Hud::TopBorderPanel>(std::string(Ui::Hud::TopBorderPanelAddress));
    scene.BindPanel<Ui::Hud::TopLabelPanel>(std::string(Ui::Hud::TopLabelPanelAddress));
    scene.BindPanel<Ui::Hud::CurrencyPanel>(std::string(Ui::Hud::CurrencyPanelAddress));
    scene.BindPanel<Ui::Hud::OptionButtonPanel>(std::string(Ui::Hud::OptionButtonPanelAddress));
}

} // namespace MapTests
