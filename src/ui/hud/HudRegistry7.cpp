// The HUD's level-up window, its panel and the reward it gives, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/levelup/LevelUpRewardGiver.h"
#include "ui/hud/levelup/LevelUpSystem.h"
#include "ui/hud/levelup/LevelUpWindow.h"
#include "ui/hud/levelup/RefreshGenderIconSystem.h"

namespace Registries {

void RegisterHud7(Composition::Registry& registry) {
    registry.Add<Ui::Hud::LevelUpRewardGiver>("LevelUpRewardGiver");
    registry.Add<Ui::Hud::LevelUpSystem>("LevelUpSystem");
    registry.Add<Ui::Hud::LevelUpWindow>("LevelUpWindow");
    registry.Add<Ui::Hud::RefreshGenderIconSystem>("RefreshGenderIconSystem");
    Tarvesk::Windows::AddPanel<Ui::Hud::LevelUpPanel>(registry, "LevelUpPanel");
}

} // namespace Registries
