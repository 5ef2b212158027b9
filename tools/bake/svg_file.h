#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bake/art/picture_maker.h"

namespace beltsim {

// An SVG file that is known to be well-formed, with what it says about the pictures in it.
class SvgFile {
 public:
  // Throws BakeError, naming the file and the line.
  explicit SvgFile(const std::filesystem::path& file);

  const Shot& whole() const { return whole_; }
  // One for each element of the class "picture".
  const std::vector<Shot>& layers() const { return layers_; }

  // What stands between <svg> and </svg>.
  std::string content() const;
  // The whole document, with `shared` put in before its own content.
  std::string textWith(std::string_view shared) const;

 private:
  std::string text_;
  std::size_t contentStart_ = 0;
  Shot whole_;
  std::vector<Shot> layers_;
};

}  // namespace beltsim
