/*
 * Plays a store in memory: purchases are answered from per-SKU scripts, and answers wait in an
 * outbox until Poll hands them over. A success creates a payment record at once, while a pending
 * purchase waits in its own list until a later Poll decides it. Records start unfinished; Finish
 * moves them on, and that state drives what Owns, Unfinished and Owned report. Connect empties the
 * outbox but keeps records, scripts and pending purchases, so a new client over the same store
 * finds them again.
 */
#include "platform/billing/FakeBillingStore.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <utility>

namespace Platform::Billing {

FakeBillingStore::FakeBillingStore(const Engine::ITime& time, FakeBillingSettings settings)
    : _time(time), _settings(std::move(settings)) {
    // Owns counts a subscription as active only while its expiry is later than now, so a length of
    // zero would make it expired in the second it was paid.
    if (_settings.SubscriptionSeconds <= 0) throw Exception("[FakeBillingStore] Subscriptions need a positive length");
    CheckOutcome(_settings.DefaultOutcome);
    // Going through Script gives these entries the same check as later ones and puts them at the
    // front of each queue.
    for (const auto& [sku, outcomes] : _settings.Scripts) {
        for (const ScriptedOutcome& outcome : outcomes) Script(sku, outcome);
    }
}

void FakeBillingStore::CheckOutcome(const ScriptedOutcome& outcome) {
    if (outcome.DecideAfterFrames < 1) {
        throw Exception("[FakeBillingStore] A pending purchase is decided one frame later at the soonest");
    }
}

void FakeBillingStore::Script(const std::string& sku, ScriptedOutcome outcome) {
    CheckOutcome(outcome);
    _scripts[sku].push_back(std::move(outcome));
}

// Uses up one script entry per call. The default is returned without being used up, so it answers
// every purchase after the script runs out.
ScriptedOutcome FakeBillingStore::TakeOutcome(const std::string& sku) {
    const auto it = _scripts.find(sku);
    if (it == _scripts.end() || it->second.empty()) return _settings.DefaultOutcome;
    ScriptedOutcome outcome = std::move(it->second.front());
    it->second.pop_front();
    return outcome;
}

// An unfinished payment blocks its SKU whatever the type, even a subscription past its expiry.
// Once finished, a consumable no longer blocks, a non-consumable blocks for good, and a
// subscription expiring at 1000 blocks at 999 but not at 1000.
bool FakeBillingStore::Owns(const std::string& sku) const {
    const std::int64_t now = _time.UtcNowSeconds();
    return std::any_of(_records.begin(), _records.end(), [&](const Record& record) {
        if (record.Paid.Sku != sku) return false;
        if (record.State == EState::Unfinished) return true;
        if (record.Type == EProductType::NonConsumable) return true;
        return record.Type == EProductType::Subscription && record.ExpiresUtcSeconds > now;
    });
}

// The returned reference points into _records and may dangle after the next payment, so callers
// copy it at once. The first payment gets the id "fake-1" and the token "token-1"; numbers are not
// reused.
const Transaction& FakeBillingStore::Pay(const BillingProduct& product) {
    const std::uint64_t number = _nextTransaction++;
    Record record;
    record.Paid = Transaction{"fake-" + std::to_string(number), product.Sku, _time.UtcNowSeconds(),
                              "token-" + std::to_string(number)};
    record.Type = product.Type;
    if (product.Type == EProductType::Subscription) {
        record.ExpiresUtcSeconds = record.Paid.UtcSeconds + _settings.SubscriptionSeconds;
    }
    _records.push_back(std::move(record));
    return _records.back().Paid;
}

// Leaves the transaction empty. Code that sends a success fills it in through _outbox.back()
// before anything else is queued.
void FakeBillingStore::Send(std::uint64_t request, EPurchaseStatus status, const std::string& sku, std::string reason) {
    StoreMessage message;
    message.Request = request;
    message.Answer.Status = status;
    message.Answer.Sku = sku;
    message.Answer.Reason = std::move(reason);
    _outbox.push_back(std::move(message));
}

// The record's state is not looked at, so a transaction that was already finished is sent again
// too. No new payment is made.
void FakeBillingStore::SendAgain(const std::string& transactionId) {
    const auto it = std::find_if(_records.begin(), _records.end(),
                                 [&](const Record& record) { return record.Paid.Id == transactionId; });
    if (it == _records.end()) throw Exception("[FakeBillingStore] No transaction \"" + transactionId + "\"");
    Send(0, EPurchaseStatus::Success, it->Paid.Sku);
    _outbox.back().Answer.Transaction = it->Paid;
}

std::vector<Transaction> FakeBillingStore::Connect() {
    _calls.emplace_back("Connect");
    // A success dropped here is not lost, because its payment was recorded in Purchase and comes
    // back in the returned list. Pending purchases are still decided by later polls.
    _outbox.clear();
    return Unfinished();
}

std::vector<Transaction> FakeBillingStore::Unfinished() const {
    std::vector<Transaction> unfinished;
    for (const Record& record : _records) {
        if (record.State == EState::Unfinished) unfinished.push_back(record.Paid);
    }
    return unfinished;
}

void FakeBillingStore::Purchase(std::uint64_t request, const BillingProduct& product) {
    _calls.push_back("Purchase " + product.Sku);
    // Tested before TakeOutcome so that a purchase blocked by ownership does not use up a script
    // entry.
    if (Owns(product.Sku)) return Send(request, EPurchaseStatus::AlreadyOwned, product.Sku);
    ScriptedOutcome outcome = TakeOutcome(product.Sku);
    switch (outcome.Kind) {
    case EScriptedOutcome::Success:
        Send(request, EPurchaseStatus::Success, product.Sku);
        // The payment exists from this moment, so Unfinished lists it even before Poll delivers
        // the answer.
        _outbox.back().Answer.Transaction = Pay(product);
        return;
    case EScriptedOutcome::PendingApproved:
    case EScriptedOutcome::PendingDeclined:
        Send(request, EPurchaseStatus::Pending, product.Sku);
        _pending.push_back(Pending{product, outcome, outcome.DecideAfterFrames, false});
        return;
    case EScriptedOutcome::Cancelled:
        return Send(request, EPurchaseStatus::Cancelled, product.Sku);
    case EScriptedOutcome::Failed:
        return Send(request, EPurchaseStatus::Failed, product.Sku, outcome.Reason);
    // Only the answer is scripted: no record is made, so the next purchase of the SKU goes on to
    // the next outcome.
    case EScriptedOutcome::AlreadyOwned:
        return Send(request, EPurchaseStatus::AlreadyOwned, product.Sku);
    }
}

Result<> FakeBillingStore::Finish(const std::string& transactionId, EProductType type) {
    const bool consume = type == EProductType::Consumable;
    // Recorded before the checks, so failed calls show up as well. The verb follows the type
    // passed in, not the type of the record.
    _calls.push_back((consume ? "Consume " : "Acknowledge ") + transactionId);
    const auto it = std::find_if(_records.begin(), _records.end(),
                                 [&](const Record& record) { return record.Paid.Id == transactionId; });
    if (it == _records.end()) return Fail("the store has no transaction \"" + transactionId + "\"");
    if (it->State != EState::Unfinished) return Fail("the transaction \"" + transactionId + "\" is already finished");
    if (it->Type != type) return Fail("the transaction \"" + transactionId + "\" is of another product type");
    it->State = consume ? EState::Consumed : EState::Acknowledged;
    return {};
}

Ownership FakeBillingStore::Owned() {
    _calls.emplace_back("Owned");
    Ownership owned;
    for (const Record& record : _records) {
        // Finish marks consumables as Consumed, so they never get past this test. Expiry is not
        // compared, and a subscription bought again after expiring is listed once per payment.
        if (record.State != EState::Acknowledged) continue;
        if (record.Type == EProductType::NonConsumable) owned.NonConsumables.push_back(record.Paid.Sku);
        if (record.Type == EProductType::Subscription) {
            owned.Subscriptions.push_back(SubscriptionState{record.Paid.Sku, record.ExpiresUtcSeconds});
        }
    }
    return owned;
}

void FakeBillingStore::Poll(std::vector<StoreMessage>& messages) {
    // Decisions first: one counts its frames from the poll that carried its pending answer.
    for (auto it = _pending.begin(); it != _pending.end();) {
        // Until the pending answer has gone out, the short circuit keeps the count untouched. With
        // DecideAfterFrames 2, the first poll delivers the pending answer, the second lowers the
        // count to 1 and the third reaches 0 and decides.
        if (!it->Announced || --it->FramesLeft > 0) {
            ++it;
            continue;
        }
        if (it->Outcome.Kind == EScriptedOutcome::PendingApproved) {
            Send(0, EPurchaseStatus::Success, it->Product.Sku);
            // Paying here rather than in Purchase makes the payment time, and a subscription's
            // expiry, run from the approval.
            _outbox.back().Answer.Transaction = Pay(it->Product);
        } else {
            Send(0, EPurchaseStatus::Failed, it->Product.Sku, it->Outcome.Reason);
        }
        it = _pending.erase(it);
    }
    // Appends without clearing what the caller already holds. Decisions made above leave in this
    // same poll.
    for (StoreMessage& message : _outbox) messages.push_back(std::move(message));
    _outbox.clear();
    // Has to come after the decision loop; set earlier, the poll that carries the pending answer
    // would already count as a frame.
    for (Pending& pending : _pending) pending.Announced = true;
}

} // namespace Platform::Billing
