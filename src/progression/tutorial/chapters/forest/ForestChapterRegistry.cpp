// The Forest chapter's steps as its installer binds them.

#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterForestChapter(Composition::Registry&) {}

} // namespace Registries
