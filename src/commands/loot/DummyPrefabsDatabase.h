#pragma once

#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "startup/pools/PrefabRecord.h"

#include <deque>

namespace Ecs::Loot {

// Template records a scene adds to its template list. Each install binds a copy of its own (a new
// record per entry), so what one container is handed never changes under another.
class DummyPrefabsDatabase final : public Platform::Di::IInstaller {
public:
    PrefabRecordArray Prefabs;

    DummyPrefabsDatabase() = default;
    explicit DummyPrefabsDatabase(PrefabRecordArray prefabs) : Prefabs(std::move(prefabs)) {}

    void InstallBindings(Platform::Di::Container& container) override {
        PrefabRecordArray& copy = _copies.emplace_back();
        copy.reserve(Prefabs.size());
        for (const PrefabRecord& record : Prefabs) copy.push_back(PrefabRecord{record.Name, record.Reference});
        container.BindInstance(copy);
    }

private:
    // A deque keeps every copy in place while later installs add theirs.
    std::deque<PrefabRecordArray> _copies;
};

} // namespace Ecs::Loot
