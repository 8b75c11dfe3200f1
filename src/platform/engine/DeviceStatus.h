#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Platform::Engine {

enum class ENetworkReachability : std::uint8_t { None, Carrier, LocalNetwork };

class INetworkStatus {
public:
    virtual ~INetworkStatus() = default;
    virtual ENetworkReachability Reachability() const = 0;
    bool IsReachable() const { return Reachability() != ENetworkReachability::None; }
};

// Headless reachability: nothing is probed; the main job and tests say what it is.
class NetworkStatus final : public INetworkStatus {
public:
    explicit NetworkStatus(ENetworkReachability reachability = ENetworkReachability::LocalNetwork)
        : _reachability(reachability) {}

    ENetworkReachability Reachability() const override { return _reachability; }
    void Set(ENetworkReachability reachability) { _reachability = reachability; }

private:
    ENetworkReachability _reachability;
};

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual std::int64_t SystemMemoryMegabytes() const = 0;
    // Free storage for the game's data, in megabytes (2^20 bytes).
    virtual std::int64_t FreeStorageMegabytes() const = 0;
};

// Reads the machine (physical memory, free space of the data folder's device) unless a value was
// set, which then wins: tests set both.
class DeviceInfo final : public IDeviceInfo {
public:
    explicit DeviceInfo(std::filesystem::path dataFolder);

    std::int64_t SystemMemoryMegabytes() const override;
    std::int64_t FreeStorageMegabytes() const override;

    void SetSystemMemoryMegabytes(std::int64_t value) { _memory = value; }
    void SetFreeStorageMegabytes(std::int64_t value) { _freeStorage = value; }

private:
    std::filesystem::path _dataFolder;
    std::optional<std::int64_t> _memory;
    std::optional<std::int64_t> _freeStorage;
};

} // namespace Platform::Engine
