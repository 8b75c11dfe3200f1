#pragma once

#include "platform/anim/AnimationClock.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/AnimationTable.h"
#include "support/engine/HeadlessEngine.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Support::Anim {

// Builds an animation content table in the shipped JSON form and loads it through the reader,
// so tests make their clips the way content does.
class ClipTableBuilder {
public:
    ClipTableBuilder& Clip(std::string name, float length, bool loop = false) {
        _clips.push_back({{"name", std::move(name)}, {"length", length}, {"loop", loop}});
        return *this;
    }
    // On the last clip.
    ClipTableBuilder& Event(float time, std::string function, std::string parameter = {}) {
        auto& events = _clips.back()["events"];
        events.push_back({{"time", time}, {"function", std::move(function)}, {"parameter", std::move(parameter)}});
        return *this;
    }
    ClipTableBuilder& RootMotion(float x, float y, float z) {
        _clips.back()["rootMotion"] = {x, y, z};
        return *this;
    }
    ClipTableBuilder& Mixer(std::string name, std::initializer_list<std::pair<std::string, float>> children,
                            float fade = Platform::Anim::LinearMixerTransition::DefaultFade) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [clip, threshold] : children) list.push_back({{"clip", clip}, {"threshold", threshold}});
        _mixers.push_back({{"name", std::move(name)}, {"fade", fade}, {"children", std::move(list)}});
        return *this;
    }
    ClipTableBuilder& Sequence(std::string name, float duration, std::vector<std::string> tracks,
                               std::initializer_list<std::pair<float, std::string>> markers) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [time, id] : markers) list.push_back({{"time", time}, {"id", id}});
        _sequences.push_back(
            {{"name", std::move(name)}, {"duration", duration}, {"tracks", std::move(tracks)}, {"markers", list}});
        return *this;
    }

    std::string Json() const {
        return nlohmann::json{{"clips", _clips}, {"mixers", _mixers}, {"sequences", _sequences}}.dump();
    }
    std::shared_ptr<const Platform::Anim::AnimationTable> Build() const {
        return std::make_shared<const Platform::Anim::AnimationTable>(
            Platform::Anim::AnimationTable::Load("test.json", Json()));
    }

private:
    nlohmann::json _clips = nlohmann::json::array();
    nlohmann::json _mixers = nlohmann::json::array();
    nlohmann::json _sequences = nlohmann::json::array();
};

// Records the clip events that reach its object as "function(parameter)"; handles the names it is
// given (every name when given none).
class EventLog final : public Platform::Engine::ABehaviour, public Platform::Anim::IAnimationEventReceiver {
public:
    explicit EventLog(std::set<std::string, std::less<>> handled = {}) : _handled(std::move(handled)) {}

    bool OnAnimationEvent(std::string_view function, std::string_view parameter) override {
        if (!_handled.empty() && !_handled.contains(function)) return false;
        Fired.push_back(std::string(function) + "(" + std::string(parameter) + ")");
        if (OnEvent) OnEvent(function);
        return true;
    }

    std::vector<std::string> Fired;
    std::function<void(std::string_view)> OnEvent;

private:
    std::set<std::string, std::less<>> _handled;
};

// Labels of the callbacks that ran, in order.
struct CallbackLog {
    std::vector<std::string> Calls;

    std::function<void()> Note(std::string label) {
        return [this, label = std::move(label)] { Calls.push_back(label); };
    }
};

// The headless engine with an animation clock in its frame loop, and objects carrying players.
struct AnimWorld {
    explicit AnimWorld(double frameStep = 0.1) : engine(frameStep), clock(engine.loop) {}

    Platform::Engine::SceneObject& Object(std::string name = "Model") {
        return engine.host.CreateObject(std::move(name));
    }
    Platform::Anim::AnimationPlayer& Player(std::vector<Platform::Anim::AnimationClipPtr> clips = {},
                                            bool playAutomatically = true, std::string name = "Model") {
        return Object(std::move(name))
            .AddBehaviour<Platform::Anim::AnimationPlayer>(clock, std::move(clips), playAutomatically);
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Anim::AnimationClock clock;
};

// Steps a player by exactly dt seconds, count times, as the clock would.
inline void Step(Platform::Anim::AnimationPlayer& player, float dt, int count = 1) {
    for (int i = 0; i < count; ++i) player.Evaluate(dt);
}

// The weights of a layer's states, in creation order.
inline std::vector<float> Weights(const Platform::Anim::AnimationLayer& layer) {
    std::vector<float> weights;
    for (std::size_t i = 0; i < layer.StateCount(); ++i) weights.push_back(layer.State(i).Weight());
    return weights;
}

// The times of a layer's states, in creation order.
inline std::vector<float> Times(const Platform::Anim::AnimationLayer& layer) {
    std::vector<float> times;
    for (std::size_t i = 0; i < layer.StateCount(); ++i) times.push_back(layer.State(i).Time());
    return times;
}

} // namespace Support::Anim
