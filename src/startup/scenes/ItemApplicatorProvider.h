#pragma once

#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"

namespace Ecs::Installers {

// The scene's applicator hook of the item library: bound so the library always has one; adding or
// removing an instance applies nothing.
class ItemApplicatorProvider final : public Zelk::Storekeeper::IItemApplicatorProvider {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IItemApplicatorProvider>;

    void OnAdded(const Zelk::Storekeeper::ItemInstanceId&) override {}
    void OnRemoved(const Zelk::Storekeeper::ItemInstanceId&) override {}
};

} // namespace Ecs::Installers
