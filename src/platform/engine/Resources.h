#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

// Raw binary resources that ship with the build, loaded by path ("Localization/keys"). A loaded
// resource is the caller's copy: unloading is dropping it.
class IResources {
public:
    virtual ~IResources() = default;
    // Throws Platform::Exception naming the path when no resource has it.
    virtual std::shared_ptr<const std::vector<std::uint8_t>> Load(std::string_view path) const = 0;
};

// The resources of a folder, one file per path below it. Paths that climb out of the folder or
// are absolute are refused, so a resource name can never reach another file.
class FolderResources final : public IResources {
public:
    explicit FolderResources(std::filesystem::path folder) : _folder(std::move(folder)) {}
    std::shared_ptr<const std::vector<std::uint8_t>> Load(std::string_view path) const override;
    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

// Resources held in memory, for tests and for content built at run time.
class MemoryResources final : public IResources {
public:
    void Add(std::string path, std::vector<std::uint8_t> bytes);
    void Add(std::string path, std::string_view bytes);
    void Remove(std::string_view path);
    std::shared_ptr<const std::vector<std::uint8_t>> Load(std::string_view path) const override;

private:
    std::map<std::string, std::shared_ptr<const std::vector<std::uint8_t>>, std::less<>> _resources;
};

// The message a load of a missing resource fails with.
std::string MissingResourceMessage(std::string_view path);

} // namespace Platform::Engine
