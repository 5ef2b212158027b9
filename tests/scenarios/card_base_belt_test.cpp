/*
 * Plays the card-base belt by tapping its controls and compares what is heard, as an ordered list
 * of events, with the list expected, checking clip labels alongside. The fixture's constructor
 * chooses the belt, so a test starts from its screen; the helpers then pick a card for the left
 * slot, push it into the base, work the lever and press ACTION. The belt keeps its state between
 * taps, so the order of steps within a test is part of what it checks.
 */
#include <cctype>

#include "catalogue/voice_name.h"
#include "devices/geskedamrusher/geskedamrusher_voices.h"
#include "runtime/text.h"
#include "scenarios/player.h"
#include "support/checked.h"

namespace beltsim {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kCard = "gesBaseInside.areaCard.cardSet";
constexpr std::string_view kLever = "changeMode.changemodeRB.changeModeButton";
constexpr std::string_view kFinish = "changeMode.changemodeRB.finishButton";
constexpr std::string_view kAction = "changeMode.changemodeRB.activeButton";
constexpr std::string_view kOut = "geskedamrusherOut";

// Card names may be passed in lower case: the tests expect key("fenehundHenshin") and
// key("FenehundHenshin") for the same card, so both must give one key.
std::string key(std::string_view middle) { return voiceName("geskedamrusher", middle, "Sound"); }

class CardBaseBelt : public testing::Test, protected Player {
 protected:
  CardBaseBelt() { entry = choose("beltButton", "menuItemGeskedamrusher"); }

  // Two taps leave the lever where it stood, and only the second is listened to. From a shut lever
  // that is the closing sound, Gokin; opening it gives Gakin.
  Heard rev() {
    tap(kLever);
    return tapAndListen(kLever);
  }

  void transformWith(std::string_view card) {
    pick(Side::kLeft, card);
    tap(kCard);
    tapAndListen(kAction);
  }

  // Takes the card on the base through its push, the lever and the transformation.
  void expectVoices(const std::string& name, std::string_view loop, const std::string& henshin,
                    bool hasClosingLine, const std::string& origin = "") {
    SCOPED_TRACE(name);
    Heard push = {"stop", key("PushCard"), key(name + "Name"), key("PushLoop") + " x9999"};
    Heard action = {"stop", key(henshin + "Henshin")};
    // The lists are compared whole, so a closing line that is played when hasClosingLine is false
    // fails as well.
    if (hasClosingLine) action.push_back(key("OtherFinish"));
    if (!origin.empty()) {
      // The log line belongs right after "stop" and before the voices. With origin "insect" the
      // push becomes stop, log insect, PushCard, InsectName, PushLoop x9999.
      for (Heard* heard : {&push, &action}) heard->insert(heard->begin() + 1, "log " + origin);
    }
    EXPECT_EQ(tapAndListen(kCard), push);
    // Only the standby loop that ends the sequence is compared; the lever's own sound before it is
    // left to AFullUse.
    EXPECT_EQ(lastOf(rev()), key(loop) + " x999");
    EXPECT_EQ(tapAndListen(kAction), action);
  }

  Heard entry;
};

TEST_F(CardBaseBelt, AFullUse) {
  EXPECT_EQ(lastOf(entry), key("Start"));
  pick(Side::kLeft, "jomkresexRB");
  // The card is picked but not yet pushed into the base, so ACTION attacks and does not transform.
  EXPECT_THAT(tapAndListen(kAction), ElementsAre("stop", key("Attack")));
  EXPECT_THAT(rev(), ElementsAre("stop", key("Gokin")));
  tap(kCard);
  EXPECT_EQ(label(kCard), "active");
  // FINISH stays silent until the belt has transformed.
  EXPECT_THAT(tap(kFinish), IsEmpty());

  // The rest is played with the lever open, which must hide no control.
  EXPECT_THAT(tapAndListen(kLever), ElementsAre("stop", key("Gakin")));
  EXPECT_EQ(label("changeMode"), "active");
  EXPECT_EQ(label("gesBaseInside"), "active");
  // Before the transformation, another tap on a pushed card pushes it again. After it, the same
  // tap ejects the card, as AnArmedFinisherOutlastsAnEject shows.
  EXPECT_THAT(tap(kCard), ElementsAre("stop", key("PushCard")));
  EXPECT_THAT(tapAndListen(kAction), ElementsAre("stop", key("JomkresexHenshin")));
  EXPECT_EQ(shownIn("areaForm.logoWindow"), "logo_jomkresexRB");
  EXPECT_THAT(tapAndListen(kFinish), ElementsAre("stop", key("Scrap"), key("ScrapLoop") + " x9999"));
  // The finisher is armed already, so a second press adds nothing. ACTION then fires it once and
  // goes back to plain attacks.
  EXPECT_THAT(tap(kFinish), IsEmpty());
  EXPECT_THAT(tapAndListen(kAction), ElementsAre("stop", key("GeskedamBreak")));
  EXPECT_THAT(tapAndListen(kAction), ElementsAre("stop", key("Attack")));

  EXPECT_THAT(tap(kOut), ElementsAre("stop", key("Out")));
  EXPECT_EQ(shownIn("cardSet.ridecard"), "none");
  for (const auto* cleared : {"cardSet", "areaForm", "areaFormOver"}) EXPECT_EQ(label(cleared), "none");
  // Taking the card out clears the card and the form but leaves the lever open, which is why the
  // next lever tap gives the closing sound.
  EXPECT_EQ(label("changeMode"), "active");
  EXPECT_THAT(tapAndListen(kLever), ElementsAre("stop", key("Gokin")));
  EXPECT_EQ(label("gesBaseInside"), "none");
}

// The hint follows the state on the next frame. The lever only starts a standby loop: ACTION transforms with
// it open or shut.
TEST_F(CardBaseBelt, TheHintAsksForActionWhicheverWayTheLeverStands) {
  pick(Side::kLeft, "jomkresexRB");
  tap(kCard);
  waitFrames(1);
  EXPECT_EQ(label("hint"), "transform");
  tap(kLever);
  waitFrames(1);
  EXPECT_EQ(label("hint"), "transform") << "the lever is open";
  EXPECT_THAT(tapAndListen(kAction), Contains(key("JomkresexHenshin")));
  EXPECT_EQ(label("hint"), "arm");
}

TEST_F(CardBaseBelt, TheseBasesHaveVoicesOfTheirOwn) {
  for (const auto base : split(
           "teben yizenwo youlwelmuk joplinyes momouskmen sloxvokix ligreistex kilanplok wulfirmalt", " ")) {
    // The previous base is still pushed in and transformed here, so picking a card must make the
    // next tap a push again and not an eject.
    pick(Side::kLeft, base);
    expectVoices(std::string(base), "GokinLoop", "Occult", false);
  }
  for (const auto base :
       split("brerkjouk jomkresex youvosksai toskakjo yaskyehol vandjeplu tamjelyel folbronkei "
             "meifrogoul fenehund bomiku zergisplok",
             " ")) {
    pick(Side::kLeft, base);
    expectVoices(std::string(base), "GokinLoop", std::string(base), false);
  }
  pick(Side::kLeft, "blank");
  expectVoices("Blank", "GokinLoopOther", "Blank", true);
  pick(Side::kLeft, "vloukrand");
  expectVoices("Vloukrand", "OccultLoop", "Occult", false);
  // No menu page offers this card, as OfferEveryCardButThreeExactlyOnce records, so it is summoned
  // instead of picked.
  summon(Side::kLeft, "noxkoumusk");
  expectVoices("Noxkoumusk", "GokinLoop", "Noxkoumusk", false);
}

TEST_F(CardBaseBelt, AnyOtherCardIsVoicedByItsOrigin) {
  // The origin is the word that gets logged and the voice is the part used in the keys. They can
  // differ beyond the capital: vostrel logs "vostrel" but speaks as StojelKorweir.
  const struct {
    std::string card, origin, voice;
  } cases[] = {
      {"lindbrovle", "insect", "Insect"},      {"trainjai", "job", "Job"},
      {"leshokai", "animal", "Animal"},        {"deltkein", "artifact", "Artifact"},
      {"gimebal", "plant", "Plant"},           {"gorkloult", "ancient", "Ancient"},
      {"skolal", "cosmic", "Cosmic"},          {"sliha", "fantastic", "Fantastic"},
      {"vostrel", "vostrel", "StojelKorweir"}, {"leimo", "special", "Special"},
  };
  for (const auto& row : cases) {
    pick(Side::kLeft, row.card);
    expectVoices(row.voice, "GokinLoopOther", row.voice, true, row.origin);
  }
  // No row above has this origin, so its voices are read straight from the lookup. The ASSERT ends
  // the test before a null result would be dereferenced.
  const GeskedamrusherVoices* withoutCards = voicesOfOrigin("superhendkar");
  ASSERT_NE(withoutCards, nullptr);
  EXPECT_EQ(withoutCards->name, key("SuperHendkarName"));
  EXPECT_EQ(withoutCards->henshin, key("SuperHendkarHenshin"));
}

TEST_F(CardBaseBelt, AnEmptyBaseIsVoicedByTheOriginOfItsLastCard) {
  // No card has been in the slot yet, so there is no origin to voice: the push ends without a name
  // or a loop, and ACTION only logs.
  EXPECT_EQ(lastOf(tapAndListen(kCard)), key("PushCard"));
  EXPECT_THAT(tapAndListen(kAction), ElementsAre("stop", testing::StartsWith("log")));
  EXPECT_THAT(tap(kFinish), IsEmpty());

  pick(Side::kLeft, "lindbrovle");
  tapAndListen(kOut);
  // The slot is empty again, yet the push, loop and transformation are those of the insect card
  // just taken out.
  expectVoices("Insect", "GokinLoopOther", "Insect", true, "insect");
}

TEST_F(CardBaseBelt, AnArmedFinisherOutlastsAnEject) {
  transformWith("fenehund");
  tap(kFinish);
  EXPECT_THAT(tapAndListen(kCard), ElementsAre("stop"));
  EXPECT_EQ(label(kCard), "none");
  EXPECT_EQ(label("areaForm"), "none");
  tap(kCard);
  EXPECT_EQ(lastOf(tapAndListen(kAction)), key("FenehundHenshin"));
  // Silence shows that the finisher armed before the eject is still armed: the new transformation
  // has not used it up, and the next ACTION fires it.
  EXPECT_THAT(tap(kFinish), IsEmpty());
  EXPECT_EQ(lastOf(tapAndListen(kAction)), key("GeskedamBreak"));

  tap(kFinish);
  // This tap ejects the card, and the armed finisher still fires with the base empty, once.
  tap(kCard);
  EXPECT_EQ(lastOf(tapAndListen(kAction)), key("GeskedamBreak"));
  EXPECT_EQ(lastOf(tapAndListen(kAction)), key("Attack"));
}

TEST_F(CardBaseBelt, BadTimingBreaksNothing) {
  pick(Side::kLeft, "fenehund");
  tap(kCard);
  tap(kLever);
  tap(kLever);
  pick(Side::kLeft, "lindbrovle");  // while the lever's sound plays
  // With a card pushed, a standby loop would follow the lever's sound. The new pick must cancel
  // it, so nothing more may start.
  EXPECT_THAT(listen(), IsEmpty());

  tap(kCard);
  tap(kAction);
  // Out comes while the transformation is still sounding; none of its remaining voices may follow.
  EXPECT_THAT(tapAndListen(kOut), ElementsAre("stop", key("Out")));

  transformWith("teben");
  tap(kLever);
  tap(kFinish);
  // Choosing the same belt again resets it. The lever was open and the finisher armed, yet the
  // next lever tap opens it and ACTION merely attacks.
  EXPECT_THAT(choose("beltButton", "menuItemGeskedamrusher"), ElementsAre("stop", key("Start")));
  EXPECT_THAT(tapAndListen(kLever), ElementsAre("stop", key("Gakin")));
  EXPECT_THAT(tapAndListen(kAction), ElementsAre("stop", key("Attack")));
}

}  // namespace
}  // namespace beltsim
