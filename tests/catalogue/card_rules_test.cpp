/*
 * Checks how cards get into the left and right slots, how two held cards are judged as a match,
 * and how a partner is sought for a single one. The fixture ties one member state to the rules, so
 * calls on rules_ change member_ and the tests read the result there. Tests with a table of cases
 * call hold for each row, which empties both slots and fills them again.
 */
#include "state/card_rules.h"

#include "catalogue/loaded_catalogue.h"

namespace beltsim {
namespace {

class Rules : public LoadedCatalogue {
 protected:
  // An empty name leaves that slot empty.
  void hold(std::string_view left, std::string_view right, std::string_view unitName = "") {
    // A failed lookup leaves the old card in place, so without this an empty name would keep the
    // card of the previous case.
    for (const Side side : kSides) rules_.clearDataCard(side);
    // A misspelt card name fails here. ASSERT leaves only hold, not the test that called it, so
    // the checks that follow still run.
    ASSERT_EQ(rules_.findInArray(left, Side::kLeft), !left.empty());
    ASSERT_EQ(rules_.findInArray(right, Side::kRight), !right.empty());
    member_.unitName = unitName;
  }

  KorweirMember member_;
  // Declared after member_ because it is built from it, and members are built in the order of
  // declaration.
  CardRules rules_{catalogue_, member_};
};

TEST_F(Rules, ALookupReplacesTheWholeSlotAndNothingElse) {
  hold("sendma", "bomikuEX");
  // Compares addresses: the slot refers to the catalogue's own record.
  EXPECT_EQ(&member_.itemLeft.card(), &card("sendma"));
  member_.itemLeft.indriver = member_.isHenshin = member_.isFinish = true;

  // An unknown name returns false and leaves the slot with its card and its indriver flag as they
  // were.
  EXPECT_FALSE(rules_.findInArray("none", Side::kLeft));
  EXPECT_TRUE(member_.itemLeft.indriver);
  EXPECT_EQ(rules_.getCardTypeLeft(), "animal");

  EXPECT_TRUE(rules_.findInArray("troultdil1DB", Side::kLeft));
  EXPECT_TRUE(member_.itemLeft.isChosen());
  EXPECT_EQ(member_.itemLeft.card().onlySound, card("troultdil1").onlySound);
  EXPECT_FALSE(member_.itemLeft.card().vostrelFinalAttackSound);
  // Replacing a card keeps these two flags, while emptying the slot, as in the next test, ends
  // both.
  EXPECT_TRUE(member_.isHenshin && member_.isFinish);
  EXPECT_EQ(rules_.getCardTypeLeft(), "insect");
  EXPECT_EQ(rules_.getCardTypeRight(), "vehicle");
  EXPECT_TRUE(rules_.isExistCard("troultdil1DB"));
  // isExistCard wants the exact name, marker included. isExistOriginCard looks past the marker and
  // finds bomiku in the held bomikuEX.
  EXPECT_FALSE(rules_.isExistCard("troultdil1"));
  EXPECT_TRUE(rules_.isExistOriginCard("bomiku"));
}

TEST_F(Rules, EmptyingASlotEndsTheTransformationAndKeepsTheOrigin) {
  hold("jepoumend", "turvlezour");
  member_.itemLeft.indriver = member_.isHenshin = member_.isFinish = member_.isReadyFinish = true;
  rules_.clearDataCardLeft();
  EXPECT_TRUE(member_.itemLeft.isEmpty());
  // card() may still be called on an empty slot and gives a record without an activeSound.
  EXPECT_FALSE(member_.itemLeft.indriver || member_.itemLeft.card().activeSound);
  // The origin type outlives the card, although the card type is already empty.
  EXPECT_EQ(member_.itemLeft.originType(), "cosmic");
  EXPECT_EQ(rules_.getCardTypeLeft(), "");
  EXPECT_FALSE(member_.isHenshin || member_.isFinish);
  EXPECT_TRUE(member_.isReadyFinish);
  EXPECT_EQ(member_.itemRight.name(), "turvlezour");
}

TEST_F(Rules, TheOtherItemAndTheGunIgnoreUnknownNames) {
  EXPECT_TRUE(rules_.findInArrayOther("plefo"));
  EXPECT_FALSE(rules_.findInArrayOther("none"));
  EXPECT_EQ(member_.itemOther.cardName, "plefo");
  EXPECT_EQ(member_.itemOther.originType, "vostrel");
  EXPECT_EQ(nameOf(member_.itemOther.onlyNameSound), "plefoOnlyNameSound");
  EXPECT_EQ(nameOf(member_.itemOther.vostrelMagnumSound), "vostrelMagnumWarkkourNameSound");
  rules_.clearDataOther();
  // Unlike the left slot above, the other item loses its origin type when it is cleared.
  EXPECT_EQ(member_.itemOther.originType, "");

  // This lookup returns a sound and needs no slot. The RB card gives the voice named after plain
  // fisvlirk, and an unknown name gives an empty handle.
  EXPECT_EQ(nameOf(rules_.findCardTregrounGun("fisvlirkRB")), "fisvlirkOnlyNameSound");
  EXPECT_FALSE(rules_.findCardTregrounGun("none"));
}

TEST_F(Rules, TheUnitChoosesTheTable) {
  const struct {
    std::string_view unitName;
    bool isModeSpecial;
    std::string_view henshin, finish;
  } cases[] = {
      {"", true, "troultdil1MeifrogoulHenshinSound", "troultdil1MeifrogoalFinishSound"},
      {"bomikuUnit", false, "troultdil1MeifrogoulHenshinSound", "troultdil1MeifrogoalFinishSound"},
      {"yilpaskelt", false, "yilpaskeltHenshinOtherSound", "yilpaskeltKreivlenFinishNameSound"},
      {"yilpaskelt", true, "yilpaskeltQHenshinOtherSound", "yilpaskeltWindFinishNameSound"},
      {"tregroufestulsain", false, "", "troultdil1MeifrogoalFinishIgniterSound"},
      {"plonturfaUnit", false, "", "steamtroultdilRBFinishSound"},
      {"geskedamdriver", false, "", ""},
  };
  // The same two cards are held each time, so differences come from the unit and the mode alone.
  // The mode changes the result for yilpaskelt, and an empty name means that the unit's table has
  // no such sound for this pair.
  for (const auto& [unitName, isModeSpecial, henshin, finish] : cases) {
    hold("meifrogoulRB", "troultdil1", unitName);
    const MatchResult match = rules_.checkMatchSound(isModeSpecial);
    EXPECT_EQ(nameOf(match.henshinSound), henshin) << unitName;
    EXPECT_EQ(nameOf(match.finishSound), finish) << unitName;
  }
}

TEST_F(Rules, SlotsMatchByBaseAndNamesWithoutTheirMarkers) {
  const struct {
    std::string_view left, right, unitName;
    bool byBase, byName, isCosmic;
  } cases[] = {
      {"troultdil1DB", "meifrogoulRB", "", true, true, false},
      {"jepoumend", "turvlezour", "", true, true, true},
      {"turvlezour", "jepoumend", "geskedamdriver", true, true, true},  // a row without voices
      {"jepoumend", "troultdil1", "", false, false, false},
      {"troultdil1", "", "", false, false, false},
      {"warkkourix", "tregrounPR", "", true, false, false},
      {"guskbelrek", "toltsumstaPR", "", true, false, false},
      {"blank", "toltsumstaPR", "", false, true, false},
  };
  for (const auto& [left, right, unitName, byBase, byName, isCosmic] : cases) {
    SCOPED_TRACE(testing::Message() << left << " and " << right);
    hold(left, right, unitName);
    // The slots are judged by the base of each card, the names below by what is left without
    // markers. warkkourix has the base warkkour and so matches tregrounPR only here; toltsumstaPR
    // keeps PR in its base and so matches blank only by name.
    EXPECT_EQ(rules_.checkMatchSound(false).isBestMatch, byBase);
    EXPECT_EQ(rules_.checkMatchSound(false).isFantaCosmic, isCosmic);
    EXPECT_EQ(rules_.checkMatchSound(left, right, false).isBestMatch, byName);
  }
}

TEST_F(Rules, ANumberTenCardCountsBesideThePlainBlankOnly) {
  // Either slot may hold the blank, but it must be the card named exactly blank, so blankEX does
  // not count. The marker of the card beside it makes no difference.
  const struct {
    std::string_view left, right;
    bool expected;
  } cases[] = {{"blank", "fisvlirkRB", true},   {"vloukrandDX", "blank", true},
               {"blank", "toltsumstaPR", true}, {"blankEX", "fisvlirk", false},
               {"blank", "blank", false},       {"blank", "", false}};
  for (const auto& [left, right, expected] : cases) {
    hold(left, right);
    EXPECT_EQ(rules_.isExistNumberTenCard(), expected) << left << " and " << right;
  }
  EXPECT_TRUE(CardRules::isExistNumberTenCard("gorkloultRB"));
  EXPECT_FALSE(CardRules::isExistNumberTenCard("skolal"));
}

TEST_F(Rules, ThePartnerIsTheFirstMatchAndHasTheSameMarkerIfItCan) {
  // troultdil1RB gets meifrogoulRB, but lindbrovleDX has to make do with a rakplouzuk without
  // marker. The partner can also depend on the unit, as the two rows for noxkoumusk show, and an
  // empty string stands for no partner.
  const struct {
    std::string_view held, unitName, partner;
  } cases[] = {
      {"troultdil1", "", "meifrogoul"},
      {"troultdil1RB", "", "meifrogoulRB"},
      {"lindbrovleDX", "", "rakplouzuk"},
      {"trainbreisOT", "", "trainbreisOT"},
      {"noxkoumusk", "", "vostrel"},
      {"noxkoumusk", "geskedamdriver", "sloxvokix"},
      {"warkkourix", "", ""},
      {"question", "", ""},
  };
  for (const auto& [held, unitName, expected] : cases) {
    for (const Side side : kSides) {
      SCOPED_TRACE(held);
      const bool isLeft = side == Side::kLeft;
      hold(isLeft ? held : "", isLeft ? "" : held, unitName);
      // Starts from the opposite of the expected value, so the check below proves that findPartner
      // sets it. It does so even for warkkourix, which has no partner.
      member_.isMenuLeft = !isLeft;
      const std::optional<Partner> partner = rules_.findPartner(false);
      EXPECT_EQ(member_.isMenuLeft, isLeft);
      EXPECT_EQ(partner ? partner->name : "", expected);
      EXPECT_TRUE(!partner || partner->side == opposite(side));
    }
  }
}

TEST_F(Rules, NoPartnerIsSoughtForTwoCardsOrNone) {
  for (const std::string_view both : {"troultdil1", ""}) {
    // Tries both start values, since a single one would hide a write of that same value.
    for (const bool isMenuLeft : {false, true}) {
      hold(both, both);
      member_.isMenuLeft = isMenuLeft;
      EXPECT_FALSE(rules_.findPartner(false));
      EXPECT_EQ(member_.isMenuLeft, isMenuLeft);
    }
  }
}

}  // namespace
}  // namespace beltsim
