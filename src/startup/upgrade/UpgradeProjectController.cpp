/*
 * Runs the upgrade processors when the version provider reports an update, handing each the same
 * previous and current version. They are sorted by Order at construction, and one that fails with
 * a standard exception is logged without stopping those after it.
 */
#include "startup/upgrade/UpgradeProjectController.h"

#include "services/logging/D.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace Ecs::Upgrade {

namespace {

// The processor's class as the log line names it.
std::string ClassName(const IUpgradeVersionProcessor& processor) {
    const char* mangled = typeid(processor).name();
    int status = 0;
    // The demangled name is allocated with malloc, so free releases it; on failure the raw name is
    // used.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

} // namespace

UpgradeProjectController::UpgradeProjectController(const IUpdateVersionProvider& version,
                                                   std::vector<IUpgradeVersionProcessor*> upgrade)
    : _version(version), _upgrade(std::move(upgrade)) {
    // Stable, so processors of equal Order keep the sequence they were passed in: orders 2, 1, 2
    // run as second, first, third.
    std::stable_sort(
        _upgrade.begin(), _upgrade.end(),
        [](const IUpgradeVersionProcessor* a, const IUpgradeVersionProcessor* b) { return a->Order() < b->Order(); });
}

void UpgradeProjectController::Initialize() {
    if (!_version.IsUpdate()) return;
    for (IUpgradeVersionProcessor* processor : _upgrade) {
        try {
            processor->Upgrade(_version.Previous(), _version.Current());
        } catch (const std::exception& error) {
            D::Error("[UpgradeProjectController] Upgrade", ClassName(*processor), "failed:", error.what());
        }
    }
}

} // namespace Ecs::Upgrade
