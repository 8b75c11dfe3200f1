// The game's text tags as the project installer binds them: the sub-providers, the provider that
// receives them in binding order and the formatter the interface formats its texts through.

#include "platform/di/catalog/Registration.h"
#include "services/localization/tags/BbCodeFormatter.h"
#include "services/localization/tags/BbCodeSubProviders.h"
#include "services/localization/tags/QuestInfoBbFormatter.h"

namespace Registries {

void RegisterBbCodeTags(Composition::Registry& registry) {
    registry.Add<Zelk::BbCode::GameInfoBbFormatter>("GameInfoBbFormatter");
    registry.Add<Zelk::BbCode::QuestInfoBbFormatter>("QuestInfoBbFormatter");
    registry.Add<Zelk::BbCode::LocalizeBbFormatter>("LocalizeBbFormatter");
    registry.Add<Zelk::BbCode::NpcBbFormatter>("NpcBbFormatter");
    registry.Add<Zelk::BbCode::BbCodeStyleFormatter>("BbCodeStyleFormatter");
    registry.Add<Zelk::BbCode::BbCodeStandardFormatter>("BbCodeStandardFormatter");
    registry.Add<Zelk::BbCode::BbCodeFormatter>("BbCodeFormatter");
    registry.Add<Zelk::BbCode::BbCodeFormatProvider>("BbCodeFormatProvider");
    registry.Add<Zelk::BbCode::PolicyBbFormatter>("PolicyBbFormatter");
    registry.Add<Zelk::BbCode::LicenseAgreementBbFormatter>("LicenseAgreementBbFormatter");
}

} // namespace Registries
