/*
 * Builds the list of cards from tables in which a line holds cards that share a base. listCards()
 * runs append() over four tables in a fixed order, and append() splits a line into its names and
 * makes one record for each, with base, category, origin and voice stem worked out from the line.
 * Two things override the plain reading of a line: its optional last two fields, and
 * kOtherCategories, which gives single cards another category. The records hold views of the
 * tables' literals, which last for the whole run.
 */
#include "catalogue/card_list.h"

#include <span>

#include "catalogue/categories.h"
#include "catalogue/markers.h"
#include "runtime/text.h"

namespace beltsim {
namespace {

using namespace category;

// The cards of one base. To add a card, add its name to a line or add a line. The order matters: the
// partner search takes the first card that fits.
struct BaseLine {
  // The category of the line's cards, unless kOtherCategories names one of them. It also becomes
  // their origin when append() is given none.
  std::string_view cardType;
  // Full names with their markers, parted by single spaces. The first one has a second task:
  // baseOf() takes the base from it, so putting another card in front can change the base of the
  // whole line.
  std::string_view names;
  // Borrowing voices leaves the base alone: warkkouroneness speaks with the stem warkkour but
  // keeps warkkouroneness as its base, and nameVoices() uses that difference to pick its
  // transformation.
  std::string_view voiceStem;  // if the cards borrow their voices; else the base
  // Needed where cutting the marker would give another line's base: toltsumstaPR would come out as
  // toltsumsta and count as a form of the job card.
  std::string_view base;       // if it is not the first name without its marker
};

// These lines are added without an origin, so that a card's origin here is the category at the
// start of its line.
constexpr BaseLine kCreatures[] = {
    {kInsect, "troultdil1 troultdil1DB troultdil1RB"},
    {kInsect, "lindbrovle lindbrovleDX"},
    {kInsect, "vluxjuvoul vluxjuvoulDB"},
    {kInsect, "ziltpaisde"},
    {kInsect, "jouskefen jouskefenRB jouskefenDX"},
    {kInsect, "simaigram simaigramDX"},
    {kInsect, "vokbrukrai"},
    {kInsect, "zoklonwouk"},
    {kInsect, "vurhanjok vurhanjokDX"},
    {kInsect, "fisvlirk fisvlirkRB"},

    {kVehicle, "brerkjouk"},
    {kVehicle, "jomkresex jomkresexRB jomkresexDB jomkresexDX"},
    {kVehicle, "youvosksai"},
    {kVehicle, "toskakjo toskakjoDX"},
    {kVehicle, "vandjeplu vandjepluDX"},
    {kVehicle, "folbronkei"},
    {kVehicle, "tamjelyel tamjelyelDB tamjelyelRB"},
    {kVehicle, "yaskyehol"},
    {kVehicle, "meifrogoul meifrogoulRB meifrogoulDB meifrogoulDX"},
    {kVehicle, "fenehund fenehundRB"},

    {kJob, "drevloskei drevloskeiDX"},
    {kJob, "vilpakla"},
    {kJob, "jezondgoum"},
    {kJob, "trainjai"},
    {kJob, "maltkouka maltkoukaRB maltkoukaDX"},
    {kJob, "belfosktex"},
    {kJob, "tiknanolt tiknanoltDB tiknanoltDX"},
    {kJob, "vaxmexbok vaxmexbokRB vaxmexbokDB vaxmexbokDX"},
    {kJob, "nokgalkork"},
    {kJob, "toltsumsta toltsumstaRB"},

    {kAnimal, "kograltbol"},
    {kAnimal, "butiltmoun butiltmounDX"},
    {kAnimal, "nekmondjox nekmondjoxRB nekmondjoxDB"},
    {kAnimal, "laistika"},
    {kAnimal, "zonigroum"},
    {kAnimal, "leshokai leshokaiDB leshokaiRB"},
    {kAnimal, "nembemtan"},
    {kAnimal, "daildelwox daildelwoxDX"},
    {kAnimal, "zundjoskuk"},
    {kAnimal, "vlairmas vlairmasRB"},

    {kArtifact, "lakfrafom lakfrafomRB lakfrafomDB"},
    {kArtifact, "pambrouk"},
    {kArtifact, "nevleskul"},
    {kArtifact, "drostroda"},
    {kArtifact, "zilkandgam"},
    {kArtifact, "deltkein"},
    {kArtifact, "skiszolpou skiszolpouDB"},
    {kArtifact, "rakplouzuk"},
    {kArtifact, "saiturslom"},
    {kArtifact, "tultmipesk tultmipeskRB"},

    {kPlant, "slarhesum"},
    {kPlant, "toyezam"},
    {kPlant, "reigarpoun"},
    {kPlant, "gimebal gimebalDB gimebalRB"},
    {kPlant, "faisorgai faisorgaiDX"},
    {kPlant, "soxkrexgar"},
    {kPlant, "yitorfrek yitorfrekDX"},
    {kPlant, "rexyaixge"},
    {kPlant, "trammolgax trammolgaxRB trammolgaxDB"},
    {kPlant, "peiyaisslo peiyaissloRB"},

    {kOccult, "teben"},
    {kOccult, "yizenwo"},
    {kOccult, "youlwelmuk"},
    {kOccult, "joplinyes"},
    {kOccult, "momouskmen"},
    {kOccult, "sloxvokix sloxvokixEX sloxvokixDX"},
    {kOccult, "ligreistex"},
    {kOccult, "kilanplok"},
    {kOccult, "wulfirmalt"},
    {kOccult, "vloukrand vloukrandDX vloukrandRB"},

    {kAncient, "gaswasjork"},
    {kAncient, "gendnebros"},
    {kAncient, "riltraskal"},
    {kAncient, "daxjairkdi"},
    {kAncient, "mamfailval"},
    {kAncient, "plexwextax"},
    {kAncient, "salttomtra"},
    {kAncient, "plokultso"},
    {kAncient, "tisgrombum"},
    {kAncient, "gorkloult gorkloultDX gorkloultRB"},

    {kCosmic, "jepoumend"},
    {kCosmic, "waxnusjeim"},
    {kCosmic, "kagrepo"},
    {kCosmic, "guvlodul"},
    {kCosmic, "hiknoukre"},
    {kCosmic, "numzokdrei"},
    {kCosmic, "drestex drestexEX"},
    {kCosmic, "teplalou"},
    {kCosmic, "boumake"},
    {kCosmic, "skolal skolalRB"},

    {kFantastic, "rofarjer"},
    {kFantastic, "vugondmo"},
    {kFantastic, "sliha slihaEX slihaDX"},
    {kFantastic, "bakoundlou"},
    {kFantastic, "krokresend"},
    {kFantastic, "vodrofrur"},
    {kFantastic, "kaifeis"},
    {kFantastic, "hezenddrer"},
    {kFantastic, "turvlezour"},
    {kFantastic, "bemtratrur bemtratrurRB"},
};

// append() gives these lines one origin, kVostrel, whatever their category, and that origin sends
// a card through the past-hero branch of nameVoices(). Lines with a third field, such as
// voukplon's, have a base of their own but speak with another hero's stem.
constexpr BaseLine kPastHeroes[] = {
    {kAncient, "vostrel vostrelEX vostrelPR vostrelFN vostrelFE"},
    {kJob, "tregrounPR"},
    {kAnimal, "warkkourPR warkkour warkkourEX warkkourix warkkourFE"},
    {kAnimal, "warkkouroneness", "warkkour"},
    {kAnimal, "warkkourdoom", "warkkour"},
    {kAnimal, "warkkourcross", "warkkour"},
    {kPlant, "kiltrind kiltrindrusvlu"},
    {kVehicle, "plefo plefofever"},
    {kVehicle, "plefoplosion", "plefo"},
    {kPlant, "slolyas slolyasfantasy"},
    {kAnimal, "gugasteind", "warkkour"},
    {kJob, "krade"},
    {kPlant, "fonploux"},
    {kAncient, "teindfrolt"},
    {kVehicle, "mouxbun"},
    {kAncient, "stiltdrult"},
    {kOccult, "wailtmum"},
    {kJob, "jeiskmux jeiskmuxEX jeiskmuxultimate jeiskmuxFE"},
    {kVehicle, "frouskja frouskjaEX frouskjaultimate frouskjaFE"},
    {kVehicle, "trainbreisOT sleixvla trainbreisDR trainbreisDE", "frouskja"},
    {kAnimal, "barkgrer barkgrerEX barkgrerFN barkgrerFE barkgrerOT"},
    {kAncient, "bresvejund bresvejundEX bresvejundFN bresvejundFE bresvejundOT bresvejundDR bresvejundDE"},
    {kAncient, "voukplon", "bresvejund"},
    {kAncient, "wultplis", "bresvejund"},
    {kOccult, "nailouk nailoukEX nailoukFN nailoukFE nailoukOT nailoukDR nailoukDE"},
    {kFantastic, "poulkou poulkouEX poulkouFN poulkouFE poulkouOT poulkouDR poulkouDE"},
    {kFantastic, "poulkoucross", "poulkou"},
    {kFantastic, "tesdaisyom", "poulkou"},
    {kOccult, "plimgram plimgramEX plimgramFN plimgramFE plimgramOT plimgramDR plimgramDE"},
    {kOccult, "stekplound", "plimgram"},
    {kInsect, "paikfrand paikfrandEX paikfrandFN paikfrandFE paikfrandDR paikfrandOT"},
    {kAnimal, "sendma sendmaEX sendmaFN sendmaFE sendmaOT"},
    {kInsect, "weskstil weskstilEX weskstilFN weskstilFE weskstilOT"},
    {kAnimal, "bomfeik bomfeikEX bomfeikFN bomfeikFE bomfeikOT"},
    {kArtifact, "yaiser yaiserEX yaiserFN yaiserFE yaiserOT"},
    {kAnimal, "gourkslen gourkslenEX gourkslenFN gourkslenFE gourkslenOT"},
    {kAnimal, "gourkslenreirbunzi", "gourkslen"},
    {kAnimal, "gourkslenreirbunzicombo", "gourkslen"},
    {kPlant, "krekfreir krekfreirEX krekfreirFN krekfreirFE krekfreirOT krekfreirDR krekfreirDE"},
    {kOccult, "zaiskbrir zaiskbrirEX zaiskbrirFN zaiskbrirFE zaiskbrirOT"},
    {kAncient, "plixmum plixmumEX plixmumFN plixmumFE plixmumDR plixmumOT"},
    {kAnimal, "yaiskfa yaiskfaEX yaiskfaFN yaiskfaFE yaiskfaOT"},
    {kJob, "benbax benbaxEX benbaxFN benbaxFE benbaxOT benbaxDR benbaxDE"},
    {kVehicle, "baskfairk baskfairkEX baskfairkFN baskfairkFE baskfairkOT"},
    {kFantastic, "norktim norktimEX norktimFN norktimFE norktimOT norktimDR"},
    {kFantastic, "sabrekfol", "norktim"},
    {kAncient, "kaikdil kaikdilEX kaikdilFN kaikdilFE kaikdilnextOT kaikdilOT"},
    {kAnimal, "keimfu keimfuEX keimfuFN keimfuFE keimfuOT keimfuDR keimfuDE"},
    {kAncient, "bromark bromarkEX bromarkFN bromarkFE bromarkOT bromarkDR"},
    {kAnimal, "stenheilt stenheiltEX stenheiltFN stenheiltFE"},
    {kPlant, "broulthus"},
    {kAnimal, "galslund"},
};

// These share the origin kSpecial whatever their category. Several use the voice set "special" or
// "extra"; a line without a stem, such as nondreklo's, is voiced under its own base.
constexpr BaseLine kSpecials[] = {
    {kAncient, "guskbelrek", "special"},
    {kAnimal, "warkkourkiller", "extra"},
    {kAnimal, "toltsumstaPR", "extra", "toltsumstaPR"},  // no variant of the job card toltsumsta
    {kArtifact, "blank blankEX"},
    {kAnimal, "nondreklo"},
    {kPlant, "numvoulaik"},
    {kVehicle, "zergisplok zergisplokEX"},
    {kVehicle, "bomiku bomikuEX"},
    {kAnimal, "slatrekslu"},
    {kArtifact, "leimo"},
    {kFantastic, "question", "extra"},
    {kFantastic, "plonturfo", "special"},
    {kFantastic, "plonturfa", "extra"},
};

// They stand last, so that the partner search prefers every other card.
constexpr BaseLine kAddedCreatures[] = {
    {kInsect, "fraiklegik fraiklegikEX"},
    {kVehicle, "noxkoumusk"},
    {kInsect, "troultdil1on1"},
};

// Cards of another category than the rest of their base.
constexpr struct {
  std::string_view cardType;
  // Full names, markers included: plimgramFN is moved, while plimgram and plimgramOT stay with
  // their line.
  std::string_view names;
} kOtherCategories[] = {
    {kAncient, "nailoukDR nailoukDE plimgramFN plimgramFE"},
    {kAnimal, "plixmumDR benbaxDR benbaxDE"},
    {kPlant, "paikfrandDR"},
    {kVehicle, "keimfuDR keimfuDE"},
};

// Looks the full name up in the exceptions first, so that nailoukDR becomes kAncient although its
// line says kOccult, and falls back on the line.
std::string_view cardTypeOf(std::string_view name, const BaseLine& line) {
  for (const auto& other : kOtherCategories) {
    if (hasWord(other.names, name)) return other.cardType;
  }
  return line.cardType;
}

std::string_view baseOf(const BaseLine& line) {
  if (!line.base.empty()) return line.base;
  // There has to be a first name to take, so a line's names must not be empty.
  const std::string_view first = split(line.names, " ").front();
  // The length of the marker at the end of the name is what is cut off: trainbreisOT has 12
  // letters, the marker OT takes 2, and trainbreis is left. A name without a marker loses nothing.
  // The other names on the line are not looked at, so sleixvla has the base trainbreis too.
  return first.substr(0, first.size() - markerOf(first).size());
}

// Without an origin, each card's origin is its category.
void append(std::vector<ListedCard>& cards, std::span<const BaseLine> lines, std::string_view origin = {}) {
  for (const BaseLine& line : lines) {
    const std::string_view base = baseOf(line);
    for (const std::string_view name : split(line.names, " ")) {
      // For the line of toltsumstaPR, with kSpecial passed as the origin, this gives the name and
      // base toltsumstaPR, the category kAnimal, the origin kSpecial and the stem extra. The
      // origin is taken from line.cardType and not from cardTypeOf(), so an entry in
      // kOtherCategories changes the category alone.
      cards.push_back({.name = name,
                       .base = base,
                       .cardType = cardTypeOf(name, line),
                       .originType = origin.empty() ? line.cardType : origin,
                       .voiceStem = line.voiceStem.empty() ? base : line.voiceStem});
    }
  }
}

}  // namespace

std::vector<ListedCard> listCards() {
  std::vector<ListedCard> cards;
  // The order of these calls counts as much as the order of the lines: cards of an earlier table
  // stand before those of a later one, and the partner search depends on it.
  append(cards, kCreatures);
  append(cards, kPastHeroes, origin::kVostrel);
  append(cards, kSpecials, origin::kSpecial);
  append(cards, kAddedCreatures);
  return cards;
}

}  // namespace beltsim
