#pragma once

// The small interface library's bindable classes, as the scenes bind them. The composition
// includes this file into its registry.

#include "composition/catalog/Installable.h"
#include "ui/framework/simpleui/InputModule.h"
#include "ui/framework/simpleui/SignalAccumulator.h"

VARNHOLT_INSTALLABLE("InputModule", Imra::SimpleUi::InputModule);
VARNHOLT_INSTALLABLE("SignalAccumulator", Ui::Dead::SignalAccumulator);
