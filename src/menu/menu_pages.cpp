/*
 * Holds the card menu's pages as one constant table and looks them up by label. CardMenu binds a
 * set-up to every entry, deals the names in cards and ties next and previous to buttons, while
 * CardModeSelector goes by the family. The table has rules that the compiler doesn't check: a
 * link's target has to be the label of an entry, and each kCategory page needs a kDaybreak
 * partner, as insect has insectDB. A page may have no cards: cosmicDB is listed with none because
 * daybreak mode still looks it up.
 */
#include "menu/menu_pages.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace beltsim {
namespace {

using enum PageFamily;

// clang-format off
constexpr MenuPage kPages[] = {
    {"insect", kCategory,
     "troultdil1 lindbrovle vluxjuvoul ziltpaisde jouskefen simaigram vokbrukrai zoklonwouk vurhanjok "
     "fisvlirk troultdil1RB jouskefenRB fisvlirkRB"},
    {"insectDB", kDaybreak,
     "troultdil1DB vluxjuvoulDB lindbrovleDX jouskefenDX vurhanjokDX simaigramDX"},
    {"vehicle", kCategory,
     "brerkjouk meifrogoul youvosksai toskakjo yaskyehol tamjelyel folbronkei vandjeplu jomkresex "
     "fenehund jomkresexRB tamjelyelRB meifrogoulRB fenehundRB"},
    {"vehicleDB", kDaybreak,
     "meifrogoulDB jomkresexDB tamjelyelDB jomkresexDX toskakjoDX meifrogoulDX vandjepluDX"},
    {"job", kCategory,
     "drevloskei vilpakla jezondgoum trainjai maltkouka belfosktex tiknanolt vaxmexbok nokgalkork "
     "toltsumsta toltsumstaRB vaxmexbokRB maltkoukaRB"},
    {"jobDB", kDaybreak,
     "vaxmexbokDB tiknanoltDB drevloskeiDX tiknanoltDX vaxmexbokDX maltkoukaDX"},
    {"animal", kCategory,
     "kograltbol butiltmoun nekmondjox laistika zonigroum leshokai nembemtan daildelwox zundjoskuk "
     "vlairmas vlairmasRB leshokaiRB nekmondjoxRB"},
    {"animalDB", kDaybreak,
     "nekmondjoxDB leshokaiDB daildelwoxDX butiltmounDX"},
    {"artifact", kCategory,
     "lakfrafom pambrouk nevleskul drostroda zilkandgam deltkein skiszolpou rakplouzuk saiturslom "
     "tultmipesk lakfrafomRB tultmipeskRB"},
    {"artifactDB", kDaybreak,
     "skiszolpouDB lakfrafomDB"},
    {"plant", kCategory,
     "slarhesum toyezam reigarpoun gimebal faisorgai soxkrexgar yitorfrek rexyaixge trammolgax "
     "peiyaisslo peiyaissloRB trammolgaxRB gimebalRB"},
    {"plantDB", kDaybreak,
     "trammolgaxDB gimebalDB faisorgaiDX yitorfrekDX"},
    {"occult", kCategory,
     "teben yizenwo youlwelmuk joplinyes momouskmen sloxvokix ligreistex kilanplok wulfirmalt vloukrand "
     "sloxvokixEX vloukrandRB"},
    {"occultDB", kDaybreak,
     "sloxvokixDX vloukrandDX"},
    {"ancient", kCategory,
     "gaswasjork gendnebros riltraskal daxjairkdi mamfailval plexwextax salttomtra plokultso tisgrombum "
     "gorkloult gorkloultRB"},
    {"ancientDB", kDaybreak,
     "gorkloultDX"},
    {"cosmic", kCategory,
     "jepoumend waxnusjeim kagrepo guvlodul hiknoukre numzokdrei drestex teplalou boumake skolal "
     "skolalRB drestexEX"},
    {"cosmicDB", kDaybreak,
     ""},
    {"fantasy", kCategory,
     "rofarjer vugondmo sliha bakoundlou krokresend vodrofrur kaifeis hezenddrer turvlezour bemtratrur "
     "slihaEX bemtratrurRB"},
    {"fantasyDB", kDaybreak,
     "slihaDX"},
    {"special", kSpecial,
     "fraiklegik bomiku zergisplok question plonturfo plonturfa troultdil1on1 fraiklegikEX bomikuEX "
     "zergisplokEX"},
    {"jaslous", kSpecial,
     "nondreklo numvoulaik blank guskbelrek warkkourkiller toltsumstaPR slatrekslu leimo vostrelPR "
     "warkkourPR"},
    {"vostrel", kHero,
     "vostrel vostrelEX tregrounPR warkkour warkkourEX frouskja frouskjaEX jeiskmux jeiskmuxEX barkgrer "
     "barkgrerEX bresvejund bresvejundEX nailouk nailoukEX poulkou poulkouEX plimgram plimgramEX",
     {"vostrelNext", "vostrel1"}},
    {"vostrel1", kHero,
     "paikfrand sendma weskstil bomfeik yaiser gourkslen krekfreir zaiskbrir plixmum yaiskfa paikfrandEX "
     "sendmaEX weskstilEX bomfeikEX yaiserEX gourkslenEX krekfreirEX zaiskbrirEX plixmumEX yaiskfaEX",
     {"vostrel1Next", "vostrel2"},
     {"vostrel1Prev", "vostrel"}},
    {"vostrel2", kHero,
     "benbax benbaxEX baskfairk baskfairkEX norktim norktimEX kaikdil kaikdilEX keimfu keimfuEX bromark "
     "bromarkEX stenheilt stenheiltEX broulthus galslund",
     {"vostrelNext", "vostrel3"},
     {"vostrelPrev", "vostrel1"}},
    {"vostrel3", kHero,
     "kiltrind plefo slolyas mouxbun stiltdrult krade wailtmum fonploux teindfrolt trainbreisOT "
     "bresvejundOT nailoukOT poulkouOT plimgramOT weskstilOT sendmaOT bomfeikOT sleixvla barkgrerOT "
     "paikfrandOT",
     {"vostrel2Next", "vostrel4"},
     {"vostrel2Prev", "vostrel2"}},
    {"vostrel4", kHero,
     "zaiskbrirOT plixmumOT yaiskfaOT benbaxOT norktimOT kaikdilOT keimfuOT bromarkOT yaiserOT "
     "gourkslenOT krekfreirOT baskfairkOT wultplis gugasteind stekplound sabrekfol",
     {},
     {"vostrel4Prev", "vostrel3"}},
    {"vostrelFinal", kFinal,
     "vostrelFN vostrelFE warkkourix warkkourFE frouskjaultimate frouskjaFE jeiskmuxultimate jeiskmuxFE "
     "barkgrerFN barkgrerFE bresvejundFN bresvejundFE nailoukFN nailoukFE poulkouFN poulkouFE plimgramFN "
     "plimgramFE",
     {"vostrelFinalNext", "vostrel1Final"}},
    {"vostrel1Final", kFinal,
     "paikfrandFN paikfrandFE sendmaFN sendmaFE weskstilFN weskstilFE bomfeikFN bomfeikFE yaiserFN "
     "yaiserFE gourkslenFN gourkslenFE krekfreirFN krekfreirFE zaiskbrirFN zaiskbrirFE plixmumFN "
     "plixmumFE yaiskfaFN yaiskfaFE",
     {"vostrel1FinalNext", "vostrel2Final"},
     {"vostrel1FinalPrev", "vostrelFinal"}},
    {"vostrel2Final", kFinal,
     "benbaxFN benbaxFE baskfairkFN baskfairkFE norktimFN norktimFE kaikdilFN kaikdilFE keimfuFN "
     "keimfuFE bromarkFN bromarkFE stenheiltFN stenheiltFE",
     {"vostrel2FinalNext", "vostrel3Final"},
     {"vostrel2FinalPrev", "vostrel1Final"}},
    {"vostrel3Final", kFinal,
     "warkkouroneness warkkourdoom warkkourcross plefoplosion kiltrindrusvlu plefofever slolyasfantasy "
     "poulkoucross tesdaisyom gourkslenreirbunzi gourkslenreirbunzicombo",
     {"vostrel3FinalNext", "vostrel4Final"},
     {"vostrel3FinalPrev", "vostrel2Final"}},
    {"vostrel4Final", kFinal,
     "",
     {},
     {"vostrel4FinalPrev", "vostrel3Final"}},
    {"darkride", kDark,
     "nailoukDR poulkouDR krekfreirDR benbaxDR keimfuDR paikfrandDR plixmumDR bresvejundDR trainbreisDR "
     "plimgramDR nailoukDE poulkouDE krekfreirDE benbaxDE keimfuDE bresvejundDE trainbreisDE plimgramDE",
     {"vostrelDarkNext", "darkride2"}},
    {"darkride2", kDark,
     "norktimDR bromarkDR voukplon",
     {},
     {"vostrelDarkPrev", "darkride"}},
};
// clang-format on

}  // namespace

// The entries lie in a constant array that lasts for the whole run, so callers may keep references
// to pages and views of their labels, as CardMenu::setUp() does in its handlers. The names in
// cards are parted by single spaces. Adjacent literals are joined without a gap, so each piece but
// the last must end in a space: in insect, losing the one after vurhanjok would give the single
// name vurhanjokfisvlirk.
std::span<const MenuPage> menuPages() { return kPages; }

// Links between entries form chains: from vostrel, next leads through vostrel1, vostrel2 and
// vostrel3 to vostrel4, whose empty next ends the chain. A link's button can't be worked out from
// the page's label, since vostrel and vostrel2 both use vostrelNext with different targets, so
// each link has to carry both names.
const MenuPage& menuPage(std::string_view label) {
  // The search compares text from the top of the table, so labels have to be unique: a second
  // entry with the same label would never be found.
  const auto* page = std::ranges::find(kPages, label, &MenuPage::label);
  // A link's target is looked up only when its button is tapped, so a misspelt one comes to light
  // at that tap and not while the menu is being set up. An unknown menuSelect throws in
  // selectionMenuIcon() before the icons are touched.
  if (page == std::end(kPages)) throw std::runtime_error("the card menu has no page " + std::string(label));
  return *page;
}

}  // namespace beltsim
