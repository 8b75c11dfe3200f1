/*
 * Readies a test scene to build the message panel from its shipped template: the template is
 * registered under the panel's address, the container is given the text provider and the
 * presenter, and the panel is bound last, under that same address.
 */
#pragma once

// The tutorial's message line that the organizer windows hold, bound in a test scene with its
// shipped template and no texts, so it shows nothing.

#include "services/localization/ILocalization.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/hud/HudPanelTemplates.h"
#include "ui/hud/hints/TutorialMessagePanel.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace TutorialLine {

class NoLines final : public Zelk::Localization::ILocalizationProvider {
public:
    bool Has(std::string_view) const override { return false; }
    std::string GetId(std::string_view key) const override { return std::string(key); }
    std::string GetId(std::string_view domain, std::string_view key) const override {
        return std::string(domain) + "." + std::string(key);
    }
    // Has answers false for any key, so code that asks first never gets here; code that skips the
    // question fails with the id in the message instead of showing a placeholder.
    Zelk::Localization::LocalizedText Get(std::string_view id) const override {
        throw std::runtime_error("no line " + std::string(id));
    }
};

// The template callback keeps a reference to scene and reads its tweens and scheduler when the
// panel is built, so scene must outlive any such build.
inline void Bind(Support::Windows::PanelScene& scene, NoLines& lines) {
    scene.engine.assets.RegisterTemplate(std::string(Ui::Hud::TutorialMessagePanelAddress),
                                         [&scene](Platform::Engine::SceneObject& object) {
                                             Ui::Hud::BuildTutorialMessagePanel(object, scene.tweens, scene.scheduler);
                                         });
    scene.container.BindInstance<Zelk::Localization::ILocalizationProvider>(lines);
    scene.container.Bind<Ui::Hints::TutorialMessagePanelPresenter>();
    scene.BindPanel<Ui::Hints::TutorialMessagePanel>(std::string(Ui::Hud::TutorialMessagePanelAddress));
}

} // namespace TutorialLine
