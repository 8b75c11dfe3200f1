/*
 * Builds load and save classes from two small bases and two macros, so that a feature adds only
 * its name, its save order and the bodies of Initialize and Save. The load and save of a feature
 * do not know each other: they meet only in the Shared context and in the key of their record
 * type. Stored is the common way for loads to read a record.
 */
#pragma once

// The load and save processors of the plainest feature records: the opened blueprints, buildings
// and building-type filters, and the play time. Each load runs once when the project container
// starts; an absent record gives the feature's starting state.

#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstdint>
#include <optional>

// A forward declaration is enough here, since this header only holds references to the context;
// code that calls it includes the full header.
class SharedContext;

namespace Saves {

// The stored record, or nothing when the key holds none.
template <typename TRecord>
std::optional<TRecord> Stored(Zelk::DataService::IDataService& dataService) {
    // The check keeps an absent record apart from a stored one that happens to hold default
    // values, so the caller picks the starting state. TRecord needs a static Key and a default
    // constructor. An exception from the read is not caught here and reaches the caller.
    if (!dataService.Has(TRecord::Key)) return std::nullopt;
    return dataService.GetBinaryObject(TRecord::Key, TRecord{});
}

// What the feature processors are bound with: the store and the Shared context.
using FeatureLoadInjection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
using FeatureSaveInjection =
    Platform::Di::Interfaces<ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

// What AFeatureLoadProcessor keeps.
struct AFeatureLoadProcessorNeeds {
    // Both are references to objects owned elsewhere, which must outlive the processor.
    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
};

// Leaves Initialize to the derived class. Keeps is a protected base so that derived bodies can use
// _dataService and _shared directly, while outside code cannot.
class AFeatureLoadProcessor : public Platform::Di::IInitializable,
                              protected Platform::Di::Keeps<AFeatureLoadProcessorNeeds> {
public:
    using Keeps::Keeps;
};

// Takes its references through a constructor of its own, because ASaveProcess must be given the
// facade as well.
class AFeatureSaveProcessor : public ASaveProcess {
public:
    AFeatureSaveProcessor(ISaveFacade& facade, Zelk::DataService::IDataService& dataService, SharedContext& shared)
        : ASaveProcess(facade), _dataService(dataService), _shared(shared) {}

protected:
    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
};

// Declares a final load class that inherits the base's constructors; Initialize must then be
// defined in a source file. The text ends without a semicolon, so each use supplies it.
#define VARNHOLT_FEATURE_LOAD(Name)                                                                                    \
    class Name final : public AFeatureLoadProcessor {                                                                  \
    public:                                                                                                            \
        using Injection = FeatureLoadInjection;                                                                        \
        using AFeatureLoadProcessor::AFeatureLoadProcessor;                                                            \
        void Initialize() override;                                                                                    \
    }

// The same for a save class. OrderValue becomes the result of Order(), and Save must be defined in
// a source file.
#define VARNHOLT_FEATURE_SAVE(Name, OrderValue)                                                                        \
    class Name final : public AFeatureSaveProcessor {                                                                  \
    public:                                                                                                            \
        using Injection = FeatureSaveInjection;                                                                        \
        using AFeatureSaveProcessor::AFeatureSaveProcessor;                                                            \
        std::int32_t Order() const override { return OrderValue; }                                                     \
        void Save() override;                                                                                          \
    }

VARNHOLT_FEATURE_LOAD(OpenedBlueprintsLoadProcessor);
VARNHOLT_FEATURE_SAVE(OpenedBlueprintsSaveProcessor, 20);
VARNHOLT_FEATURE_LOAD(OpenedBuildingsLoadProcessor);
VARNHOLT_FEATURE_SAVE(OpenedBuildingsSaveProcessor, 20);
VARNHOLT_FEATURE_LOAD(OpenedFiltersLoadProcessor);
// One below the 20 of the blueprints and buildings, so this save has its own place in an ordering
// by Order(), while those two share a number.
VARNHOLT_FEATURE_SAVE(OpenedFiltersSaveProcessor, 19);
VARNHOLT_FEATURE_LOAD(PlayTimeLoadProcessor);
// The same number as GlobalTimeSaveProcessor returns.
VARNHOLT_FEATURE_SAVE(PlayTimeSaveProcessor, 1000);

#undef VARNHOLT_FEATURE_LOAD
#undef VARNHOLT_FEATURE_SAVE

} // namespace Saves
