#pragma once

// The game's text tags as the project installer binds them: the sub-providers, the provider that
// receives them in binding order and the formatter the interface formats its texts through.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "services/localization/tags/BbCodeFormatter.h"
#include "services/localization/tags/BbCodeSubProviders.h"
#include "services/localization/tags/QuestInfoBbFormatter.h"

VARNHOLT_INSTALLABLE("GameInfoBbFormatter", Zelk::BbCode::GameInfoBbFormatter);
VARNHOLT_INSTALLABLE("QuestInfoBbFormatter", Zelk::BbCode::QuestInfoBbFormatter);
VARNHOLT_INSTALLABLE("LocalizeBbFormatter", Zelk::BbCode::LocalizeBbFormatter);
VARNHOLT_INSTALLABLE("NpcBbFormatter", Zelk::BbCode::NpcBbFormatter);
VARNHOLT_INSTALLABLE("BbCodeStyleFormatter", Zelk::BbCode::BbCodeStyleFormatter);
VARNHOLT_INSTALLABLE("BbCodeStandardFormatter", Zelk::BbCode::BbCodeStandardFormatter);
VARNHOLT_INSTALLABLE("BbCodeFormatter", Zelk::BbCode::BbCodeFormatter);
VARNHOLT_INSTALLABLE("BbCodeFormatProvider", Zelk::BbCode::BbCodeFormatProvider);
VARNHOLT_INSTALLABLE("PolicyBbFormatter", Zelk::BbCode::PolicyBbFormatter);
VARNHOLT_INSTALLABLE("LicenseAgreementBbFormatter", Zelk::BbCode::LicenseAgreementBbFormatter);
