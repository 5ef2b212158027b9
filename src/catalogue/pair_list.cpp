/*
 * Holds the best matches as constant tables and turns them into lists that the naming rules can
 * work on. Each table stands for one kind of pair, and append stamps that kind on its lines,
 * except that a blank partner makes a pair number-ten whatever its table. Each call builds a new
 * vector, so a caller may rename, insert or swap pairs without touching the tables. The texts are
 * views of string literals and stay valid after the vector is gone.
 */
#include "catalogue/pair_list.h"

#include <span>

#include "catalogue/card_names.h"
#include "catalogue/combo_row.h"

namespace beltsim {
namespace {

// Two bases and the form that they make. A line in one of the first four lists adds a best match to the
// plain belt and to its units.
struct PairLine {
  // The bases are split at the first "_", so a base cannot contain one itself. A full card name
  // may stand in a base's place, as in "guskbelrek_toltsumstaPR".
  std::string_view name;
  // The stem of the handle names, so its spelling and case must fit the assets or have an entry in
  // the spelling tables of combo_voices.cpp, which compare exactly. Pairs may share a form: both
  // bromark pairs have "tronjaivo", so on the plain belt both ask for "tronjaivoHenshinSound", and
  // the registry makes that handle once.
  std::string_view form;
};

// clang-format off

// The pairs with the blank card are the number-ten pairs.
constexpr PairLine kCreaturePairs[] = {
    {"troultdil1_meifrogoul", "troultdil1Meifrogoul"},
    {"lindbrovle_rakplouzuk", "trokgalwus"},
    {"vluxjuvoul_tiknanolt", "drokjanelt"},
    {"ziltpaisde_deltkein", "vinkounei"},
    {"jouskefen_maltkouka", "antMaltkouka"},
    {"simaigram_laistika", "plurfruda"},
    {"vokbrukrai_nevleskul", "parkloplas"},
    {"vurhanjok_drevloskei", "drevloMantis"},
    {"fisvlirk_blank", "fisvlirkBlank"},
    {"brerkjouk_zundjoskuk", "brerkjwhale"},
    {"jomkresex_vaxmexbok", "vaxmJomkrese"},
    {"youvosksai_yitorfrek", "saixyerrax"},
    {"yaskyehol_faisorgai", "janyaindza"},
    {"vandjeplu_trainjai", "jarknenvla"},
    {"tamjelyel_nekmondjox", "jewailnom"},
    {"folbronkei_vilpakla", "vilpaShovel"},
    {"fenehund_blank", "fenehundBlank"},
    {"jezondgoum_nembemtan", "sodroxvlul"},
    {"belfosktex_drostroda", "lerbusfol"},
    {"toltsumsta_blank", "toltsumstaBlank"},
    {"kograltbol_saiturslom", "skapuxburk"},
    {"zonigroum_zilkandgam", "jewaispa"},
    {"leshokai_gimebal", "vlomroksto"},
    {"daildelwox_toyezam", "dasgindfo"},
    {"vlairmas_blank", "vlairmasBlank"},
    {"lakfrafom_trammolgax", "fokmandnax"},
    {"tultmipesk_blank", "tultmipeskBlank"},
    {"peiyaisslo_blank", "peiyaissloBlank"},
    {"teben_tisgrombum", "bomfredram"},
    {"yizenwo_rexyaixge", "roryaigei"},
    {"youlwelmuk_salttomtra", "stevokesk"},
    {"joplinyes_plexwextax", "dekstuwei"},
    {"momouskmen_mamfailval", "jelgramfuk"},
    {"sloxvokix_toskakjo", "hulkarlei"},
    {"ligreistex_reigarpoun", "slakjaltfo"},
    {"kilanplok_pambrouk", "touslokrik"},
    {"wulfirmalt_slarhesum", "storherram"},
    {"vloukrand_blank", "vloukraBlank"},
    {"gaswasjork_nokgalkork", "lutarkbrar"},
    {"gendnebros_zoklonwouk", "trarpaltze"},
    {"riltraskal_skiszolpou", "nestefa"},
    {"daxjairkdi_soxkrexgar", "droutourir"},
    {"plokultso_butiltmoun", "damhailol"},
    {"gorkloult_blank", "gorkloultBlank"},
};

// Like the number-ten pairs, these have transformations and finishes of their own under
// yilpaskelt, and they are carried over into the geskedamdriver table without voices. Elsewhere
// they follow the same rules as creature pairs, so a line moved between the two tables changes
// which handles are asked for.
constexpr PairLine kCosmicPairs[] = {
    {"jepoumend_turvlezour", "pofrelaix"},
    {"waxnusjeim_hezenddrer", "fredraxsus"},
    {"kagrepo_kaifeis", "zurkouge"},
    {"guvlodul_vodrofrur", "krouljosou"},
    {"hiknoukre_krokresend", "slouxsumme"},
    {"numzokdrei_bakoundlou", "namgraskre"},
    {"drestex_sliha", "zilyerpend"},
    {"teplalou_vugondmo", "zeimkrakto"},
    {"boumake_rofarjer", "skounumpom"},
    {"skolal_bemtratrur", "detrateind"},
};

// combo_voices.cpp looks up troultdil1on1_troultdil1, plonturfo_plonturfa and fraiklegik_bomiku by
// name and uses the results unchecked, so renaming or removing one of them here means changing the
// constants there as well. The order matters too: the plonturfa table swaps the first two, and
// three other tables insert a repeat after the fraiklegik pair.
constexpr PairLine kSpecialPairs[] = {
    {"troultdil1on1_troultdil1", "troultdiltroultdil"},
    {"plonturfo_plonturfa", "specialKorweir"},
    {"nondreklo_numvoulaik", "sofimto"},
    {"slatrekslu_leimo", "extremekinggilmom"},
    {"guskbelrek_warkkourkiller", "specialKorweir"},
    {"guskbelrek_toltsumstaPR", "specialKorweir"},
    {"fraiklegik_bomiku", "steamtroultdilX"},
    {"noxkoumusk_vostrel", "vostrelliner"},
    {"noxkoumusk_zergisplok", "disaxfeik"},
};

// sleixvla is a card's name and no base: its rows are there for the partner search, which goes by names.
constexpr PairLine kHeroPairs[] = {
    {"stenheilt_kaikdil", "dorgurkmum"},
    {"bromark_norktim", "tronjaivo"},
    {"bromark_sabrekfol", "tronjaivo"},
    {"keimfu_paikfrand", "zowomso"},
    {"baskfairk_plimgram", "joktrunste"},
    {"baskfairk_stekplound", "joktrunste"},
    {"benbax_barkgrer", "naiklondpo"},
    {"yaiskfa_bresvejund", "nestexkolt"},
    {"yaiskfa_wultplis", "nestexkolt"},
    {"yaiskfa_voukplon", "nestexkolt"},
    {"plixmum_bomfeik", "rikzesmolt"},
    {"zaiskbrir_nailouk", "naindzuter"},
    {"krekfreir_gourkslen", "jeijelvlex"},
    {"krekfreir_gourkslenreirbunzi", "jeijelvlex"},
    {"krekfreir_gourkslenreirbunzicombo", "jeijelvlex"},
    {"yaiser_poulkou", "marilman"},
    {"yaiser_poulkoucross", "marilman"},
    {"yaiser_tesdaisyom", "marilman"},
    {"weskstil_sendma", "pukouskvos"},
    {"frouskja_jeiskmux", "grakubemtrainbreis"},
    {"trainbreis_jeiskmux", "grakubemtrainbreis"},
    {"trainbreis_frouskja", "grakubemtrainbreis"},
    {"trainbreis_trainbreis", "grakubemtrainbreis"},
    {"sleixvla_trainbreis", "grakubemtrainbreis"},
    {"sleixvla_frouskja", "grakubemtrainbreis"},
    {"sleixvla_jeiskmux", "grakubemtrainbreis"},
    {"mouxbun_stiltdrult", "teltnelel"},
    {"slolyas_teindfrolt", "joxfisska"},
    {"fonploux_kiltrind", "fihandslir"},
    {"wailtmum_plefo", "slirbertre"},
    {"wailtmum_plefoplosion", "slirbertre"},
    {"warkkour_krade", "kelorkbra"},
    {"warkkourdoom_krade", "kelorkbra"},
    {"warkkourcross_krade", "kelorkbra"},
    {"gugasteind_krade", "kelorkbra"},
    {"tregroun_warkkour", "warkkourtregroun"},
    {"tregroun_warkkouroneness", "warkkourtregroun"},
    {"broulthus_galslund", "fanmomwous"},
};

// The forms already start with a capital because they always follow a prefix: "Teiyouwil" becomes
// "geskedamdriverTeiyouwilHenshinSound". These lines are kept out of listPairs, so they add
// nothing to the plain belt.
constexpr PairLine kBurstPairs[] = {
    {"brerkjouk_teben", "Teiyouwil"},
    {"jomkresex_yizenwo", "Vayustux"},
    {"youvosksai_youlwelmuk", "Sleknoxyis"},
    {"yaskyehol_momouskmen", "Fenalmailt"},
    {"zergisplok_sloxvokix", "Geskedamd"},
    {"vandjeplu_sloxvokix", "Drenkrilwe"},
    {"tamjelyel_ligreistex", "Vondkeifi"},
    {"joplinyes_toskakjo", "Lameinbom"},
    {"meifrogoul_wulfirmalt", "Yalexbu"},
    {"fenehund_vloukrand", "Fomsakisk"},
    {"kilanplok_folbronkei", "Grouginnin"},
    {"noxkoumusk_sloxvokix", "GeskedamdGT"},
};

// clang-format on

void append(std::vector<ListedPair>& pairs, std::span<const PairLine> lines, PairKind kind) {
  for (const auto& [name, form] : lines) {
    // Only the second base is tested, so the blank card has to stand last. "fenehund_blank"
    // becomes number-ten, while "fenehund_vloukrand" keeps the kind of its table although both
    // bases belong to the number-ten family.
    const bool isNumberTen = ComboRow{name}.secondBase() == card::kBlank;
    pairs.push_back({name, form, isNumberTen ? PairKind::kNumberTen : kind});
  }
}

}  // namespace

// The order of these calls is the row order of the tables built from the list, and a partner
// search that stops at its first hit depends on it. The number-ten pairs are not gathered in one
// place but stay scattered among the creature pairs.
std::vector<ListedPair> listPairs() {
  std::vector<ListedPair> pairs;
  append(pairs, kCreaturePairs, PairKind::kCreature);
  append(pairs, kCosmicPairs, PairKind::kCosmic);
  append(pairs, kSpecialPairs, PairKind::kSpecial);
  append(pairs, kHeroPairs, PairKind::kHero);
  return pairs;
}

std::vector<ListedPair> listBurstPairs() {
  std::vector<ListedPair> pairs;
  // The kind is only a filler here, since the row function for burst pairs does not look at it.
  append(pairs, kBurstPairs, PairKind::kCreature);
  return pairs;
}

}  // namespace beltsim
