#pragma once

// The icon look-up's classes as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/icons/IconDatabase.h"
#include "ui/icons/IconProxy.h"

VARNHOLT_INSTALLABLE("IconProxy", Ui::IconProxy);
VARNHOLT_INSTALLABLE("IconDatabase", Ui::IconDatabase);
