/*
 * Queues load plans per pair of operation and key, and hands them out when the base class asks for
 * a plan. The Script functions add to the back of a queue, Plan takes from the front, and each
 * call to Plan is also logged for Requests to read.
 */
#pragma once

#include "platform/engine/AssetSystem.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Support::Engine {

// The headless asset system with scripted operations: each script entry serves one request of
// that kind and key, in order; unscripted requests take the default frames and succeed.
class FakeAssetSystem final : public Platform::Engine::AssetSystem {
public:
    using AssetSystem::AssetSystem;

    void Script(Platform::Engine::EAssetOperation operation, std::string key, Platform::Engine::LoadPlan plan) {
        _scripts[{operation, std::move(key)}].push_back(std::move(plan));
    }
    void ScriptFailure(Platform::Engine::EAssetOperation operation, std::string key, std::string error,
                       int frames = 1) {
        Platform::Engine::LoadPlan plan;
        plan.frames = frames;
        plan.fail = true;
        plan.error = std::move(error);
        Script(operation, std::move(key), std::move(plan));
    }
    void ScriptDelay(Platform::Engine::EAssetOperation operation, std::string key, int frames) {
        Platform::Engine::LoadPlan plan;
        plan.frames = frames;
        Script(operation, std::move(key), std::move(plan));
    }

    const std::vector<std::pair<Platform::Engine::EAssetOperation, std::string>>& Requests() const { return _requests; }

protected:
    // The request is logged before the lookup, so unscripted ones show up in Requests too. A
    // used-up queue stays in the map as an empty deque, hence the check before front(). With one
    // failure scripted for a key, the first request fails and the second gets the base class's
    // plan.
    Platform::Engine::LoadPlan Plan(Platform::Engine::EAssetOperation operation, std::string_view key) override {
        _requests.emplace_back(operation, std::string(key));
        auto it = _scripts.find({operation, std::string(key)});
        if (it == _scripts.end() || it->second.empty()) return AssetSystem::Plan(operation, key);
        Platform::Engine::LoadPlan plan = std::move(it->second.front());
        it->second.pop_front();
        return plan;
    }

private:
    std::map<std::pair<Platform::Engine::EAssetOperation, std::string>, std::deque<Platform::Engine::LoadPlan>>
        _scripts;
    std::vector<std::pair<Platform::Engine::EAssetOperation, std::string>> _requests;
};

} // namespace Support::Engine
