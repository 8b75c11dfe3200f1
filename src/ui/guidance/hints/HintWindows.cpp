/*
 * Fills the hints windows from constant tables: AddControllers runs the Add function of each row
 * that PanelRows returns, and Missing reads the same kind of table to name the rows without one.
 */
#include "ui/guidance/hints/HintWindows.h"

#include "ui/guidance/hints/HintDrawers.h"
#include "ui/guidance/hints/items/ItemHintDrawer.h"
#include "ui/guidance/hints/items/ItemHintPanel.h"
#include "ui/inventory/dropboxes/DropboxHints.h"

namespace Ui::Hints {

std::vector<std::string_view> AHintWindows::Missing(std::span<const HintPanelRow> rows) {
    std::vector<std::string_view> missing;
    for (const HintPanelRow& row : rows)
        if (row.Add == nullptr) missing.push_back(row.Panel);
    return missing;
}

void AHintWindows::AddControllers() {
    for (const HintPanelRow& row : PanelRows())
        if (row.Add != nullptr) row.Add(*this);
}

const std::array<HintPanelRow, HintWindows::RowCount>& HintWindows::Rows() {
    // Built once on the first call and kept, so the spans PanelRows hands out stay valid. A row
    // dropped without lowering RowCount would leave an empty row with no Add, which Missing
    // reports as an empty name.
    static const std::array<HintPanelRow, RowCount> rows{{
        {"CellHintDrawer", &Add<CellHintDrawer>},
        {"DropboxItemInfoHintDrawer", &Add<DropboxItemInfoHintDrawer>},
        {"EquipmentHintDrawer", &Add<EquipmentHintDrawer>},
        {"ItemHintDrawer", &Add<ItemInformationPanel::Drawers::ItemHintDrawer>},
        {"DropboxHintDrawer", &Add<DropboxHintDrawer>},
        {"ItemHintPanel", &Add<ItemInformationPanel::Drawers::ItemHintPanel>},
    }};
    return rows;
}

const std::array<HintPanelRow, HintMapWindows::RowCount>& HintMapWindows::Rows() {
    // The map's table has neither CellHintDrawer nor DropboxHintDrawer.
    static const std::array<HintPanelRow, RowCount> rows{{
        {"DropboxItemInfoHintDrawer", &Add<DropboxItemInfoHintDrawer>},
        {"EquipmentHintDrawer", &Add<EquipmentHintDrawer>},
        {"ItemHintDrawer", &Add<ItemInformationPanel::Drawers::ItemHintDrawer>},
        {"ItemHintPanel", &Add<ItemInformationPanel::Drawers::ItemHintPanel>},
    }};
    return rows;
}

} // namespace Ui::Hints
