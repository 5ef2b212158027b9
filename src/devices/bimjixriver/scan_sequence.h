#pragma once

#include <string_view>
#include <vector>

namespace beltsim {

// The keys of the three finishers that go with a sequence.
struct Finishers {
  std::string_view alone;       // without a second card
  std::string_view withSecond;  // with one
  std::string_view drained;     // with one that has been pushed often enough
};

// What a sequence of scanned cards amounts to, and the keys of its voices.
struct SequenceClass {
  std::string_view name;  // also the label of the lamps
  std::string_view standbyLoop;
  std::string_view henshin;
  Finishers finishers;
};

// The bases scanned in the first slot of the scanning belt, in order. Only a few orders mean anything; a
// card that fits none of them starts the sequence over, empty.
class ScanSequence {
 public:
  void append(std::string_view base);
  void clear() { henshinArray_.clear(); }
  const SequenceClass& numberReadyScan1() const;

 private:
  std::vector<std::string_view> henshinArray_;
};

}  // namespace beltsim
