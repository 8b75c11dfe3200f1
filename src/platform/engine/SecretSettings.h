#pragma once

// A small settings file that holds a secret (a key, a password): one JSON object whose every field
// is a named string. Every failure throws a DataException naming the file and the field; no
// message quotes the file's text, since a parse error would show part of the secret.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine::SecretSettings {

[[noreturn]] void Fail(std::string_view fileName, const std::string& problem);

// The fields' values in the order named: the object may hold no other field, and each named one
// must be there and be a string.
std::vector<std::string> Parse(std::string_view text, std::string_view fileName,
                               std::initializer_list<std::string_view> fields);
// Parse over a file of at most maxSize bytes, named by its path in the messages.
std::vector<std::string> Load(const std::filesystem::path& file, std::size_t maxSize,
                              std::initializer_list<std::string_view> fields);

} // namespace Platform::Engine::SecretSettings
