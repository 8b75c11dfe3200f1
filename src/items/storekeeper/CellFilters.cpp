/*
 * Combines several cell filters into one verdict: the first that blocks ends the loop, and with no
 * filters nothing is blocked.
 */
#include "items/storekeeper/CellFilters.h"

#include <algorithm>

namespace Zelk::Storekeeper {

bool CellFiltersPut::IsBlocked(const ICell& departure, const ICell& destination) const {
    for (const ICellFilterPut* filter : _filters) {
        if (filter->IsBlocked(departure, destination)) return true;
    }
    return false;
}

// Matches by address; a filter registered twice is still asked after one removal.
void CellFiltersSelect::Unregister(ICellFilterSelect& filter) {
    auto found = std::find(_filters.begin(), _filters.end(), &filter);
    if (found != _filters.end()) _filters.erase(found);
}

bool CellFiltersSelect::IsBlocked(const ICell& cell) const {
    for (const ICellFilterSelect* filter : _filters) {
        if (filter->IsBlocked(cell)) return true;
    }
    return false;
}

} // namespace Zelk::Storekeeper
