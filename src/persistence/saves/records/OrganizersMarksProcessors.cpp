/*
 * Turns the stored list of entries into a set of marked buttons on the Shared context, and that
 * set back into a list. The load goes through ReadMarks, which answers an unreadable record with
 * an unmarked one, so Initialize needs no error path of its own.
 */
#include "persistence/saves/records/OrganizersMarksProcessors.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/RecordBackup.h"
#include "persistence/saves/records/OrganizerMarksSave.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string>

namespace Saves {

namespace {

// Only a DataException is handled; other exceptions pass to the caller. The backup is made here
// because a later Save writes to the same key.
OrganizerMarksSave ReadMarks(Zelk::DataService::IDataService& dataService) {
    try {
        return dataService.GetObject<OrganizerMarksSave>(OrganizerMarksSave::Key, OrganizerMarksSave{});
    } catch (const Platform::DataException& error) {
        D::Error("[OrganizersMarksLoadProcessor]",
                 std::string("Can't read the record [") + OrganizerMarksSave::Key + "]: " + error.what());
        KeepTextBackup(dataService, OrganizerMarksSave::Key);
        return OrganizerMarksSave{};
    }
}

} // namespace

OrganizersMarksLoadProcessor::OrganizersMarksLoadProcessor(const OrganizersMarksLoadProcessorNeeds& needs,
                                                           ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

void OrganizersMarksLoadProcessor::Initialize() {
    // Returns before the store is touched, so the marks in memory win over the stored ones.
    if (_shared.hasHudMarks()) return;
    const OrganizerMarksSave save = ReadMarks(_dataService);
    // The component keeps a copy of the set, so the set is filled before it is added.
    Ecs::Shared::HudOrganizerButtonSet marks;
    // A marked entry of a type outside TypesList also enters the set, but Save does not write it
    // back.
    for (const OrganizerMarksEntry& entry : save.Entries) {
        if (entry.IsMarked) marks.Add(entry.Type);
    }
    _shared.SetHudMarks(marks);
}

OrganizersMarksSaveProcessor::OrganizersMarksSaveProcessor(const OrganizersMarksSaveProcessorNeeds& needs,
                                                           ISaveFacade& facade, ::Shared::SharedContextProvider& shared)
    : ASaveProcess(facade), Keeps<OrganizersMarksSaveProcessorNeeds>(needs), _shared(shared.Context()) {}

void OrganizersMarksSaveProcessor::Save() {
    // Starts from the constructor's seven unmarked entries, so the written list does not depend on
    // what was loaded. With only Shop in the set, seven entries are stored and Shop's alone is
    // marked.
    OrganizerMarksSave save;
    const bool hasMarks = _shared.hasHudMarks();
    // hasMarks is tested first, so the marks are not read when the context has none; every entry
    // is then written unmarked.
    for (OrganizerMarksEntry& entry : save.Entries)
        entry.IsMarked = hasMarks && _shared.hudMarks().HashSet.Contains(entry.Type);
    _dataService.SetObject(OrganizerMarksSave::Key, save);
}

} // namespace Saves
