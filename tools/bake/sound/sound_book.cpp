/*
 * Builds a book of sounds from the tables and gives one finished recipe for each key. The
 * constructor reads materials, then styles, then sounds, since later sorts look up earlier ones by
 * name. Sound rows become either rules for exact keys or patterns with a star. recipes() then
 * matches each key with its rule and fills in the name, the spoken line and the theme. Recipes
 * point to voices, styles and effects held in the book's shelves, so the book must outlive them.
 */
#include "bake/sound/sound_book.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "bake/sound/pronunciation.h"

namespace beltsim::studio {
namespace {

// In a key it stands for a name, and in a spoken line for the way that name is said.
constexpr char kStar = '*';

// Whether a kind of sound has a spoken line.
enum class Need { kNever, kMaybe, kAlways };

struct KindRule {
  std::string_view name;
  SoundKind kind;
  Need line;
};
constexpr KindRule kKinds[] = {{"mechanism", SoundKind::kMechanism, Need::kNever},
                               {"call", SoundKind::kCall, Need::kAlways},
                               {"chat", SoundKind::kChat, Need::kAlways},
                               {"cheer", SoundKind::kCheer, Need::kMaybe},
                               {"fanfare", SoundKind::kFanfare, Need::kMaybe},
                               {"finish", SoundKind::kFinish, Need::kAlways},
                               {"loop", SoundKind::kLoop, Need::kNever}};

// The cast matters: isupper is undefined for a negative char, which any letter outside ASCII may
// be.
bool isCapital(char letter) { return std::isupper(static_cast<unsigned char>(letter)) != 0; }

std::string lowerCase(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

// "fisvlirkBlank" gives "fisvlirk" and "blank"; a run of capitals stays one piece.
std::vector<std::string> piecesOf(const std::string& name) {
  std::string spaced;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Cuts only where a capital follows something else, so "beltABOld" gives "belt" and "abold".
    // The capitals mark the cuts and are therefore lowered afterwards.
    if (i > 0 && isCapital(name[i]) && !isCapital(name[i - 1])) spaced += ' ';
    spaced += name[i];
  }
  return splitCopies(lowerCase(spaced), " ");
}

std::string withName(const std::string& line, const std::string& name) {
  std::string named;
  // Writes into a new string, so a star within the name itself is not replaced again.
  for (const char letter : line) named += letter == kStar ? name : std::string(1, letter);
  return named;
}

}  // namespace

// Takes for granted that each SoundKind has a row in kKinds; a new kind needs one before its name
// is asked for.
std::string_view kindName(SoundKind kind) { return std::ranges::find(kKinds, kind, &KindRule::kind)->name; }

SoundBook::SoundBook(std::span<const SoundTable> tables) {
  std::vector<std::vector<Row>> sheets;
  for (const SoundTable& table : tables) sheets.push_back(Row::parse(table.file, table.text));

  // A table may name what another one defines, so each sort is read from all tables before its users.
  for (std::vector<Row>& rows : sheets) {
    // Rows that were read are dropped, and the rest keep their order, which the `use` rows depend
    // on.
    std::erase_if(rows, [this](const Row& row) { return readMaterial(row); });
  }
  for (std::vector<Row>& rows : sheets) {
    std::erase_if(rows, [this](const Row& row) {
      if (row.word(0) != "style") return false;
      styles_.add(row, row.word(1), Style(row, instruments_, drums_, effects_));
      row.refuseUnreadOptions();
      return true;
    });
  }
  for (const std::vector<Row>& rows : sheets) readSounds(rows);
}

// Returns whether the row was a material and is done with. Other rows are left untouched for the
// later passes.
bool SoundBook::readMaterial(const Row& row) {
  const std::string& sort = row.word(0);
  if (sort == "voice") {
    voices_.add(row, row.word(1), Voice(row));
  } else if (sort == "instrument") {
    instruments_.add(row, row.word(1), Instrument(row));
  } else if (sort == "drum") {
    drums_.add(row, row.word(1), static_cast<int>(row.toNumber(row.word(2), 27, 87)));
  } else if (sort == "effect") {
    effects_.add(row, row.word(1), Effect(row));
  } else if (sort == "read") {
    // spokenName looks up single pieces in lower case, so a reading is found only if its name is
    // written that way.
    readings_.add(row, row.word(1), row.spoken());
  } else {
    return false;
  }
  row.refuseUnreadOptions();
  return true;
}

void SoundBook::readSounds(const std::vector<Row>& rows) {
  // Starts empty for each table, so a `use` row does not reach into the next one.
  Defaults defaults;
  for (const Row& row : rows) {
    if (row.word(0) == "use") {
      // Holds for the rows below it. What the row leaves out keeps its former value, so naming a
      // new style does not lose the voice.
      defaults = {row.text("voice", defaults.voice), row.text("style", defaults.style)};
      // Looked up only for the check, so a wrong name is refused here and not at some later row
      // that uses it.
      if (!defaults.voice.empty()) voices_.get(row, defaults.voice);
      if (!defaults.style.empty()) styles_.get(row, defaults.style);
    } else {
      addKeys(row, readRecipe(row, defaults));
    }
    // Comes after readRecipe, which asks only for options that the kind can use. A `voice` on a
    // row without a spoken line is thus refused as unknown.
    row.refuseUnreadOptions();
  }
}

Recipe SoundBook::readRecipe(const Row& row, const Defaults& defaults) const {
  const KindRule& kind = entryNamed(kKinds, row.word(1), row, "kind");
  // A quotation of nothing but blanks and bars counts as no line.
  const bool speaks = !splitCopies(row.spoken(), " |").empty();
  // Picks the one need that the row would break: kNever if it speaks, kAlways if it does not.
  // kMaybe equals neither, so it passes both ways.
  if (kind.line == (speaks ? Need::kNever : Need::kAlways)) {
    row.refuse(row.word(0) + (speaks ? " cannot have a spoken line" : " needs a spoken line"));
  }
  Recipe recipe{.place = row.place(),
                .kind = kind.kind,
                .line = speaks ? row.spoken() : "",
                .tune = checkedSteps(row, row.text("tune"), "123456789"),
                .heat = static_cast<int>(row.number("heat", 1, 1, 3)),
                .shift = row.number("shift", 0, -24, 24),
                .level = row.number("level", 0, -24, 24),
                .source = row.content()};
  if (speaks) {
    recipe.voice = &voices_.get(row, row.text("voice", defaults.voice));
    // The text of everything the recipe uses is added to its source, so a change to a voice, style
    // or effect shows in each sound that has it.
    recipe.source += recipe.voice->source;
  }
  if (kind.kind != SoundKind::kMechanism && kind.kind != SoundKind::kChat) {
    recipe.style = &styles_.get(row, row.text("style", defaults.style));
    recipe.source += recipe.style->source;
  }
  for (std::size_t i = 2; i < row.words().size(); ++i) {
    const std::string& cue = row.word(i);
    const std::size_t mark = cue.find('@');
    const Effect& effect = effects_.get(row, cue.substr(0, mark));
    recipe.cues.push_back(
        {&effect, mark == std::string::npos ? 0 : row.toNumber(cue.substr(mark + 1), 0, 5)});
    recipe.source += effect.source();
  }
  return recipe;
}

// A key with a star is a pattern for the registry's keys, or, when names are listed under it, stands
// for one key to each name.
void SoundBook::addKeys(const Row& row, const Recipe& recipe) {
  const std::string& key = row.word(0);
  const std::size_t star = key.find(kStar);
  if (row.children().empty()) {
    // Patterns are added as well, though ruleFor does not look them up here: this is how a pattern
    // given twice gets refused.
    rules_.add(row, key, {recipe, ""});
    if (star == std::string::npos) {
      writtenKeys_.insert(key);
    } else {
      patterns_.push_back({key.substr(0, star), key.substr(star + 1), recipe});
    }
  }
  for (const Row& list : row.children()) {
    for (const std::string& name : list.words()) {
      // The key "chat*" with the names "Ab" and "Cd" gives the rules "chatAb" and "chatCd". A key
      // without a star takes one name at most, since a second would give the same key again.
      rules_.add(list, withName(key, name), {recipe, name});
      writtenKeys_.insert(withName(key, name));
    }
  }
}

std::optional<std::string> SoundBook::Pattern::nameIn(const std::string& key) const {
  const std::size_t fixed = prefix.size() + suffix.size();
  // The name must have at least one letter. This also keeps the prefix and the suffix from
  // overlapping in a short key.
  if (key.size() <= fixed || !key.starts_with(prefix) || !key.ends_with(suffix)) return std::nullopt;
  // A name after a prefix has to start with a capital: "call*" fits "callBelt" but not "caller".
  if (!prefix.empty() && !isCapital(key[prefix.size()])) return std::nullopt;
  return key.substr(prefix.size(), key.size() - fixed);
}

// A key that is spelt out comes first; of the patterns that fit, the one that spells out most.
SoundBook::Rule SoundBook::ruleFor(const std::string& key) const {
  // addKeys puts each written key on the shelf too, so find() cannot come back empty.
  if (writtenKeys_.contains(key)) return *rules_.find(key);
  const Pattern* best = nullptr;
  // Starting from the whole key, a shorter name means that more was spelt out. For
  // "cheerBeltDone", "cheer*" leaves "BeltDone" and "cheer*Done" leaves "Belt", so the second
  // wins. Among equals the earlier pattern stays.
  std::string bestName = key;
  for (const Pattern& pattern : patterns_) {
    const std::optional<std::string> name = pattern.nameIn(key);
    if (!name || name->size() >= bestName.size()) continue;
    best = &pattern;
    bestName = *name;
  }
  if (best == nullptr) throw std::runtime_error("assets/sounds: no table has a rule for the key " + key);
  return {best->recipe, bestName};
}

std::string SoundBook::spokenName(const std::string& name) const {
  std::string spoken;
  for (const std::string& piece : piecesOf(name)) {
    const std::string* reading = readings_.find(piece);
    // A piece without a reading is marked as invented: "fisvlirkBlank" with a reading "blank" for
    // its second piece becomes "@fisvlirk blank".
    spoken += (spoken.empty() ? "" : " ") + (reading != nullptr ? *reading : kInventedMark + piece);
  }
  return spoken;
}

std::vector<Recipe> SoundBook::recipes(std::set<std::string> registryKeys) const {
  // Written keys get a recipe even if the registry does not list them; the set keeps a key that is
  // in both from coming twice.
  registryKeys.insert(writtenKeys_.begin(), writtenKeys_.end());
  std::vector<Recipe> recipes;
  for (const std::string& key : registryKeys) {
    // A copy of the rule, so filling in the key and the line does not alter the book.
    auto [recipe, name] = ruleFor(key);
    recipe.key = key;
    // Keys that share a name share a theme: "callBelt" and "cheerBelt", matched by "call*" and
    // "cheer*", both give "belt".
    recipe.theme = name.empty() ? key : lowerCase(name);
    if (!recipe.line.empty()) {
      // Bars separate alternative lines. The dice are made from the key for each pick, not carried
      // along the loop, and the name goes in after the choice.
      recipe.line = withName(Dice(key).pick(splitCopies(recipe.line, "|")), spokenName(name));
    }
    // Added in its final form, because a changed reading shows up nowhere else in the source.
    recipe.source += recipe.line;
    recipes.push_back(std::move(recipe));
  }
  return recipes;
}

}  // namespace beltsim::studio
