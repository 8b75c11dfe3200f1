#pragma once

#include "platform/engine/Input.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventSystem.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Imra::SimpleUi {

// The primary button and the pointer of one frame.
struct Snapshot {
    // The button went down this frame.
    bool Down = false;
    // It went up this frame.
    bool Up = false;
    // It is held.
    bool Pressed = false;
    Platform::Vector2 Position;

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// A source of pointer state the input module can read instead of the device. Touches pass through;
// while it is not recording, the primary button and the pointer position come from the stored
// snapshot. It never reports navigation, so keyboard or controller navigation, submit and cancel
// never fire through it. Recording and playback keep their fields but have no code yet.
class FakeInput final : public Platform::Ui::BaseInput {
public:
    static constexpr std::size_t RecordsCapacity = 1010;

    // A recording kept as one stored object.
    struct ListOfSnapshots {
        std::vector<Snapshot> List;
    };

    explicit FakeInput(const Behaviours::IInput& device) : BaseInput(device) { _records.reserve(RecordsCapacity); }

    bool GetMouseButtonDown(int button) const override;
    bool GetMouseButtonUp(int button) const override;
    bool GetMouseButton(int button) const override;
    Platform::Vector2 MousePosition() const override;
    float GetAxisRaw(std::string_view axis) const override;
    bool GetButtonDown(std::string_view button) const override;

    // Scene settings.
    bool IsRecording() const { return _isRecording; }
    void IsRecording(bool value) { _isRecording = value; }
    const Snapshot& CurrentSnapshot() const { return _currentSnapshot; }
    void CurrentSnapshot(const Snapshot& snapshot) { _currentSnapshot = snapshot; }
    const std::vector<Snapshot>& Records() const { return _records; }

private:
    // Whether a question about this button is answered from the snapshot.
    bool FromSnapshot(int button) const { return button == 0 && !_isRecording; }

    Snapshot _currentSnapshot;
    // Playback's place and switch, kept for when it comes.
    [[maybe_unused]] std::int32_t _play = 0;
    bool _isRecording = true;
    [[maybe_unused]] bool _isPlaying = false;
    std::vector<Snapshot> _records;
};

} // namespace Imra::SimpleUi
