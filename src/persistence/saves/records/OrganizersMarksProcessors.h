#pragma once

// The load and save of the HUD organizer's new-item marks, record "NewItemsMarks". Both run in
// every location's container; the marks themselves live on the project's Shared context.

#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstdint>

namespace Shared {
class SharedContextProvider;
}
namespace Zelk::DataService {
class IDataService;
}
class SharedContext;

namespace Saves {

// What OrganizersMarksLoadProcessor keeps.
struct OrganizersMarksLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
};

// Puts the stored marks on the Shared context, only while it has none: the first location of a run.
// Later locations keep the marks of this run, also those cleared since the start.
class OrganizersMarksLoadProcessor final : public Platform::Di::IInitializable,
                                           private Platform::Di::Keeps<OrganizersMarksLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    OrganizersMarksLoadProcessor(const OrganizersMarksLoadProcessorNeeds& needs,
                                 ::Shared::SharedContextProvider& shared);

    // Nothing stored reads as no marks. A record that cannot be read is logged, kept once under its
    // key with ".bak" and read as no marks, so the scene still starts and the next save does not
    // silently replace it.
    void Initialize() override;

private:
    SharedContext& _shared;
};

// What OrganizersMarksSaveProcessor keeps.
struct OrganizersMarksSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
};

// Writes all seven stored types, each marked when the Shared marks hold it.
class OrganizersMarksSaveProcessor final : public ASaveProcess,
                                           private Platform::Di::Keeps<OrganizersMarksSaveProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 50000;

    using Injection = Platform::Di::Interfaces<ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    OrganizersMarksSaveProcessor(const OrganizersMarksSaveProcessorNeeds& needs, ISaveFacade& facade,
                                 ::Shared::SharedContextProvider& shared);

    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;

private:
    SharedContext& _shared;
};

} // namespace Saves
