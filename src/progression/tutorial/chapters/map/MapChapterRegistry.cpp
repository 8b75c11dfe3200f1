// The Map chapter's steps as its installer binds them.

#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterMapChapter(Composition::Registry&) {}

} // namespace Registries
