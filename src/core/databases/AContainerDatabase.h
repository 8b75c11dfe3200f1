#pragma once

#include "platform/di/Kernel.h"
#include "services/databases/ADatabase.h"

#include <string>
#include <utility>

namespace Databases {

// A configuration database that a container builds: bound under IDisposable too, so the container
// that owns it empties it when it ends (a scene's when its location unloads, the project's when
// the game ends), as it does every other service it disposes.
template <class TKey, class TValue>
class AContainerDatabase : public ADatabase<TKey, TValue>, public Platform::Di::IDisposable {
public:
    void Dispose() override { ADatabase<TKey, TValue>::Dispose(); }

protected:
    explicit AContainerDatabase(std::string fullName) : ADatabase<TKey, TValue>(std::move(fullName)) {}
};

} // namespace Databases
