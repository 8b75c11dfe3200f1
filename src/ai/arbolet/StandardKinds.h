#pragma once

#include "ai/arbolet/TreeAssets.h"

namespace Arbolet::Standard {

// Registers the reader of every standard node kind, by its class name. An "Include" names its
// subtree by asset name in `assets`, looked up when the including tree starts; a tree that
// includes itself, directly or through others, is refused once its folder has loaded.
void RegisterStandardKinds(Core::NodeKinds& kinds, const Core::TreeAssets& assets);

} // namespace Arbolet::Standard
