/*
 * Asks one studio for the jobs of the card pictures, grouping the looks by back on the way,
 * because how a back is drawn depends on all its owners.
 */
#include "bake/cards/card_jobs.h"

#include <map>

#include "bake/cards/card_studio.h"
#include "catalogue/card_backs.h"

namespace beltsim {

std::vector<Job> cardJobs(const std::filesystem::path& assets) {
  CardStudio studio(assets / "cards");
  std::vector<Job> jobs = {studio.readyMade("none"), studio.readyMade("logo_none")};
  std::map<std::string_view, std::vector<CardLook>> ownersOfBack;
  for (const CardLook& look : cardLooks(listCards())) {
    jobs.push_back(studio.face(look));
    jobs.push_back(studio.logo(look));
    jobs.push_back(studio.label(look));
    ownersOfBack[cardBackName(look.card.name)].push_back(look);
  }
  for (const std::string_view name : allCardBackNames()) {
    // A back that no card uses gets an empty list here, which the studio refuses with a BakeError.
    jobs.push_back(studio.back(name, ownersOfBack[name]));
  }
  return jobs;
}

}  // namespace beltsim
