#pragma once

// The inventory library's id, which the entity contexts file their components under.
#include "items/storekeeper/ContainerId.h"
