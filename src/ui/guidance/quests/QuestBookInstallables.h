#pragma once

// The quest book's bindable classes, for now their least forms. The composition includes this file
// into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/guidance/quests/QuestOpener.h"
#include "ui/guidance/quests/QuestsWindow.h"

VARNHOLT_INSTALLABLE("QuestOpener", Ui::Guidance::QuestOpener);
VARNHOLT_INSTALLABLE("QuestsWindow", Ui::Guidance::QuestsWindow);
