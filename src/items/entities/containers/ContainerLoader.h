#pragma once

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "persistence/saves/keys/ContainerSave.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {
class IStorekeeperItemsFactory;
}
namespace Zelk::DataService {
class ILoadReport;
}

namespace Saves {

// Puts a stored container back into a live container entity.
class IContainerLoader {
public:
    virtual ~IContainerLoader() = default;
    virtual void Load(StorekeeperEntity& container, const ContainerSave& save) = 0;
};

// What ContainerLoader keeps.
struct ContainerLoaderNeeds {
    Ecs::Storekeeper::IStorekeeperItemsFactory& _factory;
    Zelk::DataService::ILoadReport& _report;
};

class ContainerLoader final : public IContainerLoader, private Platform::Di::Keeps<ContainerLoaderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IContainerLoader>;

    using Keeps::Keeps;

    // Size and cells first, then each entry into its cell. An entry whose cell lies outside the
    // container or whose item cannot be made is logged, reported and passed over, so the rest still
    // load and the next save keeps them.
    void Load(StorekeeperEntity& container, const ContainerSave& save) override;
};

} // namespace Saves
