/*
 * Runs one roll from start to finish: the view builds the cells, a random index is drawn for each
 * reel, the spin starts, and the prizes are handed over at once, without waiting for the
 * animation.
 */
#include "economy/offers/spinner/SlotMachineProcessor.h"

#include "economy/offers/spinner/HolderSlotsController.h"
#include "economy/offers/spinner/ISlotMachineProcessorView.h"
#include "economy/offers/spinner/SlotMachineData.h"

#include <cstddef>

namespace Ui::Offers {

void SlotMachineProcessor::OpenPanel(AHolderSlotMachinePanelView& view, SlotMachineData& data) {
    _view.OpenPanel(view, data);
    _indices.clear();
    for (const std::vector<Trade::LootBoxItem>& reel : data.Items)
        _indices.push_back(HolderSlotsController::GetRandomItem(reel, _random));
    _view.StartSpinning(view, data, _indices);
    for (std::size_t reel = 0; reel < data.Items.size(); ++reel) {
        const Trade::LootBoxItem& prize = data.Items[reel][static_cast<std::size_t>(_indices[reel])];
        _controller.AddItem(data.ContainerId, prize);
        // The buffer is appended to, so Clear has to empty it between rolls, or the callback is
        // told the earlier prizes again.
        data.RewardItemsBuffer.push_back(prize);
    }
    // A copy: the callback may set the data's callback anew while it runs.
    if (const SpinResult callback = data.Callback) callback(data.RewardItemsBuffer, ESpinResult::Complete);
}

void SlotMachineProcessor::Clear(AHolderSlotMachinePanelView& view, SlotMachineData& data) { _view.Clear(view, data); }

} // namespace Ui::Offers
