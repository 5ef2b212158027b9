#pragma once

#include <string_view>
#include <vector>

#include "catalogue/card_record.h"
#include "catalogue/combo_row.h"
#include "catalogue/sound_registry.h"
#include "runtime/sound_factory.h"

namespace beltsim {

// All that the toy knows about cards: the records, the six tables of best matches and the sound handles
// that they share. It is loaded once at start-up and only read afterwards. It needs no library, only a
// factory, so the bake learns from it which sounds and pictures to make.
class Catalogue {
 public:
  // If the factory throws, so does this; the tables finished until then stay and the rest are empty.
  void load(SoundFactory& factory);

  // The cards, in the order in which the partner search tries them.
  const std::vector<CardRecord>& BUCKLE() const { return cards_; }

  // The card of exactly that name, or null.
  const CardRecord* find(std::string_view name) const;

  const ComboTable& CARDMATCH() const { return plainBelt_; }
  const ComboTable& CARDMATCHYILPASKELT() const { return yilpaskelt_; }
  const ComboTable& CARDMATCHYILPASKELTQ() const { return yilpaskeltSpecial_; }
  const ComboTable& CARDMATGESKEDAMDRIVER() const { return geskedamdriver_; }
  const ComboTable& CARDMATTREGROUFESTULSAIN() const { return tregroufestulsain_; }
  const ComboTable& CARDMATCHPLONTURFA() const { return plonturfa_; }

  // Every handle that a record or a row holds, in the order of their making.
  const std::vector<SoundRegistry::Entry>& sounds() const { return registry_.entries(); }

 private:
  SoundRegistry registry_;
  ComboTable plainBelt_;
  ComboTable yilpaskelt_;
  ComboTable yilpaskeltSpecial_;
  ComboTable geskedamdriver_;
  ComboTable tregroufestulsain_;
  ComboTable plonturfa_;
  std::vector<CardRecord> cards_;
};

}  // namespace beltsim
