/*
 * Runs the registered save processes one after another and tells the caller whether the pass went
 * through without a skip. Register keeps the list sorted by Order(), so Save only has to walk it,
 * and the disk writer runs after the processes with lower orders. The list holds plain pointers
 * and owns nothing, so a process must outlive its registration.
 */
#include "persistence/saves/SaveFacade.h"

#include "persistence/saves/OnGameSavedSignal.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeText.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Preferences.h"
#include "services/logging/D.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace Saves {

namespace {

std::string NameOf(const ISaveProcess& process) {
    // The class name is the process's text form in messages.
    const std::string name = Platform::TypeText(typeid(process));
    // Only the part after the last "::" is kept: "A::B::Name" gives "Name".
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

bool SaveFacade::Save() {
    bool skipped = false;
    // By index: a process that (wrongly) registers another mid-pass must not invalidate the walk.
    for (std::size_t i = 0; i < _processes.size(); ++i) {
        ISaveProcess* process = _processes[i];
        try {
            process->Save();
        } catch (...) {
            // Rethrowing ends the pass, so later processes, the disk writer included, do not run
            // and no signal fires.
            D::Error("[SaveFacade] Save pass stopped by", NameOf(*process));
            throw;
        }
        // A skip does not stop the walk; it only turns the result to false.
        skipped = skipped || process->SkippedLastSave();
    }
    if (skipped) return false;
    if (_preferences.GetInt(HasLoadedKey) != 0) _bus.Fire<OnGameSavedSignal>();
    return true;
}

void SaveFacade::Register(ISaveProcess& process) {
    if (std::find(_processes.begin(), _processes.end(), &process) != _processes.end()) {
        throw Platform::Exception("SaveFacade already contains that process! " + NameOf(process));
    }
    _processes.push_back(&process);
    // The stable sort keeps registration order among equal orders.
    std::stable_sort(_processes.begin(), _processes.end(),
                     [](const ISaveProcess* a, const ISaveProcess* b) { return a->Order() < b->Order(); });
}

void SaveFacade::Unregister(ISaveProcess& process) {
    auto found = std::find(_processes.begin(), _processes.end(), &process);
    if (found == _processes.end()) {
        throw Platform::Exception("SaveFacade does not contains that process! " + NameOf(process));
    }
    _processes.erase(found);
}

} // namespace Saves
