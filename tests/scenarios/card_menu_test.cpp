/*
 * Walks through the card menu by its buttons and checks which page each one leads to, which cards
 * the page holds and whether every control has room for a finger. The fixture opens the menu from
 * the left slot, and the tests go on from there. What a button does depends on the mode and page
 * left by earlier taps, so the walk table and the chains of taps work only in their written order.
 * Other tests cover the way back, the mode selector and the page shown when the menu is opened
 * again.
 */
#include <set>

#include "replay/reach.h"
#include "runtime/hit_test.h"
#include "scenarios/player.h"
#include "shell/simulator_root.h"

namespace beltsim {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One stop on a walk through the whole menu: the button that leads there, and what the page holds.
struct Stop {
  const char* button;
  const char* page;
  std::size_t cards;
  // Stays empty for a page without cards, which the walk compares with an empty string.
  const char* firstCard = "";
};

// The rows form one path and cannot be reordered. menuSelectInsect leads to insect at the start,
// but to insectDB once changeModeCardRide has switched the mode; vostrelNext leads on from vostrel
// to vostrel1 and also from vostrel2 to vostrel3.
constexpr Stop kWalk[] = {
    {"menuSelectInsect", "insect", 13, "troultdil1"},
    {"menuSelectVehicle", "vehicle", 14, "brerkjouk"},
    {"menuSelectJob", "job", 13, "drevloskei"},
    {"menuSelectAnimal", "animal", 13, "kograltbol"},
    {"menuSelectArtifact", "artifact", 12, "lakfrafom"},
    {"menuSelectPlant", "plant", 13, "slarhesum"},
    {"menuSelectOccult", "occult", 12, "teben"},
    {"menuSelectAncient", "ancient", 11, "gaswasjork"},
    {"menuSelectCosmic", "cosmic", 12, "jepoumend"},
    {"menuSelectFantasy", "fantasy", 12, "rofarjer"},
    {"changeModeCardRide", "fantasyDB", 1, "slihaDX"},
    {"menuSelectCosmic", "cosmicDB", 0},
    {"menuSelectAncient", "ancientDB", 1, "gorkloultDX"},
    {"menuSelectOccult", "occultDB", 2, "sloxvokixDX"},
    {"menuSelectPlant", "plantDB", 4, "trammolgaxDB"},
    {"menuSelectArtifact", "artifactDB", 2, "skiszolpouDB"},
    {"menuSelectAnimal", "animalDB", 4, "nekmondjoxDB"},
    {"menuSelectJob", "jobDB", 6, "vaxmexbokDB"},
    {"menuSelectVehicle", "vehicleDB", 7, "meifrogoulDB"},
    {"menuSelectInsect", "insectDB", 6, "troultdil1DB"},
    {"menuSelectSpecial", "special", 10, "fraiklegik"},
    {"menuSelectJaslous", "jaslous", 10, "nondreklo"},
    {"menuSelectVostrel", "vostrel", 19, "vostrel"},
    {"vostrelNext", "vostrel1", 20, "paikfrand"},
    {"vostrel1Next", "vostrel2", 16, "benbax"},
    {"vostrelNext", "vostrel3", 20, "kiltrind"},
    {"vostrel2Next", "vostrel4", 16, "zaiskbrirOT"},
    {"changeModeNormalRide", "vostrelFinal", 18, "vostrelFN"},
    {"vostrelFinalNext", "vostrel1Final", 20, "paikfrandFN"},
    {"vostrel1FinalNext", "vostrel2Final", 14, "benbaxFN"},
    {"vostrel2FinalNext", "vostrel3Final", 11, "warkkouroneness"},
    {"vostrel3FinalNext", "vostrel4Final", 0},
    {"changeModeCardFinal", "darkride", 18, "nailoukDR"},
    {"vostrelDarkNext", "darkride2", 3, "norktimDR"},
};

class CardMenuPages : public testing::Test, protected Player {
 protected:
  CardMenuPages() { tap("selectCardLeft"); }

  // The label of the list clip is the name of the page, or "none" once a picked card has closed
  // the menu.
  std::string page() { return label("areaMenuList"); }

  // Taps each in turn, and gives the page shown at the end.
  std::string after(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) tap(button);
    return page();
  }

  std::vector<std::string> cardsShown() {
    std::vector<std::string> names;
    // Names come in the order of the grid's children, so the first child is what a stop's
    // firstCard is compared with.
    for (const auto& card : replay().clip("cardGrid").children()) names.push_back(card->name());
    return names;
  }

  std::vector<std::string> litIcons() {
    std::vector<std::string> names;
    for (const auto& clip : replay().clip("areaMenuList").children()) {
      // The name test leaves out the list's other children, such as the mode and paging buttons,
      // which are not category icons.
      if (clip->name().starts_with("menuSelect") && clip->currentLabel() == "active") {
        names.push_back(clip->name());
      }
    }
    return names;
  }

  void expectRoomForEveryControl() {
    const auto controls = reachableControls(replay().stage().top());
    for (const Clip* control : controls) {
      const Rect area = tapBounds(*control);
      EXPECT_GE(std::min(area.width, area.height), 128) << control->name();
      // Less than one unit of the width may fall outside this rectangle: a control 128 wide must
      // keep more than 127 inside. The next check does the same for the height.
      EXPECT_GT(area.intersected({0, 100, 2048, 1052}).width, area.width - 1) << control->name();
      EXPECT_GT(area.intersected({0, 100, 2048, 1052}).height, area.height - 1) << control->name();
      const auto overlaps = [&](const Clip* other) { return !area.intersected(tapBounds(*other)).empty(); };
      // The count includes the control itself, so exactly 1 means that it overlaps no other.
      EXPECT_EQ(std::ranges::count_if(controls, overlaps), 1) << control->name();
    }
  }
};

TEST_F(CardMenuPages, OfferEveryCardButThreeExactlyOnce) {
  // Starts with the three cards that no page offers. As a multiset it keeps duplicates, so a card
  // found on two pages, or one of these three found on any page, makes the final comparison fail.
  std::multiset<std::string> offered{"blankEX", "kaikdilnextOT", "noxkoumusk"};
  for (const Stop& stop : kWalk) {
    SCOPED_TRACE(stop.page);
    // Later stops start from this page, so a wrong one ends the test at once instead of failing
    // every stop after it.
    ASSERT_EQ(after({stop.button}), stop.page);
    const auto cards = cardsShown();
    EXPECT_EQ(cards.size(), stop.cards);
    EXPECT_EQ(cards.empty() ? "" : cards.front(), stop.firstCard);
    // The button's name alone proves little; the picture on it must be that of the same card.
    for (const std::string& card : cards) EXPECT_EQ(shownIn("cardGrid." + card + ".ridecard"), card);
    offered.insert(cards.begin(), cards.end());
    expectRoomForEveryControl();
  }
  std::multiset<std::string> all;
  for (const CardRecord& card : rootOf(replay()).catalogue().BUCKLE()) all.emplace(card.name);
  EXPECT_EQ(offered, all);
}

TEST_F(CardMenuPages, EveryCardButtonPutsItsCardInTheSlot) {
  std::vector<std::string> cards;
  for (const Stop& stop : kWalk) {
    tap(stop.button);
    std::ranges::copy(cardsShown(), std::back_inserter(cards));
  }
  // This is the sum of the card counts in kWalk. The names are gathered in a first pass because
  // picking a card closes the menu and would break the walk.
  ASSERT_EQ(cards.size(), 353);
  for (const std::string& card : cards) {
    pickFromMenu(card);
    ASSERT_EQ(page(), "none") << card;
    EXPECT_EQ(shownIn("areaCardLeft.ridecard"), card);
    tap("selectCardLeft.removeButton");
    tap("selectCardLeft.activeButton");
  }
}

TEST_F(CardMenuPages, ThePreviousButtonsLeadBack) {
  after({"menuSelectVostrel", "vostrelNext", "vostrel1Next", "vostrelNext", "vostrel2Next"});
  // Only the page at the end of the chain is compared. Four steps back undo the four steps forward
  // from vostrel to vostrel4.
  EXPECT_EQ(after({"vostrel4Prev", "vostrel2Prev", "vostrelPrev", "vostrel1Prev"}), "vostrel");
  after(
      {"cardModeSelect", "vostrelFinalNext", "vostrel1FinalNext", "vostrel2FinalNext", "vostrel3FinalNext"});
  EXPECT_EQ(after({"vostrel4FinalPrev", "vostrel3FinalPrev", "vostrel2FinalPrev", "vostrel1FinalPrev"}),
            "vostrelFinal");
  EXPECT_EQ(after({"cardModeSelect", "vostrelDarkNext", "vostrelDarkPrev"}), "darkride");
}

TEST_F(CardMenuPages, TheSelectorTogglesACategoryAndCyclesThePastHeroes) {
  // One tap on the selector, with everything it must change: the sound, the mode, the page and the
  // icons. Exactly one icon may be lit.
  const auto turn = [this](const char* mode, const char* shown, const char* icon) {
    EXPECT_THAT(tap("cardModeSelect"), ElementsAre("cardModeRotateSound"));
    EXPECT_EQ(label("cardModeSelect"), mode);
    EXPECT_EQ(page(), shown);
    EXPECT_THAT(litIcons(), ElementsAre(icon));
  };
  turn("daybreak", "insectDB", "menuSelectInsect");
  turn("ride", "insect", "menuSelectInsect");
  EXPECT_THAT(tap("menuSelectVostrel"), IsEmpty());
  turn("final", "vostrelFinal", "menuSelectVostrel");
  turn("dark", "darkride", "menuSelectVostrel");
  // Leaves the first dark page before the last turn, to show that the cycle returns to vostrel
  // from the second page too.
  tap("vostrelDarkNext");
  turn("vostrel", "vostrel", "menuSelectVostrel");
}

TEST_F(CardMenuPages, DaybreakModeOutlastsAllButASpecialPage) {
  // The past-hero pages visited in between have modes of their own, but the daybreak mode chosen
  // before them still holds for the next category.
  EXPECT_EQ(after({"cardModeSelect", "menuSelectVostrel", "menuSelectPlant"}), "plantDB");
  EXPECT_EQ(after({"okButton", "selectCardRight"}), "plantDB");
  // A change of belt resets the category from plant to insect but keeps the daybreak mode.
  EXPECT_EQ(after({"okButton", "beltButton", "menuItemTregroun", "selectCardLeft"}), "insectDB");
  tap("menuSelectSpecial");
  // The special page has no selector and ends daybreak mode: plant now opens as its normal page,
  // with the button into daybreak on offer again.
  EXPECT_FALSE(canReach("cardModeSelect"));
  EXPECT_EQ(after({"menuSelectPlant"}), "plant");
  EXPECT_TRUE(canReach("changeModeCardRide"));
}

TEST_F(CardMenuPages, ASlotButtonComesBackToThePastHeroPageLastViewed) {
  const auto reopened = [this] { return after({"okButton", "selectCardRight"}); };
  after({"menuSelectVostrel", "vostrelNext", "vostrel1Next"});
  EXPECT_EQ(reopened(), "vostrel2");
  // Reopened a second time, to show that coming back does not itself change the page remembered.
  EXPECT_EQ(reopened(), "vostrel2");
  // Tapping the category icon, unlike reopening the menu, goes to the first page.
  EXPECT_EQ(after({"menuSelectVostrel"}), "vostrel");
  after({"cardModeSelect", "vostrelFinalNext"});
  EXPECT_EQ(reopened(), "vostrel1Final");
  after({"cardModeSelect", "vostrelDarkNext"});
  // The dark pages are the exception: darkride2 was viewed last, but the menu reopens on the first
  // of them.
  EXPECT_EQ(reopened(), "darkride");
  EXPECT_THAT(litIcons(), ElementsAre("menuSelectVostrel"));
}

TEST_F(CardMenuPages, EachScreenHasItsRuleForTheFirstPage) {
  // Views the job page before changing belts, so a result of "job" means the page was kept and
  // anything else is the new belt's own first page. It needs the menu open and leaves it open, so
  // calls can follow one another.
  const auto firstPageOn = [this](const char* belt) {
    return after({"menuSelectJob", "okButton", "beltButton", belt, "selectCardLeft"});
  };
  EXPECT_EQ(firstPageOn("menuItemBimjix"), "job");
  EXPECT_EQ(firstPageOn("menuItemGeskedamrusher"), "insect");
  EXPECT_EQ(firstPageOn("menuItemVostrelriver"), "vostrel");
  // The belt is still Vostrelriver but was not chosen again, so the page last viewed wins. Its
  // rule applies on choosing the belt, even when it is the one already shown, as the next line
  // checks.
  EXPECT_EQ(after({"menuSelectJob", "okButton", "selectCardLeft"}), "job");
  EXPECT_EQ(firstPageOn("menuItemVostrelriver"), "vostrel");
  EXPECT_EQ(firstPageOn("menuItemTregroun"), "insect");
}

}  // namespace
}  // namespace beltsim
