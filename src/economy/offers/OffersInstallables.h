#pragma once

// The offers' bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/offers/refilling/RefillingItemSystem.h"

// The project settings' refill table, read from the content's offers folder.
VARNHOLT_INSTALLABLE("RefillingItems.RefillingItemDatabase", RefillingItems::RefillingItemDatabase);
// Refills the refilling trade items over time, whatever location is loaded.
VARNHOLT_INSTALLABLE("RefillingItemSystem", RefillingItems::RefillingItemSystem);
