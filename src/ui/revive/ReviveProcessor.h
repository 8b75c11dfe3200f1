#pragma once

#include "platform/di/Injection.h"
#include "ui/revive/IReviveProcessor.h"

#include <cstdint>
#include <vector>

namespace Ecs::Analytics {
class IPlayerDeathAnalytics;
}
namespace Trade {
class IProduct;
class IStorage;
enum class EPurchaseResult : std::int32_t;
} // namespace Trade
namespace TradeImplementation {
class IProductPurchaser;
}

namespace Ui::Revive {

class IAdsReviveProcessor;
class IFreeRevive;
class IOnReviveSuccessful;

// What ReviveProcessor keeps.
struct ReviveProcessorNeeds {
    TradeImplementation::IProductPurchaser& _purchaser;
    std::vector<IOnReviveSuccessful*> _listeners;
    IAdsReviveProcessor& _ads;
    IFreeRevive& _freeRevive;
    Ecs::Analytics::IPlayerDeathAnalytics& _analytics;
    Trade::IStorage& _storage;
};

// Grants one revive at a time and carries it out once. A press while its purchase is under way,
// or while a granted revive waits to be carried out, buys nothing more: the purchase answers the
// first press, and a waiting grant is reported again, since carrying out is one revive however
// often it was paid for.
class ReviveProcessor final : public IReviveProcessor, private Platform::Di::Keeps<ReviveProcessorNeeds> {
public:
    static constexpr const char* NotGrantedMessage = "Call TryRevive first, and that should be done successful!";
    static constexpr const char* NotImplementedMessage = "The method or operation is not implemented.";

    using Injection = Platform::Di::Interfaces<IReviveProcessor>;
    using Keeps::Keeps;

    void TryRevive() override;
    void ReviveForFree() override;
    Ecs::Death::ERevive GetAvailable() override;
    void TryRevive(Ecs::Death::ERevive type, const Dead::GiveUpPunishment& punishment,
                   Death::ReviveResultDelegate reviveResult) override;
    void DoRevive() override;

    // A revive is granted and waits to be carried out.
    bool IsRevived() const { return _isRevived; }
    // A purchase for a revive has not answered yet.
    bool IsPurchasing() const { return _isPurchasing; }

private:
    void Grant(const Trade::IProduct* product);
    void OnPurchased(const Trade::IProduct& product, Trade::EPurchaseResult result,
                     const Death::ReviveResultDelegate& reviveResult);

    bool _isRevived = false;
    bool _isPurchasing = false;
    // The product bought for the grant; the project's product table owns it for the whole run.
    const Trade::IProduct* _product = nullptr;
};

} // namespace Ui::Revive
