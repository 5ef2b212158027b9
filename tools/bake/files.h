#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace beltsim {

// Throws BakeError, with the system's reason, when the file cannot be read.
std::string readFile(const std::filesystem::path& file);

// The same, but says through `why` what stopped it, and then gives nothing.
std::string readFile(const std::filesystem::path& file, std::error_code& why);

// Writes a file as it goes. Throws BakeError, with the system's reason, when it cannot.
void writeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Replaces a file in one step, so that nobody ever reads half of it. A file that already holds these
// bytes keeps its date. Throws as writeFile does.
void updateFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

// Throws BakeError, with the system's reason, when no file can be made in the folder; or, while the folder is
// not there yet, in the nearest one above it that is, where it would be made. It leaves nothing behind.
void refuseUnwritableFolder(const std::filesystem::path& folder);

// The files with an extension (".svg") anywhere under a folder, sorted. A missing folder has none.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder,
                                              std::string_view extension);

// The name that a file gives its asset: its path within the folder, without the extension.
std::string assetName(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace beltsim
