#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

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

// What the engine tells of the device beyond its memory; there is no graphics device headless.
struct SystemInfo {
    std::string DeviceModel = "Headless";
    std::string OperatingSystem = "Linux";
    std::int32_t ProcessorCount = 1;
    std::int32_t ProcessorFrequency = 0; // MHz
    std::string ProcessorType = "Headless";
    std::string GraphicsDeviceName = "Null Device";
    std::string GraphicsDeviceVendor;
    std::int32_t GraphicsDeviceId = 0;
    std::int32_t GraphicsShaderLevel = 0;
    std::int32_t GraphicsMemorySize = 0; // MB
    std::int32_t MaxTextureSize = 0;
};

class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual std::int64_t SystemMemoryMegabytes() const = 0;
    // Free storage for the game's data, in megabytes (2^20 bytes).
    virtual std::int64_t FreeStorageMegabytes() const = 0;
    virtual const SystemInfo& System() const = 0;
};

// Reads the machine (physical memory, free space of the data folder's device) unless a value was
// set, which then wins: tests set both. The system description has headless values until set.
class DeviceInfo final : public IDeviceInfo {
public:
    explicit DeviceInfo(std::filesystem::path dataFolder);

    std::int64_t SystemMemoryMegabytes() const override;
    std::int64_t FreeStorageMegabytes() const override;
    const SystemInfo& System() const override { return _system; }

    void SetSystem(SystemInfo system) { _system = std::move(system); }
    void SetSystemMemoryMegabytes(std::int64_t value) { _memory = value; }
    void SetFreeStorageMegabytes(std::int64_t value) { _freeStorage = value; }

private:
    std::filesystem::path _dataFolder;
    std::optional<std::int64_t> _memory;
    std::optional<std::int64_t> _freeStorage;
    SystemInfo _system;
};

} // namespace Platform::Engine
