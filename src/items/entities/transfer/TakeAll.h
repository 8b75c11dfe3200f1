#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "items/entities/transfer/ItemTransferProcessor.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ITakeAllContainer.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

#include <span>
#include <vector>

namespace Ecs::Storekeeper {

// What TakeAllEntityContainer keeps.
struct TakeAllEntityContainerNeeds {
    StorekeeperContext& _storekeeper;
    Ui::InventoryUi::ITemporaryMessagePanel& _messages;
    IItemTransferProcessor& _transfer;
};

// Moves everything from one side of an open exchange to the other. The sides are the TossSelf and
// TossOther flags on the containers; TossSelfMode says which way a container may take part.
class TakeAllEntityContainer final : public Zelk::Storekeeper::ITakeAllContainer,
                                     private Platform::Di::Keeps<TakeAllEntityContainerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::ITakeAllContainer>;

    explicit TakeAllEntityContainer(const TakeAllEntityContainerNeeds& needs);

    // With no destination left the refusal message shows and nothing moves.
    void TakeFrom(Zelk::Storekeeper::ETossSide side) override;

private:
    Platform::Ecs::Group<StorekeeperEntity>& _self;
    Platform::Ecs::Group<StorekeeperEntity>& _selfUnblocked;
    Platform::Ecs::Group<StorekeeperEntity>& _other;
    Platform::Ecs::Group<StorekeeperEntity>& _otherUnblocked;
    std::vector<StorekeeperEntity*> _destinations;
    std::vector<StorekeeperEntity*> _sources;
};

class ITakeAllController {
public:
    virtual ~ITakeAllController() = default;
    // Marks the owner's containers of those kinds as the player's side and other as the other side.
    virtual void SetContainers(InstanceId owner, std::span<const EContainerType> types,
                               Zelk::Storekeeper::ContainerId other) = 0;
    virtual void Clear() = 0;
    // True when the other container holds nothing afterwards.
    [[nodiscard]] virtual bool Take(Zelk::Storekeeper::ETossSide side) = 0;
};

// What TakeAllController keeps.
struct TakeAllControllerNeeds {
    Zelk::Storekeeper::ITakeAllContainer& _takeAll;
    StorekeeperContext& _storekeeper;
};

// Marks, takes and clears, in that order; the flags stay set in between.
class TakeAllController final : public ITakeAllController, private Platform::Di::Keeps<TakeAllControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITakeAllController>;

    using Keeps::Keeps;

    void SetContainers(InstanceId owner, std::span<const EContainerType> types,
                       Zelk::Storekeeper::ContainerId other) override;
    void Clear() override;
    [[nodiscard]] bool Take(Zelk::Storekeeper::ETossSide side) override;

private:
    std::vector<Zelk::Storekeeper::ContainerId> _self;
    Zelk::Storekeeper::ContainerId _other = Zelk::Storekeeper::ContainerId::None();
};

} // namespace Ecs::Storekeeper
