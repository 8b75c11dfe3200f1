#pragma once

// The styles' bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/framework/styles/StyleConfig.h"

VARNHOLT_INSTALLABLE("StyleConfig", Ui::Styles::StyleConfig);
