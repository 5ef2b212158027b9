/*
 * Holds the loaded card list to fixed totals, places, bases, voices and backs. The fixture's tests
 * walk catalogue_.BUCKLE() or fetch single records by name and compare them with literal tables,
 * so a change to the card data has to be repeated here. The last two tests need no catalogue,
 * because cardBackName and stripMarkers work on the name alone.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "catalogue/card_backs.h"
#include "catalogue/loaded_catalogue.h"
#include "catalogue/markers.h"

namespace beltsim {
namespace {

using testing::ElementsAre;
using Counts = std::map<std::string_view, int>;
using Cards = LoadedCatalogue;

TEST_F(Cards, Totals) {
  std::set<std::string_view> names;
  std::set<std::string_view> bases;
  Counts categories;
  Counts origins;
  Counts markers;
  for (const CardRecord& record : catalogue_.BUCKLE()) {
    names.insert(record.name);
    bases.insert(record.base);
    ++categories[record.cardType];
    // Cards whose origin is simply their own category are pooled under one label; otherwise this
    // map would repeat the categories counted above.
    ++origins[record.originType == record.cardType ? "its category" : record.originType];
    ++markers[markerOf(record.name)];
  }
  // Each of the three maps below also adds up to 356, one count per record. Together with this
  // size, that proves that no name occurs twice. A new card therefore changes the number of names
  // and one entry in each map.
  EXPECT_EQ(names.size(), 356U);
  EXPECT_EQ(bases.size(), 168U);
  EXPECT_EQ(categories, (Counts{{"insect", 32},
                                {"vehicle", 45},
                                {"job", 30},
                                {"animal", 70},
                                {"artifact", 22},
                                {"plant", 32},
                                {"occult", 31},
                                {"ancient", 50},
                                {"cosmic", 12},
                                {"fantastic", 32}}));
  EXPECT_EQ(origins, (Counts{{"its category", 162}, {"vostrel", 178}, {"special", 16}}));
  // The empty key counts the 172 cards without a marker.
  EXPECT_EQ(markers, (Counts{{"", 172},
                             {"PR", 4},
                             {"EX", 33},
                             {"DX", 20},
                             {"DB", 13},
                             {"DR", 12},
                             {"DE", 8},
                             {"FN", 23},
                             {"FE", 26},
                             {"OT", 23},
                             {"RB", 22}}));
}

TEST_F(Cards, StandInTheirOrderAndAreFoundByExactName) {
  // Places count from 0, so 355 is the last of the 356 cards. Inserting a card shifts every later
  // one, and the entries after it have to move too.
  const std::map<std::size_t, std::string_view> positions = {
      {0, "troultdil1"}, {2, "troultdil1RB"}, {19, "brerkjouk"}, {133, "jepoumend"},  {158, "vostrel"},
      {247, "weskstil"}, {336, "guskbelrek"}, {339, "blank"},    {352, "fraiklegik"}, {355, "troultdil1on1"}};
  const std::vector<CardRecord>& cards = catalogue_.BUCKLE();
  // Where a record stands; past the end for one that is not in the list.
  const auto placeOf = [&](const CardRecord* record) {
    // Compares addresses, so find has to return the list's own element. A copy, or null for an
    // unknown name, matches nothing and gives the size of the list. The lambda must take the card
    // by reference for this to work.
    const auto place = std::ranges::find_if(cards, [&](const CardRecord& card) { return &card == record; });
    return static_cast<std::size_t>(place - cards.begin());
  };
  // A card that has moved is named, with the place where it is found and the card that stands in its own.
  for (const auto& [position, name] : positions) {
    // at throws if the list has become too short, instead of reading past its end.
    EXPECT_EQ(cards.at(position).name, name) << "at " << position;
    EXPECT_EQ(placeOf(catalogue_.find(name)), position) << "the place of " << name;
  }
  // Only the full name in its exact case is found: tregroun is refused although there is a
  // tregrounPR, and so is Troultdil1 with a capital.
  for (const char* name : {"tregroun", "Troultdil1", "none", ""}) EXPECT_EQ(catalogue_.find(name), nullptr);
}

TEST_F(Cards, NineAreNotNamedAfterTheirBase) {
  using Bases = std::map<std::string_view, std::string_view>;
  Bases bases;
  for (const CardRecord& record : catalogue_.BUCKLE()) {
    // Collects the cards whose base can't be had by stripping the name. kaikdilnextOT strips to
    // kaikdilnext, but its base is kaikdil. toltsumstaPR is here for the opposite reason: its base
    // keeps the PR that stripping takes away. Matching by slot goes by this base, so a change here
    // also changes which cards pair up.
    if (stripMarkers(record.name) != record.base) bases[record.name] = record.base;
  }
  EXPECT_EQ(bases, (Bases{{"warkkourix", "warkkour"},
                          {"kiltrindrusvlu", "kiltrind"},
                          {"plefofever", "plefo"},
                          {"slolyasfantasy", "slolyas"},
                          {"jeiskmuxultimate", "jeiskmux"},
                          {"frouskjaultimate", "frouskja"},
                          {"kaikdilnextOT", "kaikdil"},
                          {"sleixvla", "trainbreis"},
                          {"toltsumstaPR", "toltsumstaPR"}}));
}

TEST_F(Cards, VoicesFollowTheNamingRules) {
  // Lists a card's voices in the order of voicesOf, with an empty string for a voice it lacks, so
  // the order is checked along with the names.
  const auto voiceNames = [&](std::string_view name) {
    std::vector<std::string_view> names;
    for (const SoundHandle voice : voicesOf(card(name))) names.push_back(nameOf(voice));
    return names;
  };
  // The marker EX appears in none of the names. Entries five to seven are the three final voices,
  // which this card lacks, and the first name comes again in fourth place, where sendma below has
  // a finish voice of its own.
  EXPECT_THAT(
      voiceNames("sloxvokixEX"),
      ElementsAre("vostrelSloxvokixNameSound", "vostrelOtherHenshinSound", "vostrelMagnumSloxvokixNameSound",
                  "vostrelSloxvokixNameSound", "", "", "", "sloxvokixYilpaskeltNameSound",
                  "sloxvokixBomikuNameSound", "bimjixriverSloxvokixNameSound",
                  "bimjixriverSloxvokixHenshinSound", "sloxvokixRBNameSound",
                  "sloxvokixOnlyNameFroumrarkSound", "sloxvokixNameSound", "sloxvokixOnlyNameSound"));
  EXPECT_THAT(
      voiceNames("sendma"),
      ElementsAre("vostrelSendmaNameSound", "vostrelSendmaHenshinSound", "vostrelMagnumSendmaNameSound",
                  "vostrelSendmaFinishNameSound", "stojelriserSendmaFinalNameSound",
                  "vostrelSendmaFNHenshinSound", "stojelriserSendmaFinalAttackSound",
                  "sendmaYilpaskeltNameSound", "sendmaBomikuNameSound", "bimjixriverSendmaNameSound",
                  "bimjixriverSendmaHenshinSound", "sendmaRBNameSound", "sendmaOnlyNameFroumrarkSound",
                  "sendmaNameSound", "sendmaOnlyNameSound"));
}

TEST_F(Cards, VoiceExceptions) {
  using C = CardRecord;
  // The field is a pointer to a member, so one table can check any voice of any card. Handle names
  // are compared letter by letter, even where they differ from the card's name: tiknanoltDB has
  // bimjixriverTiknanolNameSound, and mouxbun has mouxbanBomikuNameSound. Several sources can meet
  // in one card: sleixvla has one voice named after frouskja and another after trainbreis, which
  // is its base. For transformations the marker may stay, as in GourkslenFN, or vanish, as in
  // Keimfu for keimfuOT.
  const struct {
    std::string_view name;
    SoundHandle C::*field;
    std::string_view handleName;
  } cases[] = {
      // For all cards of a voice stem.
      {"tiknanoltDB", &C::bimjixNameSound, "bimjixriverTiknanolNameSound"},
      {"blankEX", &C::bimjixHenshinSound, ""},
      {"blank", &C::onlyNameFroumrarkSound, ""},
      {"numvoulaik", &C::onlySound, "specialOnlyNameSound"},
      {"leimo", &C::onlySound, "leimoDeszostalOnlyNameSound"},
      {"fraiklegikEX", &C::onlyNameFroumrarkSound, "fraiklegikFroumrarkNameSound"},
      {"vostrel", &C::vostrelNameSound, "vostrelriverVostrelNameSound"},
      {"vostrel", &C::activeSound, "vostrelNameSound"},
      {"vostrelPR", &C::bomikuNameSound, "vostrelBomikuTroultdilNameSound"},
      {"wailtmum", &C::vostrelMagnumSound, "vostrelMagnumSupportKorweirNameSound"},
      {"mouxbun", &C::bomikuNameSound, "mouxbanBomikuNameSound"},
      {"gourkslenFN", &C::activeSound, "uzuNameSound"},
      // Borrowed voices, with the lender's exceptions.
      {"question", &C::activeSound, "extraNameSound"},
      {"guskbelrek", &C::activeSound, "specialNameSound"},
      {"plefoplosion", &C::vostrelNameSound, "vostrePlefoNameSound"},
      {"voukplon", &C::vostrelFinalAttackSound, "stojelriserStallotasFinalAttackSound"},
      {"sleixvla", &C::plonturfaUnitNameSound, "frouskjaRBNameSound"},
      // For single cards.
      {"sleixvla", &C::yilpaskeltNameSound, "trainbreisYilpaskeltNameSound"},
      {"plonturfo", &C::vostrelFinishNameSound, "vostrelExtraNameSound"},
      {"plonturfo", &C::vostrelMagnumSound, "vostrelSpecialNameSound"},
      {"warkkourPR", &C::activeSound, "warkkourEXNameSound"},
      {"warkkourPR", &C::onlySound, "warkkourOnlyNameSound"},
      {"gugasteind", &C::vostrelNameSound, "vostrelMagnumStasktramkorweirNameSound"},
      {"keimfuDE", &C::vostrelNameSound, "vostrelBailneiNameSound"},
      // What a past hero transforms into.
      {"jeiskmuxEX", &C::vostrelHenshinSound, "vostrelTrainbreisHenshinSound"},
      {"gourkslenFN", &C::vostrelHenshinSound, "vostrelGourkslenFNHenshinSound"},
      {"warkkourFE", &C::vostrelHenshinSound, "vostrelWarkkourixHenshinSound"},
      {"plefofever", &C::vostrelHenshinSound, "vostrePlefoFeverHenshinSound"},
      {"vostrelFE", &C::vostrelHenshinSound, "vostrelriverVostrelHenshinSound"},
      {"sabrekfol", &C::vostrelHenshinSound, "vostrelSabrekfolHenshinSound"},
      {"warkkourcross", &C::vostrelHenshinSound, "vostrelWarkkourblackHenshinSound"},
      {"bomfeikOT", &C::vostrelHenshinSound, "vostrelNundskekHenshinSound"},
      {"bromarkDR", &C::vostrelHenshinSound, "vostrelAnotherBromarkHenshinSound"},
      {"nailoukDE", &C::vostrelHenshinSound, "vostrelZeisfredaiHenshinSound"},
      {"keimfuOT", &C::vostrelHenshinSound, "vostrelKeimfuHenshinSound"},
      {"kaikdilnextOT", &C::vostrelHenshinSound, "vostrelKaikdilHenshinSound"},
  };
  for (const auto& [name, field, handleName] : cases) {
    // Reads the field that the row names from the card that the row names.
    EXPECT_EQ(nameOf(card(name).*field), handleName) << name;
  }
}

TEST_F(Cards, OnlyPastHeroesHaveFinalVoicesAndThenAllThree) {
  // Filled in list order, and ElementsAre checks that order too. Of the 178 cards of origin
  // vostrel counted in Totals, these nine have no final voices, which leaves 169 that have all
  // three.
  std::vector<std::string_view> heroesWithout;
  for (const CardRecord& record : catalogue_.BUCKLE()) {
    SCOPED_TRACE(record.name);
    const bool hasFinal = static_cast<bool>(record.vostrelFinalNameSound);
    EXPECT_EQ(static_cast<bool>(record.vostrelFinalHenshinSound), hasFinal);
    EXPECT_EQ(static_cast<bool>(record.vostrelFinalAttackSound), hasFinal);
    // Holds in one direction only: a final voice requires the origin vostrel, but that origin does
    // not promise a final voice.
    EXPECT_TRUE(!hasFinal || record.originType == "vostrel");
    if (!hasFinal && record.originType == "vostrel") heroesWithout.push_back(record.name);
  }
  EXPECT_THAT(heroesWithout, ElementsAre("tregrounPR", "krade", "fonploux", "teindfrolt", "mouxbun",
                                         "stiltdrult", "wailtmum", "broulthus", "galslund"));
}

TEST_F(Cards, EveryBackIsUsedAndOnlyPastHeroesAndOneMoreHaveTheDefault) {
  std::set<std::string_view> used;
  for (const CardRecord& record : catalogue_.BUCKLE()) {
    // Cards with the base vostrel or tregroun share the heroes' origin but not the default back;
    // vostrelFE, for one, has backside_vostrel.
    const bool isPlainHero =
        record.originType == "vostrel" && record.base != "vostrel" && record.base != "tregroun";
    const std::string_view back = cardBackName(record.name);
    // Compares two truth values, so it fails both when a plain hero lacks the default back and
    // when another card has it. noxkoumusk is the one exception.
    EXPECT_EQ(back == "backside_stojelkorweir", isPlainHero || record.name == "noxkoumusk") << record.name;
    used.insert(back);
  }
  EXPECT_EQ(used.size(), 63U);
  // The list of backs must name each used one exactly once: a back that no card uses fails here,
  // and so does a duplicate or a missing one.
  EXPECT_THAT(allCardBackNames(), testing::UnorderedElementsAreArray(used));
}

TEST(CardBacks, IgnoreEveryMarkerButReplicaAndRainbow) {
  // meifrogoul keeps its usual back with DB, while RB and DX each give it another. With DX the
  // group of the card still counts: meifrogoulDX gets backside_replicard, but vloukrandDX gets
  // backside_numbertenrepli. question has the blankRB back although its name carries no marker.
  const std::map<std::string_view, std::string_view> cases = {{"meifrogoulDB", "backside_steamtroultdil"},
                                                              {"meifrogoulRB", "backside_steamtroultdilRB"},
                                                              {"meifrogoulDX", "backside_replicard"},
                                                              {"vloukrandDX", "backside_numbertenrepli"},
                                                              {"vloukrandRB", "backside_numbertenRB"},
                                                              {"toltsumstaPR", "backside_numberten"},
                                                              {"sloxvokixEX", "backside_toskakjo"},
                                                              {"blankEX", "backside_blank"},
                                                              {"question", "backside_blankRB"},
                                                              {"vostrelFE", "backside_vostrel"}};
  for (const auto& [name, back] : cases) EXPECT_EQ(cardBackName(name), back) << name;
}

TEST(Markers, EachIsStrippedOnceAndOnlyInCapitals) {
  EXPECT_EQ(stripMarkers("fisvlirkRB"), "fisvlirk");
  // The second argument selects a smaller set of markers, and RB is not in it, so the name comes
  // back whole.
  EXPECT_EQ(stripMarkers("fisvlirkRB", ALL_CARD_TYPE_OTHER), "fisvlirkRB");
  // Only the capital EX goes; the same letters in lower case belong to the name.
  EXPECT_EQ(stripMarkers("drestexEX"), "drestex");
  // A marker is removed wherever it stands, not just at the end, but only its first occurrence:
  // the first EX and the UR go, and the second EX stays.
  EXPECT_EQ(stripMarkers("aEXbEXcUR"), "abEXc");
}

}  // namespace
}  // namespace beltsim
