/*
 * Reads and writes whole files through POSIX descriptors, and turns the system's errors into
 * BakeError with the path in it. The two writers share one helper that returns its error instead
 * of throwing, which lets updateFile remove its draft before it refuses. updateFile does not open
 * the target itself for writing: it fills a draft and renames it into place.
 */
#include "bake/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <random>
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
    // Zero bytes written leaves no errno to report, and going round again might never end, so it
    // counts as a full disk.
    if (written <= 0) {
      // The reason is taken before close, which may overwrite errno.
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
  std::error_code why;
  std::string text = readFile(file, why);
  if (why) throw BakeError(file.string() + ": cannot be read: " + why.message());
  return text;
}

std::string readFile(const fs::path& file, std::error_code& why) {
  why.clear();
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    why = lastError();
    return {};
  }
  std::string text;
  struct stat facts {};
  // The size is only a hint that saves reallocations: reading goes on to the end of the file
  // whatever it says.
  if (::fstat(descriptor, &facts) == 0 && facts.st_size > 0) {
    text.reserve(static_cast<std::size_t>(facts.st_size));
  }
  // A folder opens, and says what it is only when it is read.
  std::array<char, 1 << 16> buffer{};
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) why = lastError();
    if (got <= 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(got));
  }
  ::close(descriptor);
  if (why) return {};
  return text;
}

void writeFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
  if (const std::error_code why = write(file, bytes)) refuseWrite(file, why);
}

void updateFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::error_code unknown;
  // A file of another size is not read at all. When the size cannot be had, file_size returns the
  // largest uintmax_t, which matches no content, so a missing file goes on to be written.
  if (fs::file_size(file, unknown) == content.size() && readFile(file, unknown) == content && !unknown) {
    return;
  }

  std::error_code why;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), why);
  if (why) refuseWrite(file, why);
  // Several bakes may be writing the same file of a shared cache.
  std::random_device random;
  // The draft lies in the same folder as the file, since a rename cannot cross file systems.
  const fs::path draft = file.string() + "." + std::to_string(random()) + std::to_string(random()) + ".part";
  why = write(draft, bytes);
  if (!why) fs::rename(draft, file, why);
  if (why) {
    fs::remove(draft, unknown);
    refuseWrite(file, why);
  }
}

void refuseUnwritableFolder(const fs::path& folder) {
  fs::path place = folder;
  std::error_code why;
  // Climbs to the nearest path that exists: for a/b/c with only a there, it tries a/b and then a.
  // A bare name has no parent, so its place is the current folder.
  while (!fs::exists(place, why) && !why && place.has_relative_path()) {
    place = place.has_parent_path() ? place.parent_path() : fs::path(".");
  }
  if (why) refuseWrite(place, why);
  // Only a file made there tells for certain: a look at the permissions passes root, and misses a read-only
  // mount and a disk that has no room for one more file.
  std::string probe = (place / "probe.XXXXXX.part").string();
  // mkostemps puts the real name into probe, which unlink then needs; the length tells it how much
  // of the end to leave alone.
  const int descriptor = ::mkostemps(probe.data(), std::string_view(".part").size(), O_CLOEXEC);
  if (descriptor < 0) refuseWrite(place, lastError());
  ::close(descriptor);
  ::unlink(probe.c_str());
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting keeps the order of the jobs the same from run
  // to run.
  std::ranges::sort(files);
  return files;
}

std::string assetName(const fs::path& file, const fs::path& folder) {
  return file.lexically_relative(folder).replace_extension().generic_string();
}

}  // namespace beltsim
