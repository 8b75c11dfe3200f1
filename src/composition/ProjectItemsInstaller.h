#pragma once

#include "items/configuration/InventoryDatabase.h"
#include "items/configuration/ItemsDatabase.h"
#include "platform/core/Exception.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"

#include <memory>
#include <utility>

namespace Ecs::Bootstrap {

// The project's item table by id over the content's item rows, which the item aliases are made
// from, until the item layer's own installer binds the tables.
class ProjectItemsInstaller final : public Platform::Di::IInstaller {
public:
    explicit ProjectItemsInstaller(std::shared_ptr<const ::Storekeeper::InventoryDatabase> inventory)
        : _inventory(std::move(inventory)) {
        if (!_inventory) throw Platform::Exception("[ProjectItemsInstaller] No item tables given");
    }

    void InstallBindings(Platform::Di::Container& container) override {
        container.Bind<::Storekeeper::ItemsDatabase>().WithArguments(::Storekeeper::ItemsData(_inventory->_items));
    }

private:
    std::shared_ptr<const ::Storekeeper::InventoryDatabase> _inventory;
};

} // namespace Ecs::Bootstrap
