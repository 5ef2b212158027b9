/*
 * Loads the catalogue by collecting names first and making sounds second. Cards and combo rows
 * announce the handle names they need to the shared registry, the factory then makes them block by
 * block, and tables and records pick up the finished handles by name. A table may be built only
 * after the blocks that hold its handles, because a handle fetched earlier is null and stays null
 * in the row. The name lists live only as long as load, while the registry, tables and records
 * stay in the object.
 */
#include "catalogue/catalogue.h"

#include <algorithm>

#include "catalogue/card_list.h"
#include "catalogue/card_voices.h"
#include "catalogue/combo_voices.h"

namespace beltsim {
namespace {

struct NamedCard {
  ListedCard card;
  std::vector<CardVoice> voices;
};

// Keeps the voice names beside each card, so that buildRecords later asks for exactly the names
// announced here.
std::vector<NamedCard> announceCards(SoundRegistry& registry) {
  std::vector<NamedCard> cards;
  for (const ListedCard& card : listCards()) {
    cards.push_back({card, nameVoices(card)});
    for (const CardVoice& voice : cards.back().voices) registry.announce(voice.handleName, voice.block);
  }
  return cards;
}

// Hands the rows back so that load can announce them and keep them for buildTable in one
// expression.
NamedRows announceRows(SoundRegistry& registry, NamedRows rows, SoundBlock block) {
  for (const NamedRow& row : rows) {
    registry.announce(row.henshinSound, block);
    registry.announce(row.finishSound, block);
  }
  return rows;
}

// An empty name was never registered, so its handle comes back null and the row stays voiceless.
ComboTable buildTable(const SoundRegistry& registry, const NamedRows& rows) {
  ComboTable table;
  for (const NamedRow& row : rows) {
    table.push_back({row.name, registry.handle(row.henshinSound), registry.handle(row.finishSound)});
  }
  return table;
}

std::vector<CardRecord> buildRecords(const SoundRegistry& registry, const std::vector<NamedCard>& cards) {
  std::vector<CardRecord> records;
  records.reserve(cards.size());
  for (const auto& [card, voices] : cards) {
    CardRecord record{card.name, card.base, card.cardType, card.originType};
    // The voice carries a pointer to a member, which selects the sound field to fill. Fields that
    // no voice names keep their default.
    for (const CardVoice& voice : voices) record.*voice.field = registry.handle(voice.handleName);
    records.push_back(record);
  }
  return records;
}

}  // namespace

void Catalogue::load(SoundFactory& factory) {
  using enum SoundBlock;

  // The cards announce first, so that a card's voice stays in its block when a row borrows it.
  const std::vector<NamedCard> cards = announceCards(registry_);
  const NamedRows plainBelt = announceRows(registry_, plainBeltRows(), kPlainBelt);
  const NamedRows yilpaskelt = announceRows(registry_, yilpaskeltRows(), kYilpaskelt);
  const NamedRows yilpaskeltSpecial = announceRows(registry_, yilpaskeltSpecialRows(), kYilpaskelt);
  const NamedRows geskedamdriver = announceRows(registry_, geskedamdriverRows(), kGeskedamdriver);
  const NamedRows tregroufestulsain = announceRows(registry_, tregroufestulsainRows(), kTregroufestulsain);
  const NamedRows plonturfa = announceRows(registry_, plonturfaRows(), kPlonturfaPairs);

  registry_.makeBlock(kPlainBelt, factory);
  plainBelt_ = buildTable(registry_, plainBelt);

  registry_.makeBlock(kYilpaskelt, factory);
  yilpaskelt_ = buildTable(registry_, yilpaskelt);
  yilpaskeltSpecial_ = buildTable(registry_, yilpaskeltSpecial);

  registry_.makeBlock(kGeskedamdriver, factory);
  geskedamdriver_ = buildTable(registry_, geskedamdriver);

  registry_.makeBlock(kTregroufestulsain, factory);
  tregroufestulsain_ = buildTable(registry_, tregroufestulsain);

  registry_.makeBlock(kPlonturfaPairs, factory);
  // The rows of plonturfa may borrow voices that the cards announced, so the card block is made
  // before this table is built.
  registry_.makeBlock(kCardVoices, factory);
  plonturfa_ = buildTable(registry_, plonturfa);

  for (const SoundBlock block : {kSharedCardVoices, kGuestHeroes, kFinalVoices, kPlonturfaNames}) {
    registry_.makeBlock(block, factory);
  }
  cards_ = buildRecords(registry_, cards);
}

// Compares whole names, marker included, and scans in catalogue order. The pointer goes into
// cards_, so another load would invalidate it.
const CardRecord* Catalogue::find(std::string_view name) const {
  const auto found = std::ranges::find(cards_, name, &CardRecord::name);
  return found != cards_.end() ? &*found : nullptr;
}

}  // namespace beltsim
