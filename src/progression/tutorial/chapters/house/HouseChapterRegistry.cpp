// The House chapter's steps as its installer binds them.

#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterHouseChapter(Composition::Registry&) {}

} // namespace Registries
