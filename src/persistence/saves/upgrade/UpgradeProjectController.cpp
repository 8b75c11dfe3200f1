/*
 * Works through the injected upgrade processors when the version provider reports an update. The
 * constructor fixes their order once, and Initialize hands each the same previous and current
 * versions, so a processor decides for itself whether its upgrade applies.
 */
#include "persistence/saves/upgrade/UpgradeProjectController.h"
#include "platform/core/Exception.h"

#include "platform/core/TypeText.h"
#include "services/logging/D.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

namespace Ecs::Upgrade {

namespace {

// The processor's class as the log line names it.
std::string ClassName(const IUpgradeVersionProcessor& processor) { return Platform::TypeText(typeid(processor)); }

} // namespace

UpgradeProjectController::UpgradeProjectController(const UpgradeProjectControllerNeeds& needs) : Keeps(needs) {
    std::stable_sort(
        _upgrade.begin(), _upgrade.end(),
        [](const IUpgradeVersionProcessor* a, const IUpgradeVersionProcessor* b) { return a->Order() < b->Order(); });
}

void UpgradeProjectController::Initialize() {
    if (!_version.IsUpdate()) return;
    for (IUpgradeVersionProcessor* processor : _upgrade) {
        // The try sits inside the loop, so a failure ends only that processor's work; nothing here
        // rolls back what it had already written.
        try {
            processor->Upgrade(_version.Previous(), _version.Current());
        } catch (const Platform::Exception& error) {
            D::Error("[UpgradeProjectController] Upgrade", ClassName(*processor), "failed:", error.what());
        }
    }
}

} // namespace Ecs::Upgrade
