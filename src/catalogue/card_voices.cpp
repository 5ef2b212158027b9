/*
 * Works out, for one card, the name and the sound block of the handle behind each voice field of a
 * CardRecord. nameVoices() starts from kRules, which gives a full set of names from the card's
 * voice stem, and then edits that one list: exceptions for the stem, changes for past heroes or
 * for other cards, exceptions for the card, and last the blocks. Later steps copy or override what
 * earlier ones left, so their order matters. The number of entries stays the same throughout, and
 * a voice that a card lacks is an entry with an empty name.
 */
#include "catalogue/card_voices.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "catalogue/categories.h"
#include "catalogue/markers.h"
#include "catalogue/voice_name.h"
#include "runtime/text.h"

namespace beltsim {
namespace {

// Pointers to members of CardRecord. They serve as keys: the rules and exceptions say with them
// which voice they mean, and voiceOf() finds the entry by comparing them.
constexpr VoiceField kHeroName = &CardRecord::vostrelNameSound;
constexpr VoiceField kHeroHenshin = &CardRecord::vostrelHenshinSound;
constexpr VoiceField kMagnum = &CardRecord::vostrelMagnumSound;
constexpr VoiceField kHeroFinish = &CardRecord::vostrelFinishNameSound;
constexpr VoiceField kFinalName = &CardRecord::vostrelFinalNameSound;
constexpr VoiceField kFinalHenshin = &CardRecord::vostrelFinalHenshinSound;
constexpr VoiceField kFinalAttack = &CardRecord::vostrelFinalAttackSound;
constexpr VoiceField kYilpaskelt = &CardRecord::yilpaskeltNameSound;
constexpr VoiceField kBomiku = &CardRecord::bomikuNameSound;
constexpr VoiceField kBimjixName = &CardRecord::bimjixNameSound;
constexpr VoiceField kBimjixHenshin = &CardRecord::bimjixHenshinSound;
constexpr VoiceField kPlonturfa = &CardRecord::plonturfaUnitNameSound;
constexpr VoiceField kFroumrark = &CardRecord::onlyNameFroumrarkSound;
constexpr VoiceField kActive = &CardRecord::activeSound;
constexpr VoiceField kOnly = &CardRecord::onlySound;

// The naming rules: a handle's name is the prefix, the card's voice stem and the suffix.
constexpr struct {
  // One row for each field: voiceOf() relies on finding it, so a new voice field needs a row here
  // before an exception can name it.
  VoiceField field;
  std::string_view prefix;
  std::string_view suffix;
  SoundBlock block = SoundBlock::kCardVoices;
} kRules[] = {
    {kHeroName, "vostrel", "NameSound"},
    {kHeroHenshin, "vostrel", "HenshinSound"},
    {kMagnum, "vostrelMagnum", "NameSound"},
    {kHeroFinish, "vostrel", "FinishNameSound"},
    {kFinalName, "stojelriser", "FinalNameSound", SoundBlock::kFinalVoices},
    {kFinalHenshin, "vostrel", "FNHenshinSound"},
    {kFinalAttack, "stojelriser", "FinalAttackSound", SoundBlock::kFinalVoices},
    {kYilpaskelt, "", "YilpaskeltNameSound", SoundBlock::kYilpaskelt},
    {kBomiku, "", "BomikuNameSound"},
    {kBimjixName, "bimjixriver", "NameSound"},
    {kBimjixHenshin, "bimjixriver", "HenshinSound"},
    {kPlonturfa, "", "RBNameSound", SoundBlock::kPlonturfaNames},
    {kFroumrark, "", "OnlyNameFroumrarkSound"},
    {kActive, "", "NameSound"},
    {kOnly, "", "OnlyNameSound"},
};

// The one transformation that the past-hero belt has for all cards that are no past heroes.
constexpr std::string_view kOtherHenshin = "vostrelOtherHenshinSound";

// The voice set that several special cards share. It is made with the plain belt's sounds.
constexpr std::string_view kExtraStem = "extra";

// Bases, not voice stems: gugasteind borrows warkkour's voices but is tested here as gugasteind.
constexpr std::string_view kHeroesWithoutFinalVoices =
    "tregroun krade fonploux teindfrolt mouxbun stiltdrult wailtmum broulthus galslund";

// Final forms that have a name of their own in place of the marker "FN" or "FE".
constexpr std::string_view kNamedFinalForms =
    "warkkourix kiltrindrusvlu plefofever slolyasfantasy jeiskmuxultimate frouskjaultimate";

struct Exception {
  // Words parted by spaces: voice stems in kStemExceptions, full card names in kCardExceptions.
  std::string_view owners;
  VoiceField field;
  // Put in place of the whole name that the rule gave; an empty one takes the voice away, as for
  // blank. The block stays as it was.
  std::string_view handleName;
};

// Exceptions for all cards of a voice stem. What looks like a slip is not: the assets are spelt so.
constexpr Exception kStemExceptions[] = {
    {"tiknanolt", kBimjixName, "bimjixriverTiknanolNameSound"},
    {"tiknanolt", kBimjixHenshin, "bimjixriverTiknanolHenshinSound"},
    {"fraiklegik", kFroumrark, "fraiklegikFroumrarkNameSound"},
    {"troultdil1on1", kFroumrark, "troultdil1on1FroumrarkNameSound"},

    {"blank", kBimjixHenshin, ""},
    {"blank", kFroumrark, ""},
    {"nondreklo numvoulaik", kFroumrark, "specialOnlyNameFroumrarkSound"},
    {"nondreklo numvoulaik", kOnly, "specialOnlyNameSound"},
    {"slatrekslu", kOnly, "slatreksluGilmomOnlyNameSound"},
    {"leimo", kOnly, "leimoDeszostalOnlyNameSound"},

    {"kiltrind plefo slolyas", kMagnum, "vostrelMagnumWarkkourNameSound"},
    {"krade fonploux teindfrolt wailtmum", kMagnum, "vostrelMagnumSupportKorweirNameSound"},
    {"mouxbun stiltdrult", kMagnum, "vostrelMagnumStasktramkorweirNameSound"},
    {"jeiskmux frouskja", kMagnum, "vostrelMagnumTrainbreisNameSound"},
    {"broulthus galslund", kMagnum, "vostrelMagnumStojelkorweirNameSound"},

    {"vostrel", kHeroName, "vostrelriverVostrelNameSound"},
    {"vostrel", kHeroHenshin, "vostrelriverVostrelHenshinSound"},
    {"vostrel", kFinalHenshin, "stojelriserVostrelFinalHenshinSound"},
    {"vostrel", kBomiku, "vostrelBomikuTroultdilNameSound"},
    {"warkkour", kFinalHenshin, "vostrelWarkkourixHenshinSound"},
    {"kiltrind", kFinalHenshin, "vostrelKiltrindrusvluHenshinSound"},
    {"plefo", kHeroName, "vostrePlefoNameSound"},
    {"plefo", kHeroHenshin, "vostrePlefoHenshinSound"},
    {"plefo", kFinalHenshin, "vostrePlefoFeverHenshinSound"},
    {"slolyas", kFinalHenshin, "vostrelSlolyasfantasyHenshinSound"},
    {"mouxbun", kBomiku, "mouxbanBomikuNameSound"},
    {"jeiskmux frouskja", kHeroHenshin, "vostrelTrainbreisHenshinSound"},
    {"jeiskmux", kFinalHenshin, "vostrelJeiskmuxUltimateHenshinSound"},
    {"frouskja", kHeroName, "vostrelTrainbreisNameSound"},
    {"frouskja", kFinalHenshin, "vostrelFrouskjaUltimateHenshinSound"},
    {"frouskja", kBomiku, "trainbreisBomikuNameSound"},
    {"bresvejund", kFinalName, "stojelriserStallotasFinalNameSound"},
    {"bresvejund", kFinalAttack, "stojelriserStallotasFinalAttackSound"},
    {"gourkslen", kHeroName, "vostrelUzuNameSound"},
    {"gourkslen", kHeroHenshin, "vostrelUzuHenshinSound"},
    {"gourkslen", kMagnum, "vostrelMagnumUZUNameSound"},
    {"gourkslen", kHeroFinish, "vostrelUZUFinishNameSound"},
    {"gourkslen", kFroumrark, "uzuOnlyNameFroumrarkSound"},
    {"gourkslen", kActive, "uzuNameSound"},
    {"gourkslen", kOnly, "uzuOnlyNameSound"},
    {"broulthus", kBomiku, "stojelkorweirBomikuNameSound"},
};

// These cards have the stem frouskja, and the entries below give them trainbreis voices in fields
// that would otherwise speak as frouskja.
constexpr std::string_view kTrainbreisCards = "trainbreisOT sleixvla trainbreisDR trainbreisDE";

// Exceptions for single cards.
constexpr Exception kCardExceptions[] = {
    {"plonturfo", kHeroName, "vostrelExtraNameSound"},
    {"plonturfo", kHeroFinish, "vostrelExtraNameSound"},
    {"plonturfo", kMagnum, "vostrelSpecialNameSound"},
    {"warkkourPR", kYilpaskelt, "warkkourprYilpaskeltNameSound"},
    {"warkkourPR", kBomiku, "warkkourprBomikuNameSound"},
    {"warkkourPR", kBimjixName, "bimjixriverWarkkourPRNameSound"},
    {"warkkourPR", kBimjixHenshin, "bimjixriverWarkkourPRHenshinSound"},
    {"warkkourPR", kPlonturfa, "warkkourprRBNameSound"},
    {"warkkourPR", kActive, "warkkourEXNameSound"},
    {"gugasteind", kHeroName, "vostrelMagnumStasktramkorweirNameSound"},
    {kTrainbreisCards, kYilpaskelt, "trainbreisYilpaskeltNameSound"},
    {kTrainbreisCards, kBimjixName, "bimjixriverTrainbreisNameSound"},
    {kTrainbreisCards, kBimjixHenshin, "bimjixriverTrainbreisHenshinSound"},
    {"keimfuDR keimfuDE", kHeroName, "vostrelBailneiNameSound"},

    {"vostrelFN vostrelFE", kHeroHenshin, "vostrelriverVostrelHenshinSound"},
    {"warkkourcross", kHeroHenshin, "vostrelWarkkourblackHenshinSound"},
    {"trainbreisOT", kHeroHenshin, "vostrelWaiskwalHenshinSound"},
    {"trainbreisDR trainbreisDE", kHeroHenshin, "vostrelTongendHenshinSound"},
    {"bresvejundDR bresvejundDE", kHeroHenshin, "vostrelStonskou0HenshinSound"},
    {"nailoukDR nailoukDE", kHeroHenshin, "vostrelZeisfredaiHenshinSound"},
    {"poulkouDR poulkouDE", kHeroHenshin, "vostrelGreixkundHenshinSound"},
    {"plimgramDR plimgramDE", kHeroHenshin, "vostrelMeissleindHenshinSound"},
    {"paikfrandDR", kHeroHenshin, "vostrelStamzomHenshinSound"},
    {"krekfreirDR krekfreirDE", kHeroHenshin, "vostrelKrelbetreHenshinSound"},
    {"plixmumDR", kHeroHenshin, "vostrelDarkplixmumHenshinSound"},
    {"benbaxDR benbaxDE", kHeroHenshin, "vostrelDarkbenbaxHenshinSound"},
};

// Cards that transform into a guest hero, whose line has a block of its own.
constexpr struct {
  std::string_view card;
  std::string_view hero;
} kGuestHeroes[] = {
    {"sleixvla", "sleixvla"},      {"barkgrerOT", "torkden"},       {"bresvejundOT", "greiltlo"},
    {"nailoukOT", "frixfu"},       {"poulkouOT", "goukvloun"},      {"plimgramOT", "relttrum"},
    {"paikfrandOT", "jonpiltver"}, {"sendmaOT", "fainzox"},         {"weskstilOT", "nomstaisk"},
    {"bomfeikOT", "nundskek"},     {"yaiserOT", "plunhourk"},       {"gourkslenOT", "gondbe"},
    {"krekfreirOT", "stasza"},     {"zaiskbrirOT", "bikmais"},      {"plixmumOT", "voskralt"},
    {"yaiskfaOT", "yevoulyalt"},   {"benbaxOT", "kantakmek"},       {"baskfairkOT", "fekkras"},
    {"norktimOT", "rosplelt"},     {"norktimDR", "bokplailax"},     {"kaikdilOT", "mewurk"},
    {"bromarkOT", "keirvlask"},    {"bromarkDR", "anotherBromark"},
};

// Handles that are not in the block of their field.
constexpr struct {
  std::string_view handleName;
  SoundBlock block;
} kOtherBlocks[] = {
    {kOtherHenshin, SoundBlock::kSharedCardVoices},
    {"specialNameSound", SoundBlock::kSharedCardVoices},
    {"stojelriserVostrelFinalHenshinSound", SoundBlock::kFinalVoices},
};

using Voices = std::vector<CardVoice>;

// The field must be in the list, since the result of the search is dereferenced without a test;
// followRules() sees to that with one entry for each rule. The reference holds as long as the list
// does not grow, and no step after followRules() adds to it.
CardVoice& voiceOf(Voices& voices, VoiceField field) {
  return *std::ranges::find(voices, field, &CardVoice::field);
}

std::string& nameOf(Voices& voices, VoiceField field) { return voiceOf(voices, field).handleName; }

std::string heroHenshinName(std::string_view hero) { return voiceName("vostrel", hero, "HenshinSound"); }

Voices followRules(std::string_view stem) {
  Voices voices;
  voices.reserve(std::size(kRules));
  for (const auto& rule : kRules) {
    // The set extra has its ordinary voices in the block kPlainBelt. Rows with a block of their
    // own, such as kYilpaskelt's, keep it even for this set.
    const bool isExtra = stem == kExtraStem && rule.block == SoundBlock::kCardVoices;
    voices.push_back({rule.field, voiceName(rule.prefix, stem, rule.suffix),
                      isExtra ? SoundBlock::kPlainBelt : rule.block});
  }
  return voices;
}

// Later entries win over earlier ones for the same owner and field. An owner that no entry lists
// keeps its names.
void applyExceptions(Voices& voices, std::span<const Exception> exceptions, std::string_view owner) {
  for (const Exception& exception : exceptions) {
    if (hasWord(exception.owners, owner)) nameOf(voices, exception.field) = exception.handleName;
  }
}

// Empties the names but keeps the entries, because voiceOf() still has to find these fields
// afterwards.
void dropFinalVoices(Voices& voices) {
  for (const VoiceField field : {kFinalName, kFinalHenshin, kFinalAttack}) nameOf(voices, field).clear();
}

// Tells a final form by its marker, as in warkkourFE, or by the list of names, as for warkkourix.
bool isFinalForm(std::string_view name) {
  const std::string_view marker = markerOf(name);
  return marker == marker::kFN || marker == marker::kFE || hasWord(kNamedFinalForms, name);
}

// Settles what a past hero says on transforming; the cases are tried in order, and the first that
// fits decides. A card such as nailoukEX fits none and keeps the name from the rules or the stem's
// exceptions.
void fitToHero(Voices& voices, const ListedCard& card) {
  if (hasWord(kHeroesWithoutFinalVoices, card.base)) dropFinalVoices(voices);

  CardVoice& henshin = voiceOf(voices, kHeroHenshin);
  // Guests come first because sleixvla would otherwise fit the last case: its base trainbreis
  // differs from its stem frouskja.
  const auto* guest = std::ranges::find_if(kGuestHeroes, [&](const auto& g) { return g.card == card.name; });
  if (guest != std::end(kGuestHeroes)) {
    // The whole entry is replaced, so that the block changes along with the name.
    henshin = {kHeroHenshin, heroHenshinName(guest->hero), SoundBlock::kGuestHeroes};
  } else if (isFinalForm(card.name)) {
    // By now the stem's exceptions are in, so warkkourFE and warkkourix both get
    // vostrelWarkkourixHenshinSound. For vostrelFN and vostrelFE the copy is overwritten later by
    // kCardExceptions.
    henshin.handleName = nameOf(voices, kFinalHenshin);
  } else if (card.base != card.voiceStem) {
    // A form that borrows a hero's voices still transforms under its own name.
    henshin.handleName = heroHenshinName(card.base);
  }
}

void fitToCreature(Voices& voices) {
  dropFinalVoices(voices);
  nameOf(voices, kHeroHenshin) = kOtherHenshin;
  // A copy and not a link: exceptions for single cards come later, so plonturfo has to list both
  // kHeroName and kHeroFinish to change both.
  nameOf(voices, kHeroFinish) = nameOf(voices, kHeroName);
}

// Goes by name and not by field, so it has to wait until the names are final. A handle that
// reached its field through an exception or a copy is caught as well. The kActive voice of the
// stem special, specialNameSound, moves here from kCardVoices to kSharedCardVoices.
void moveToOtherBlocks(Voices& voices) {
  for (CardVoice& voice : voices) {
    for (const auto& other : kOtherBlocks) {
      if (other.handleName == voice.handleName) voice.block = other.block;
    }
  }
}

}  // namespace

std::vector<CardVoice> nameVoices(const ListedCard& card) {
  Voices voices = followRules(card.voiceStem);
  // This must precede the branch below, as fitToHero() copies the final transformation and
  // fitToCreature() the name, and both copies have to include the stem's exceptions.
  applyExceptions(voices, kStemExceptions, card.voiceStem);
  if (card.originType == origin::kVostrel) {
    fitToHero(voices, card);
  } else {
    fitToCreature(voices);
  }
  // Single cards have the last word: trainbreisDR has just been given a transformation named after
  // trainbreis, and here it becomes vostrelTongendHenshinSound.
  applyExceptions(voices, kCardExceptions, card.name);
  moveToOtherBlocks(voices);
  return voices;
}

}  // namespace beltsim
