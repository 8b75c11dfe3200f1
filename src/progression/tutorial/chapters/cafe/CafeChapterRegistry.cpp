// The Cafe chapter's steps as its installer binds them.

#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterCafeChapter(Composition::Registry&) {}

} // namespace Registries
