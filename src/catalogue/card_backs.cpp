/*
 * Chooses the art for a card's back from the card's name. The marker kDX is looked at first and
 * leads to one of two replica backs; for other names the markers except "RB" are stripped and the
 * table of groups is searched from the top, with the default back when nothing fits. The same
 * table feeds the list of back names, so a new group shows up in both. The names given out are
 * views of string literals and stay valid for the whole run.
 */
#include "catalogue/card_backs.h"

#include <string>

#include "catalogue/markers.h"
#include "catalogue/number_ten.h"
#include "runtime/text.h"

namespace beltsim {
namespace {

// The replica backs go by marker and not by group, so they are missing from the table, and
// allCardBackNames() has to add them itself.
constexpr std::string_view kReplicaBack = "backside_replicard";
constexpr std::string_view kNumberTenReplicaBack = "backside_numbertenrepli";

// The words in `cards` are compared with a name after stripping, so a word that still carries a
// strippable marker would find no card.
struct BackGroup {
  std::string_view back;
  std::string_view cards;  // without their markers, except for "RB"
};

// Several backs differ by a letter from the form that they show: the art is spelt so.
constexpr BackGroup kBackGroups[] = {
    {"backside_steamtroultdil", "troultdil1 meifrogoul tregroun troultdil1on1"},
    {"backside_steamtroultdilRB", "troultdil1RB meifrogoulRB"},
    {"backside_vurhanjokxdrevloskei", "vurhanjok drevloskei"},
    {"backside_dasgindfo", "daildelwox toyezam"},
    {"backside_gilmom", "slatrekslu leimo"},
    {"backside_vaxmJomkrese", "vaxmexbok jomkresex"},
    {"backside_vaxmJomkreseRB", "vaxmexbokRB jomkresexRB"},
    {"backside_janyaindza", "faisorgai yaskyehol"},
    {"backside_antMaltkouka", "jouskefen maltkouka"},
    {"backside_antMaltkoukaRB", "jouskefenRB maltkoukaRB"},
    {"backside_drokjanalt", "vluxjuvoul tiknanolt"},
    {"backside_jarknenvla", "vandjeplu trainjai"},
    {"backside_vilpaShovel", "vilpakla folbronkei"},
    {"backside_lerbusfol", "drostroda belfosktex"},
    {"backside_trarpaltze", "zoklonwouk gendnebros"},
    {"backside_peigriBrovle", "lindbrovle rakplouzuk"},
    {"backside_lutarkbrar", "nokgalkork gaswasjork"},
    {"backside_brerkjWhale", "brerkjouk zundjoskuk"},
    {"backside_vlomrokstoRB", "leshokaiRB gimebalRB"},
    {"backside_vlomroksto", "leshokai gimebal"},
    {"backside_vostrel", "vostrel"},
    {"backside_jewailnam", "tamjelyel nekmondjox"},
    {"backside_jewailnamRB", "tamjelyelRB nekmondjoxRB"},
    {"backside_plurfruda", "simaigram laistika"},
    {"backside_parkloplas", "vokbrukrai nevleskul"},
    {"backside_saixyerrax", "youvosksai yitorfrek"},
    {"backside_toskakjo", "toskakjo sloxvokix"},
    {"backside_sodroxvlul", "jezondgoum nembemtan"},
    {"backside_skapuxburk", "kograltbol saiturslom"},
    {"backside_butiltmoun", "butiltmoun plokultso"},
    {"backside_jewaispa", "zonigroum zilkandgam"},
    {"backside_fokmandnax", "lakfrafom trammolgax"},
    {"backside_fokmandnaxRB", "lakfrafomRB trammolgaxRB"},
    {"backside_pambrouk", "pambrouk kilanplok"},
    {"backside_vinkounei", "deltkein ziltpaisde"},
    {"backside_skiszolpou", "skiszolpou riltraskal"},
    {"backside_slarhesum", "slarhesum wulfirmalt"},
    {"backside_reigarpoun", "reigarpoun ligreistex"},
    {"backside_soxkrexgar", "soxkrexgar daxjairkdi"},
    {"backside_rexyaixge", "rexyaixge yizenwo"},
    {"backside_sofimto", "nondreklo numvoulaik"},
    {"backside_blank", "blank"},
    {"backside_blankRB", "question"},
    {"backside_numberten",
     "fisvlirk toltsumsta fenehund vlairmas tultmipesk peiyaisslo vloukrand "
     "gorkloult guskbelrek warkkourkiller skolal bemtratrur bomiku fraiklegik"},
    {"backside_numbertenRB",
     "fisvlirkRB toltsumstaRB fenehundRB vlairmasRB tultmipeskRB peiyaissloRB vloukrandRB "
     "gorkloultRB skolalRB bemtratrurRB"},
    {"backside_plonturfaRB", "plonturfa plonturfo"},
    {"backside_bomfredram", "teben tisgrombum"},
    {"backside_stevokesk", "youlwelmuk salttomtra"},
    {"backside_dekstuweo", "joplinyes plexwextax"},
    {"backside_jelgramfak", "momouskmen mamfailval"},
    {"backside_pofrelaix", "jepoumend turvlezour"},
    {"backside_fredraxsas", "waxnusjeim hezenddrer"},
    {"backside_zurkouge", "kagrepo kaifeis"},
    {"backside_slouxsumme", "hiknoukre krokresend"},
    {"backside_namgraskra", "numzokdrei bakoundlou"},
    {"backside_zeimkrak", "teplalou vugondmo"},
    {"backside_zilyerpend", "drestex sliha"},
    {"backside_krouljosou", "guvlodul vodrofrur"},
    {"backside_skounumpom", "rofarjer boumake"},
    {"backside_zergisplok", "zergisplok"},
};

}  // namespace

std::string_view cardBackName(std::string_view name) {
  // This has to come before the stripping: without its marker, lindbrovleDX would be looked up as
  // lindbrovle and get backside_peigriBrovle in place of a replica back.
  if (markerOf(name) == marker::kDX) return isNumberTenCard(name) ? kNumberTenReplicaBack : kReplicaBack;
  // "RB" stays on, as those cards can have groups of their own: jouskefenRB finds
  // backside_antMaltkoukaRB, while jouskefen finds backside_antMaltkouka.
  const std::string key = stripMarkers(name, ALL_CARD_TYPE_OTHER);
  for (const BackGroup& group : kBackGroups) {
    // The first row that lists the card wins. The view comes from the table and not from `key`,
    // which is gone when the function returns.
    if (hasWord(group.cards, key)) return group.back;
  }
  return kDefaultCardBack;
}

std::vector<std::string_view> allCardBackNames() {
  // The three names that are in no row come first; the loop then adds one name for each row.
  std::vector names = {kDefaultCardBack, kReplicaBack, kNumberTenReplicaBack};
  for (const BackGroup& group : kBackGroups) names.push_back(group.back);
  return names;
}

}  // namespace beltsim
