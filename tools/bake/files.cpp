#include "bake/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "bake/job.h"

namespace beltsim {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void refuseWrite(const fs::path& file, const std::error_code& why) {
  throw BakeError(file.string() + ": cannot be written: " + why.message());
}

std::error_code lastError() { return {errno, std::generic_category()}; }

// Writes the whole file, and says why it could not. A full disk may say so only when the file is closed.
std::error_code write(const fs::path& file, std::span<const std::uint8_t> bytes) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return lastError();
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const std::error_code why =
          written < 0 ? lastError() : std::make_error_code(std::errc::no_space_on_device);
      ::close(descriptor);
      return why;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return ::close(descriptor) == 0 ? std::error_code() : lastError();
}

}  // namespace

std::string readFile(const fs::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

void writeFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
  if (const std::error_code why = write(file, bytes)) refuseWrite(file, why);
}

void updateFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::error_code unknown;
  if (fs::file_size(file, unknown) == content.size() && readFile(file) == content) return;

  std::error_code why;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), why);
  if (why) refuseWrite(file, why);
  // Several bakes may be writing the same file of a shared cache.
  std::random_device random;
  const fs::path draft = file.string() + "." + std::to_string(random()) + std::to_string(random()) + ".part";
  why = write(draft, bytes);
  if (!why) fs::rename(draft, file, why);
  if (why) {
    fs::remove(draft, unknown);
    refuseWrite(file, why);
  }
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

std::string assetName(const fs::path& file, const fs::path& folder) {
  return file.lexically_relative(folder).replace_extension().generic_string();
}

}  // namespace beltsim
