#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "bake/job.h"

namespace beltsim {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

void updateFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::error_code unknown;
  if (fs::file_size(file, unknown) == content.size() && readFile(file) == content) return;

  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // Several bakes may be writing the same file of a shared cache.
  std::random_device random;
  const fs::path draft = file.string() + "." + std::to_string(random()) + std::to_string(random()) + ".part";
  std::ofstream out(draft, std::ios::binary);
  out << content;
  out.close();
  if (!out) {
    fs::remove(draft, unknown);
    throw BakeError(file.string() + ": cannot be written");
  }
  fs::rename(draft, file);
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
