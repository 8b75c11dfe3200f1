#pragma once

#include "platform/di/Injection.h"

#include <cstdint>
#include <vector>

namespace Platform {
class IRandom;
}

namespace Ui::Offers {

class AHolderSlotMachinePanelView;
class HolderSlotsController;
class ISlotMachineProcessorView;
struct SlotMachineData;

// What SlotMachineProcessor keeps.
struct SlotMachineProcessorNeeds {
    HolderSlotsController& _controller;
    ISlotMachineProcessorView& _view;
    Platform::IRandom& _random;
};

// Rolls every reel of a slot machine, gives the prizes and starts the reels' animation.
class SlotMachineProcessor : private Platform::Di::Keeps<SlotMachineProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;

    using Keeps::Keeps;
    virtual ~SlotMachineProcessor() = default;

    // Fills the reels, picks one prize per reel (all picks before any prize, so a reel without items
    // throws and gives nothing), starts the spin, gives the prizes in reel order into the data's
    // RewardItemsBuffer and the container, then tells the callback that buffer with Complete. The
    // animation only shows what was given.
    virtual void OpenPanel(AHolderSlotMachinePanelView& view, SlotMachineData& data);
    // Resets the reels and empties the data's cells and prizes before the next roll.
    virtual void Clear(AHolderSlotMachinePanelView& view, SlotMachineData& data);

private:
    // The picked cell of each reel; kept so a roll allocates nothing once warm.
    std::vector<std::int32_t> _indices;
};

} // namespace Ui::Offers
