#include <benchmark/benchmark.h>

#include "catalogue/catalogue.h"
#include "catalogue/fake_sound_factory.h"
#include "state/card_rules.h"

namespace beltsim {
namespace {

// Budget: 5 ms.
void loadCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    FakeSoundFactory factory;
    Catalogue catalogue;
    catalogue.load(factory);
    benchmark::DoNotOptimize(catalogue);
  }
}
BENCHMARK(loadCatalogue)->Unit(benchmark::kMillisecond);

// Budget: 2 ms. An unmarked card without a partner has the most candidates, and tries each of them
// against every row of the longest table.
void slowestPartnerSearch(benchmark::State& state) {
  FakeSoundFactory factory;
  Catalogue catalogue;
  catalogue.load(factory);
  KorweirMember member;
  member.unitName = unit::kYilpaskelt;
  CardRules rules(catalogue, member);
  rules.findInArray("question", Side::kLeft);
  for (auto _ : state) benchmark::DoNotOptimize(rules.findPartner(false));
}
BENCHMARK(slowestPartnerSearch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace beltsim
