// A long walk of random taps over every screen: cards picked, pushed, taken out and handed to weapons, units,
// add-ons and weapons put on and taken off, pieces on and off, belts switched. Before each tap on a control
// that a hint speaks of, the walk lets the toy fall quiet, reads the hint, taps, and checks that what is then
// heard is what the hint said: the meaning of each hint is the toy's rule for that control, written out here.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <span>

#include "replay/reach.h"
#include "runtime/clip_path.h"
#include "scenarios/player.h"

namespace beltsim {
namespace {

// What was started, in order: keys, with " xN" on the loops.
using Plays = std::vector<std::string>;

Plays playsIn(const Heard& heard) {
  Plays plays;
  std::ranges::copy_if(heard, std::back_inserter(plays), [](const std::string& event) {
    return event != "stop" && !event.starts_with("log ");
  });
  return plays;
}

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

bool isLoop(const std::string& play) { return play.find(" x") != std::string::npos; }

bool has(const Plays& plays, std::string_view key) { return std::ranges::find(plays, key) != plays.end(); }

bool hasAny(const Plays& plays, std::span<const std::string_view> keys) {
  return std::ranges::any_of(keys, [&](std::string_view key) { return has(plays, key); });
}

bool startsWith(const Plays& plays, std::initializer_list<std::string_view> keys) {
  return !plays.empty() && std::ranges::find(keys, plays.front()) != keys.end();
}

bool hasKeyStarting(const Plays& plays, std::string_view prefix) {
  return std::ranges::any_of(plays, [&](const std::string& play) { return play.starts_with(prefix); });
}

// The main belt. Every transformation opens with one of these, the belt's or, alone, the line unit's.
constexpr std::string_view kPreambles[] = {
    "tregrounriverGagalapenberkSound",      "tregroDriverHenshin10ActiveSound",
    "tregroDriverHenshinActiveSound",       "bomikuUnitGGTrokeiryaiSound",
    "bomikuUnitNumber10TrokeiryaiSound",    "bomikuUnitTrokeiryaiSound",
    "bomikuUnitTroultdilGGTrokeiryaiSound", "bomikuUnitTroultdilNumber10TrokeiryaiSound",
    "bomikuUnitTroultdilTrokeiryaiSound"};
// The chime that arms the finish, and the one that starts it.
constexpr std::string_view kChime = "tregroDriverActiveSound";

bool transforms(const Plays& plays) { return hasAny(plays, kPreambles); }
bool isSilent(const Plays& plays) { return plays.empty(); }
// The chime, then the finish's own lines.
bool finishes(const Plays& plays) {
  return !transforms(plays) && startsWith(plays, {kChime}) && plays.size() > 1 && !isLoop(plays[1]);
}
bool chimesAlone(const Plays& plays) { return plays == Plays{std::string(kChime)}; }
// The chime, then the unit's finish-ready loop, if it has one.
bool arms(const Plays& plays) {
  return startsWith(plays, {kChime}) && std::all_of(plays.begin() + 1, plays.end(), isLoop);
}

// A hint's claim about a tap, checked against what the tap was heard to start.
using Claim = std::function<bool(const Plays&)>;

struct Rule {
  std::string_view meaning;
  Claim holds;
};

// By the hint that the toy shows.
using Rules = std::map<std::string, Rule, std::less<>>;

// Main belt: the pull hint's label and its words.
const Rules kHandleRules = {
    {"active transform", {"PULL TO TRANSFORM", transforms}},
    {"active finish", {"PULL TO FINISH", finishes}},
    {"active open", {"PULL TO OPEN: nothing more", isSilent}},
    {"active swordCard", {"the sword unit has no card: the finish is a chime alone", chimesAlone}},
    {"close arm", {"CLOSE TO ARM", arms}},
    {"close shut", {"CLOSE THE BELT: nothing more", isSilent}},
};

// Past-hero belt, its handles.
const Rules kPastHeroRules = {
    {"transform",
     {"PULL TO TRANSFORM",
      [](const Plays& plays) {
        return startsWith(plays, {"vostrelriverCloseSound"}) && !has(plays, "vostrelriverFinishSound");
      }}},
    {"finish", {"PULL TO FINISH", [](const Plays& plays) { return has(plays, "vostrelriverFinishSound"); }}},
    {"open", {"PULL TO OPEN: nothing more", isSilent}},
    {"close",
     {"CLOSE TO ARM",
      [](const Plays& plays) { return startsWith(plays, {"vostrelriverGorgeousAttackRideSound"}); }}},
};

// Card-base belt, its ACTION button. Only a hint that asks for the transformation may be followed by one.
bool cardBaseFires(const Plays& plays) { return has(plays, "geskedamrusherGeskedamBreakSound"); }
bool cardBaseAttacks(const Plays& plays) { return has(plays, "geskedamrusherAttackSound"); }
bool cardBaseTransforms(const Plays& plays) {
  return !plays.empty() && !cardBaseFires(plays) && !cardBaseAttacks(plays);
}
const Rules kActionRules = {
    {"transform", {"ACTION TO TRANSFORM", cardBaseTransforms}},
    {"fire", {"ACTION TO FINISH", cardBaseFires}},
    {"arm", {"HIT FINISH TO ARM: ACTION attacks", cardBaseAttacks}},
};
const Rule kNoCardBaseTransformation = {"no transformation asked for",
                                        [](const Plays& plays) { return !cardBaseTransforms(plays); }};
const Rules kFinishButtonRules = {
    {"arm",
     {"HIT FINISH TO ARM",
      [](const Plays& plays) { return startsWith(plays, {"geskedamrusherScrapSound"}); }}},
};

// Scanning belt, its lever.
bool scanningBeltFires(const Plays& plays) {
  constexpr std::string_view kFinishers[] = {
      "bimjixriverBimjixBreakingSound",       "bimjixriverBloodRainFinishSound",
      "bimjixriverBloodSacrificeFinishSound", "bimjixriverBimjixPunishmentSound",
      "bimjixriverBloodExecutionSound",       "bimjixriverOverCatastropheSound"};
  return hasAny(plays, kFinishers);
}
bool scanningBeltArms(const Plays& plays) {
  return startsWith(plays, {"bimjixriverLeverFastSound", "bimjixriverLeverScan2Sound"});
}
const Rule kLiftToArm = {"LIFT TO ARM", scanningBeltArms};
const Rule kLeverIdle = {"the card is not in yet: the lever does nothing", isSilent};
const Rules kLeverRules = {
    {"transform",
     {"TRANSFORM", [](const Plays& plays) { return hasKeyStarting(plays, "bimjixriverHenshin"); }}},
    {"fire", {"PULL TO FINISH", scanningBeltFires}},
    {"pickSecond", kLiftToArm},
    {"scanSecond", kLiftToArm},
    {"drain", kLiftToArm},
    {"pick", kLeverIdle},
    {"scan", kLeverIdle},
    {"push", kLeverIdle},
};

// The riser add-on, its three controls.
bool riserTransforms(const Plays& plays) {
  return startsWith(plays, {"stojelriserInsertSound"}) && plays.size() > 1;
}
bool riserAttacksFinally(const Plays& plays) {
  constexpr std::string_view kEnds[] = {"stojelriserVostrelFinalAttackRideEndSound",
                                        "stojelriserVostrelFinalAttackRideEndOtherSound"};
  return hasAny(plays, kEnds);
}
const Rules kDockRules = {
    {"dock", {"DOCK: the final transformation", riserTransforms}},
};
const Rules kRotateRules = {
    {"spin", {"SPIN: the final attack", riserAttacksFinally}},
};
const Rules kAttackRules = {
    {"arm",
     {"ARM",
      [](const Plays& plays) {
        return startsWith(plays,
                          {"stojelriserVostrelFinalAttackRideSound", "stojelriserFinalAttackRideSound"});
      }}},
};

// The touch panel's OK.
bool beeps(const Plays& plays) { return startsWith(plays, {"wusral21TouchSound"}); }
const Rules kOkRules = {
    {"complete",
     {"the order is complete: OK transforms",
      [](const Plays& plays) { return has(plays, "wusral21HenshinSound"); }}},
    {"astray", {"the order went astray: OK only beeps", beeps}},
    {"order", {"the order is not complete: OK only beeps", beeps}},
    {"chosen",
     {"OK fires the chosen emblem's final",
      [](const Plays& plays) { return startsWith(plays, {"wusral21StojelrideSound"}) && plays.size() > 1; }}},
    {"choose",
     {"no emblem chosen: OK calls alone",
      [](const Plays& plays) { return plays == Plays{"wusral21StojelrideSound"}; }}},
};

// The sword weapon: its trigger slashes a finisher exactly while its status shows it armed.
bool swordSlashes(const Plays& plays) {
  constexpr std::string_view kSlashes[] = {"extregropasloukXSlashSound", "extregropasloukTiltwomSlashSound"};
  return hasAny(plays, kSlashes);
}
const Rules kSwordRules = {
    {"ready", {"the sword is armed: the trigger finishes", swordSlashes}},
};
const Rule kSwordAtEase = {"the sword is not armed: no finisher",
                           [](const Plays& plays) { return !swordSlashes(plays); }};

// A control that a hint speaks of, by the end of its path; where its hint is; what each hint means for it,
// and what any other hint does.
struct Checked {
  std::string_view name;
  std::string_view control;
  std::string_view hint;
  const Rules* rules;
  const Rule* otherwise = nullptr;
};

const Checked kChecked[] = {
    {"handle", "activeLeftHiddenButton", "areaDriver.pullHint", &kHandleRules},
    {"handle", "activeRightHiddenButton", "areaDriver.pullHint", &kHandleRules},
    {"past-hero handle", "areaZaiskbrirriver.activeLeftButton", "areaZaiskbrirriver.hint", &kPastHeroRules},
    {"past-hero handle", "areaZaiskbrirriver.activeRightButton", "areaZaiskbrirriver.hint", &kPastHeroRules},
    {"past-hero handle", "buttonLeftOver", "areaZaiskbrirriver.hint", &kPastHeroRules},
    {"past-hero handle", "buttonRightOver", "areaZaiskbrirriver.hint", &kPastHeroRules},
    {"ACTION", "changemodeRB.activeButton", "areaGesDriver.hint", &kActionRules, &kNoCardBaseTransformation},
    {"FINISH", "changemodeRB.finishButton", "areaGesDriver.hint", &kFinishButtonRules},
    {"lever", "areaBimjixriver.areaLever", "areaBimjixriver.hint", &kLeverRules},
    {"riser toggle", "areaRiser.activeButton", "areaRiser.hint", &kDockRules},
    {"riser rotor", "areaRiser.areaRotate", "areaRiser.hint", &kRotateRules},
    {"riser attack", "areaRiser.buttonAttack", "areaRiser.hint", &kAttackRules},
    {"OK", "okButtonOver", "prompt", &kOkRules},
    {"sword trigger", "extregropasloukWP.activeButtonOver", "extregropasloukWP.status", &kSwordRules,
     &kSwordAtEase},
};

const Checked* checkedAt(std::string_view path) {
  for (const Checked& checked : kChecked) {
    const std::string_view control = checked.control;
    if (path.ends_with(control) &&
        (path.size() == control.size() || path[path.size() - control.size() - 1] == '.')) {
      return &checked;
    }
  }
  return nullptr;
}

// The controls that hints speak of come up more often. Those that undo what has been built up come up less:
// a walk that took them at every chance would never get far. Each game keeps to its belt for a while.
double weightOf(std::string_view path) {
  if (checkedAt(path) != nullptr) return 6;
  if (path.starts_with("beltButton")) return .15;
  if (path.starts_with("noticeButton") || path.ends_with("removeButton") || path.ends_with("Out")) return .4;
  return 1;
}

// One game, from the screen of one belt.
class HintWalker : public Player {
 public:
  HintWalker(std::uint64_t seed, std::string_view belt) : random_(seed) { choose("beltButton", belt); }

  // A wait, or a tap on a control that a finger can reach now.
  void step() {
    if (below(4) == 0) {
      constexpr std::array kLongest = {1, 60, 400, 1500, 6000};
      const int span = below(kLongest[below(kLongest.size())]);
      wait(span);
      remember("wait " + std::to_string(span));
      return;
    }
    const std::string path = pickControl();
    if (path.empty()) return;
    ++taps_;
    remember("tap " + path);
    if (const Checked* checked = checkedAt(path)) return check(*checked, path);
    tap(path);
  }

  int taps() const { return taps_; }
  // The controls and hints that were put to the test, as "CONTROL: HINT".
  const std::set<std::string>& checked() const { return checked_; }

 private:
  int below(std::size_t bound) { return static_cast<int>(random_() % bound); }

  // The steps that led up to a fault.
  void remember(std::string step) {
    constexpr std::size_t kRemembered = 40;
    if (recent_.size() == kRemembered) recent_.erase(recent_.begin());
    recent_.push_back(std::move(step));
  }

  std::string pickControl() {
    std::vector<std::string> paths;
    std::vector<double> weights;
    for (const Clip* control : reachableControls(replay().stage().top())) {
      std::string path = pathOf(*control);
      weights.push_back(weightOf(path));
      paths.push_back(std::move(path));
    }
    if (paths.empty()) return {};
    std::discrete_distribution<std::size_t> choice(weights.begin(), weights.end());
    return paths[choice(random_)];
  }

  std::string labelOf(std::string_view path) {
    const std::string answer = replay().answer("label " + std::string(path));
    return answer.starts_with("ok ") ? answer.substr(3, answer.size() - 4) : "";
  }

  // The toy falls quiet first, so that all that follows the tap comes from the tap.
  void check(const Checked& checked, const std::string& path) {
    listen();
    if (!canReach(path)) return;
    std::string hint = labelOf(checked.hint);
    if (checked.rules == &kHandleRules && hint != "none") {
      // A closing hint with no words of its own says CLOSE TO ARM.
      const std::string words = labelOf(std::string(checked.hint) + ".words");
      hint += " " + (words.empty() && hint == "close" ? "arm" : words);
    }
    const Plays plays = playsIn(tapAndListen(path));
    const auto found = checked.rules->find(hint);
    const Rule* rule = found != checked.rules->end() ? &found->second : checked.otherwise;
    if (rule == nullptr) return;
    const std::string kind = std::string(checked.name) + ": " + hint;
    checked_.insert(kind);
    EXPECT_TRUE(rule->holds(plays)) << "at tap " << taps_ << ", the hint said " << rule->meaning << " ("
                                    << kind << "), and the tap started " << testing::PrintToString(plays)
                                    << "\nafter:\n"
                                    << joinedLines(recent_);
  }

  std::mt19937_64 random_;
  std::vector<std::string> recent_;
  int taps_ = 0;
  std::set<std::string> checked_;
};

TEST(HintWalk, EveryHintSaysWhatItsControlThenDoes) {
  constexpr std::string_view kBelts[] = {"menuItemTregroun", "menuItemBimjix", "menuItemGeskedamrusher",
                                         "menuItemVostrelriver", "menuItemTregroundaybreak"};
  constexpr int kGames = 10;
  constexpr int kSteps = 2500;
  std::set<std::string> checked;
  for (int seed = 1; seed <= kGames && !testing::Test::HasFailure(); ++seed) {
    HintWalker walker(seed, kBelts[seed % std::size(kBelts)]);
    for (int done = 0; done < kSteps && !testing::Test::HasFailure(); ++done) walker.step();
    checked.insert(walker.checked().begin(), walker.checked().end());
  }
  // A walk that no longer came by these would leave their hints untested.
  if (testing::Test::HasFailure()) return;
  for (const std::string_view kind : {"handle: active transform",
                                      "handle: active finish",
                                      "handle: active open",
                                      "handle: active swordCard",
                                      "handle: close arm",
                                      "handle: close shut",
                                      "past-hero handle: transform",
                                      "past-hero handle: finish",
                                      "past-hero handle: open",
                                      "past-hero handle: close",
                                      "ACTION: transform",
                                      "ACTION: fire",
                                      "ACTION: arm",
                                      "ACTION: pick",
                                      "FINISH: arm",
                                      "lever: transform",
                                      "lever: fire",
                                      "lever: pickSecond",
                                      "lever: push",
                                      "riser toggle: dock",
                                      "riser rotor: spin",
                                      "riser attack: arm",
                                      "OK: astray",
                                      "OK: chosen",
                                      "OK: choose",
                                      "sword trigger: ready",
                                      "sword trigger: unactive"}) {
    EXPECT_TRUE(checked.contains(std::string(kind))) << kind << " was never put to the test";
  }
}

}  // namespace
}  // namespace beltsim
