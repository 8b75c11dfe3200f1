#pragma once

#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/engine/AssetReference.h"

#include <string>
#include <utility>
#include <vector>

namespace Ecs {

// The engine's reference to an object template, as the template records name it.
using AssetReference = Platform::Engine::AssetReference;

// One object template known by a short name.
struct PrefabRecord {
    std::string Name;
    AssetReference Reference;
};

// What a template list binds: its records, one array per list.
using PrefabRecordArray = std::vector<PrefabRecord>;

// A settings asset holding template records; installing it binds its array, which the template
// provider then receives among every array the container holds.
class APrefabRecordList : public Platform::Di::IInstaller {
public:
    PrefabRecordArray Records;

    void InstallBindings(Platform::Di::Container& container) override { container.BindInstance(Records); }

protected:
    APrefabRecordList() = default;
    explicit APrefabRecordList(PrefabRecordArray records) : Records(std::move(records)) {}
};

class PrefabRecordList final : public APrefabRecordList {
public:
    PrefabRecordList() = default;
    explicit PrefabRecordList(PrefabRecordArray records) : APrefabRecordList(std::move(records)) {}
};

} // namespace Ecs
