#pragma once

// What the slot-machine processor asks of the reels' animation: fill the reels with their cells,
// spin them to the picked cells, and reset them before the next roll.

#include <cstdint>
#include <vector>

namespace Ui::Offers {

class AHolderSlotMachinePanelView;
struct SlotMachineData;

class ISlotMachineProcessorView {
public:
    virtual ~ISlotMachineProcessorView() = default;

    virtual void OpenPanel(AHolderSlotMachinePanelView& view, SlotMachineData& data) = 0;
    // indices holds one picked cell per reel of the data's Items, in reel order.
    virtual void StartSpinning(AHolderSlotMachinePanelView& view, SlotMachineData& data,
                               const std::vector<std::int32_t>& indices) = 0;
    virtual void Clear(AHolderSlotMachinePanelView& view, SlotMachineData& data) = 0;
};

} // namespace Ui::Offers
