/*
 * Provokes failures of the file helpers and compares the whole message, path and system reason
 * included, then checks that neither a failed write nor a mere trial of a folder leaves anything
 * behind.
 */
#include "bake/files.h"

#include <gmock/gmock.h>

#include <functional>

#include "bake/job.h"
#include "bake/scratch_folder.h"

namespace beltsim {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Root may read and write where others may not, so the failures are those that nobody is spared.
TEST(BakeFiles, AReadOrAWriteThatFailsSaysWhereAndWhy) {
  const ScratchFolder folder;
  folder.write("plain", "a file, not a folder");
  const std::vector<std::uint8_t> bytes = {'w', 'e', 'b', 'p'};
  // "plain" is a file, so no path can lead through it, whoever asks.
  const fs::path underAFile = folder.path() / "plain" / "lid.webp";
  // 250 letters and ".webp" make 255 bytes, the usual limit for a name on Linux. The name itself
  // just fits, but a draft whose name is any longer does not.
  const fs::path longName = folder.path() / (std::string(250, 'n') + ".webp");

  struct Case {
    std::string_view what;
    std::function<void()> write;
    std::string message;
  };
  // The third case asks for plain/art, yet the message names plain, the part of the path that is
  // there and stands in the way.
  std::vector<Case> cases = {
      {"a read of a folder", [&] { readFile(folder.path()); },
       folder.path().string() + ": cannot be read: Is a directory"},
      {"a read of what is not there", [&] { readFile(folder.path() / "missing.svg"); },
       (folder.path() / "missing.svg").string() + ": cannot be read: No such file or directory"},
      {"a folder under a file", [&] { refuseUnwritableFolder(underAFile.parent_path() / "art"); },
       underAFile.parent_path().string() + ": cannot be written: Not a directory"},
      {"under a file", [&] { updateFile(underAFile, bytes); },
       underAFile.string() + ": cannot be written: Not a directory"},
      {"a name too long for a draft", [&] { updateFile(longName, bytes); },
       longName.string() + ": cannot be written: File name too long"},
  };
  // On Linux every write to this device fails as if the disk were full. Where it is missing, the
  // case is left out.
  if (fs::is_character_file("/dev/full")) {
    cases.push_back({"a full disk", [&] { writeFile("/dev/full", bytes); },
                     "/dev/full: cannot be written: No space left on device"});
  }
  for (const Case& tried : cases) {
    EXPECT_THAT(tried.write, ThrowsMessage<BakeError>(HasSubstr(tried.message))) << tried.what;
  }
  // The one entry left is "plain".
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1) << "no draft is left behind";
}

// A folder that is not there yet is tried where it would be made, and trying it makes nothing.
TEST(BakeFiles, AFolderIsTriedWhereItWouldBeMadeAndNothingIsLeft) {
  const ScratchFolder folder;
  // None of the three folders exists, so the trial has to fall back on the scratch folder above
  // them.
  refuseUnwritableFolder(folder.path() / "library/art/belt");
  refuseUnwritableFolder(folder.path());
  // A default iterator stands for the end, so being equal to it means that the folder is empty.
  EXPECT_EQ(fs::directory_iterator(folder.path()), fs::directory_iterator());
}

}  // namespace
}  // namespace beltsim
