#pragma once

// The widget pools are core utilities; this name stays for the code that includes it from here.
#include "core/pools/AMonoFactory.h"
