/*
 * Holds the sound keys of the card-base belt in two constant tables, one keyed by a card's base
 * and one by its origin, with a lookup for each. The card base asks voicesOfBase() first and turns
 * to voicesOfOrigin() when that gives null. The entry found then supplies the name called at the
 * push, the sound of the transformation, and the flags that choose the standby loop and the
 * closing line.
 */
#include "devices/geskedamrusher/geskedamrusher_voices.h"

#include <algorithm>
#include <span>

#include "catalogue/categories.h"

namespace beltsim {
namespace {

// Shared by ten rows of kByBase, which differ in the name they call but transform with the same
// sound.
constexpr std::string_view kOccultHenshin = "geskedamrusherOccultHenshinSound";
constexpr std::string_view kSuperHendkar = "superhendkar";  // an origin that no card has yet

struct Row {
  std::string_view key;
  GeskedamrusherVoices voices;
};

// Sets both flags at once: isOther moves the belt's standby loop off the plain one, and
// hasClosingLine makes transformBelt() play closingLine_ after the henshin sound.
constexpr GeskedamrusherVoices other(std::string_view name, std::string_view henshin) {
  return {.name = name, .henshin = henshin, .isOther = true, .hasClosingLine = true};
}

// A base listed here never reaches the origin table, and its origin is not logged. "blank" has its
// own sounds but behaves like an origin entry, with both flags set. "vloukrand" sets isOther
// alone, so it leaves the plain standby loop yet transforms without the closing line.
constexpr Row kByBase[] = {
    {"blank", other("geskedamrusherBlankNameSound", "geskedamrusherBlankHenshinSound")},
    {"vloukrand", {.name = "geskedamrusherVloukrandNameSound", .henshin = kOccultHenshin, .isOther = true}},
    {"teben", {"geskedamrusherTebenNameSound", kOccultHenshin}},
    {"yizenwo", {"geskedamrusherYizenwoNameSound", kOccultHenshin}},
    {"youlwelmuk", {"geskedamrusherYoulwelmukNameSound", kOccultHenshin}},
    {"joplinyes", {"geskedamrusherJoplinyesNameSound", kOccultHenshin}},
    {"momouskmen", {"geskedamrusherMomouskmenNameSound", kOccultHenshin}},
    {"sloxvokix", {"geskedamrusherSloxvokixNameSound", kOccultHenshin}},
    {"ligreistex", {"geskedamrusherLigreistexNameSound", kOccultHenshin}},
    {"kilanplok", {"geskedamrusherKilanplokNameSound", kOccultHenshin}},
    {"wulfirmalt", {"geskedamrusherWulfirmaltNameSound", kOccultHenshin}},
    {"brerkjouk", {"geskedamrusherBrerkjoukNameSound", "geskedamrusherBrerkjoukHenshinSound"}},
    {"jomkresex", {"geskedamrusherJomkresexNameSound", "geskedamrusherJomkresexHenshinSound"}},
    {"youvosksai", {"geskedamrusherYouvosksaiNameSound", "geskedamrusherYouvosksaiHenshinSound"}},
    {"toskakjo", {"geskedamrusherToskakjoNameSound", "geskedamrusherToskakjoHenshinSound"}},
    {"yaskyehol", {"geskedamrusherYaskyeholNameSound", "geskedamrusherYaskyeholHenshinSound"}},
    {"vandjeplu", {"geskedamrusherVandjepluNameSound", "geskedamrusherVandjepluHenshinSound"}},
    {"tamjelyel", {"geskedamrusherTamjelyelNameSound", "geskedamrusherTamjelyelHenshinSound"}},
    {"folbronkei", {"geskedamrusherFolbronkeiNameSound", "geskedamrusherFolbronkeiHenshinSound"}},
    {"meifrogoul", {"geskedamrusherMeifrogoulNameSound", "geskedamrusherMeifrogoulHenshinSound"}},
    {"fenehund", {"geskedamrusherFenehundNameSound", "geskedamrusherFenehundHenshinSound"}},
    {"bomiku", {"geskedamrusherBomikuNameSound", "geskedamrusherBomikuHenshinSound"}},
    {"zergisplok", {"geskedamrusherZergisplokNameSound", "geskedamrusherZergisplokHenshinSound"}},
    {"noxkoumusk", {"geskedamrusherNoxkoumuskNameSound", "geskedamrusherNoxkoumuskHenshinSound"}},
};

// Every occult and every vehicle base has a row of its own above.
constexpr Row kByOrigin[] = {
    {category::kInsect, other("geskedamrusherInsectNameSound", "geskedamrusherInsectHenshinSound")},
    {category::kJob, other("geskedamrusherJobNameSound", "geskedamrusherJobHenshinSound")},
    {category::kAnimal, other("geskedamrusherAnimalNameSound", "geskedamrusherAnimalHenshinSound")},
    {category::kArtifact, other("geskedamrusherArtifactNameSound", "geskedamrusherArtifactHenshinSound")},
    {category::kPlant, other("geskedamrusherPlantNameSound", "geskedamrusherPlantHenshinSound")},
    {category::kAncient, other("geskedamrusherAncientNameSound", "geskedamrusherAncientHenshinSound")},
    {category::kCosmic, other("geskedamrusherCosmicNameSound", "geskedamrusherCosmicHenshinSound")},
    {category::kFantastic, other("geskedamrusherFantasticNameSound", "geskedamrusherFantasticHenshinSound")},
    {origin::kVostrel,
     other("geskedamrusherStojelKorweirNameSound", "geskedamrusherStojelKorweirHenshinSound")},
    {kSuperHendkar, other("geskedamrusherSuperHendkarNameSound", "geskedamrusherSuperHendkarHenshinSound")},
    {origin::kSpecial, other("geskedamrusherSpecialNameSound", "geskedamrusherSpecialHenshinSound")},
};

// Takes the first row whose key matches exactly, so a repeated key further down would have no
// effect. The pointer leads into a constant table that lasts as long as the program, so callers
// may keep it and must not free it.
const GeskedamrusherVoices* find(std::span<const Row> rows, std::string_view key) {
  const auto row = std::ranges::find(rows, key, &Row::key);
  return row == rows.end() ? nullptr : &row->voices;
}

}  // namespace

// Null is an ordinary answer here and means that the origin decides.
const GeskedamrusherVoices* voicesOfBase(std::string_view base) { return find(kByBase, base); }

// Null here leaves the card without voices: it can still be pushed in, with no name called, but
// transformBelt() returns before it sets isHenshin.
const GeskedamrusherVoices* voicesOfOrigin(std::string_view originType) {
  return find(kByOrigin, originType);
}

}  // namespace beltsim
