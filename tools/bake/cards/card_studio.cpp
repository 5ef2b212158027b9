#include "bake/cards/card_studio.h"

#include <cairo.h>

#include <algorithm>
#include <set>

#include "catalogue/categories.h"
#include "catalogue/markers.h"
#include "runtime/owned.h"

namespace beltsim {
namespace {

// Cards are busy pictures, in which a lower quality does not show.
constexpr int kCardQuality = 76;

// How many skies each category has, and how many halos there are in shapes.svg.
constexpr int kMoods = 3;
constexpr int kHalos = 5;

// The lettering of the name plate in face.svg, and the room that it has.
constexpr double kTitleSize = 42;
constexpr double kTitleWidth = 252;

// The lettering of label.svg, and the room that the card menu gives it under a card of its fullest page.
constexpr double kLabelSize = 38;
constexpr double kLabelWidth = 186;

// A pair's back may serve a relative or two as well. With more bases than this it is a family's.
constexpr std::size_t kMostBasesOfPair = 4;

// The transform that centres a line in the room that it has, narrowed if need be. The SVG renderer's own
// centring goes wrong under a scale that is not the same both ways.
std::string fitOf(const std::string& line, double size = kTitleSize, double width = kTitleWidth) {
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  cairo_select_font_face(cairo.get(), "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cairo.get(), size);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo.get(), line.c_str(), &extents);
  const double squeeze = width / std::max(width, extents.x_advance);
  return "scale(" + std::to_string(squeeze) + " 1) translate(" + std::to_string(-extents.x_advance / 2) + ")";
}

// A back has a marker's foil only when every card that shows it has that marker.
std::string_view sharedFrame(std::span<const CardLook> owners) {
  const std::string_view marker = markerOf(owners.front().card.name);
  const bool isShared =
      std::ranges::all_of(owners, [&](const CardLook& look) { return look.frame == marker; });
  return isShared ? marker : "back";
}

}  // namespace

Job CardStudio::face(const CardLook& look) {
  Values values = valuesOf(look);
  values.insert({{"category", capitals(look.card.cardType)},
                 {"setting", look.card.originType == origin::kVostrel ? "hero" : "category"},
                 {"flip", look.baseNumber % 2 == 0 ? "1" : "-1"},
                 {"lines", look.subtitle.empty() ? "1" : "2"},
                 {"title", look.title},
                 {"titleFit", fitOf(look.title)},
                 {"subtitle", look.subtitle},
                 {"subtitleFit", fitOf(look.subtitle)}});
  values["parts"] += file("hero_scene").content();
  return job(std::string(look.card.name), "face", {fill("face", values)});
}

Job CardStudio::label(const CardLook& look) {
  const std::string_view marker = markerOf(look.card.name);
  const std::string name = look.title + look.subtitle + (marker.empty() ? "" : " " + std::string(marker));
  return job("label_" + std::string(look.card.name), "label",
             {fill("label", {{"name", name}, {"fit", fitOf(name, kLabelSize, kLabelWidth)}})});
}

Job CardStudio::logo(const CardLook& look) {
  return job("logo_" + std::string(look.card.name), "logo", {fill("logo", valuesOf(look))});
}

Job CardStudio::back(std::string_view name, std::span<const CardLook> owners) {
  if (owners.empty()) throw BakeError(pathOf("back_frame"), std::string(name), "no card has this back");
  const std::string_view frame = sharedFrame(owners);
  const Values values = {{"name", std::string(name)}, {"parts", frameParts(frame)}};

  std::set<std::string_view> bases;
  for (const CardLook& owner : owners) bases.insert(owner.card.base);
  if (bases.size() > kMostBasesOfPair || frame == marker::kDX) {
    if (file("family_back").content().find("\"card_" + std::string(name) + '"') == std::string::npos) {
      throw BakeError(pathOf("family_back"), std::string(name), "has no emblem");
    }
    return job(std::string(name), "family_back", {fill("family_back", values)});
  }

  const auto half = [&](const CardLook& look, const char* turn) {
    Values own = valuesOf(look);
    own["turn"] = turn;
    return fill("back_half", own);
  };
  const CardLook& first = owners.front();
  const auto partner =
      std::ranges::find_if(owners, [&](const CardLook& look) { return look.card.base != first.card.base; });
  return job(std::string(name), "back_frame",
             {half(first, "0"), half(partner == owners.end() ? first : *partner, "180"),
              fill("back_frame", values)});
}

Job CardStudio::readyMade(const std::string& name) { return job(name, name, {fill(name, {})}); }

const SvgFile& CardStudio::file(const std::string& name) {
  return files_.try_emplace(name, pathOf(name)).first->second;
}

std::string CardStudio::pathOf(const std::string& name) const { return (folder_ / (name + ".svg")).string(); }

// The cards that were added late have a category as their origin, but their figures lie with the special
// ones.
std::string CardStudio::figureFolder(const ListedCard& card) const {
  if (card.originType == origin::kVostrel) return "figures/hero/";
  std::string special = "figures/special/";
  if (std::filesystem::exists(pathOf(special + std::string(card.base)))) return special;
  return "figures/" + std::string(card.originType) + "/";
}

std::string CardStudio::frameParts(std::string_view frame) {
  return file("shapes").content() + file("frames/" + std::string(frame)).content();
}

// What every template that shows a figure may use.
CardStudio::Values CardStudio::valuesOf(const CardLook& look) {
  const ListedCard& card = look.card;
  const std::string folder = figureFolder(card);
  const std::string marker(markerOf(card.name));

  std::string parts = frameParts(look.frame) + file("categories/" + std::string(card.cardType)).content() +
                      file("figures/parts").content();
  const std::string figure = file(folder + std::string(card.base)).content();
  parts += R"(<defs><g id="card_figure" class=")" + (marker.empty() ? "plain" : marker) + " card-" +
           std::string(card.name) + "\">" + figure + "</g></defs>";
  return {{"parts", parts},
          {"mood", std::to_string(look.baseNumber % kMoods)},
          {"halo", std::to_string(look.baseNumber % kHalos)}};
}

// Replaces each ${name} in a template with its value.
std::string CardStudio::fill(const std::string& templateName, const Values& values) {
  std::string text = file(templateName).textWith("");
  for (std::size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
    const std::size_t length = text.find('}', start) - start;
    const std::string name = text.substr(start + 2, length - 2);
    const auto value = values.find(name);
    if (value == values.end()) throw BakeError(pathOf(templateName), name, "no such value");
    text.replace(start, length + 1, value->second);
    start += value->second.size();
  }
  return text;
}

Job CardStudio::job(std::string name, const std::string& templateName, std::vector<std::string> documents) {
  Shot shot = file(templateName).whole();
  shot.quality = kCardQuality;
  return pictureJob(std::move(name), pathOf(templateName), std::move(documents), shot);
}

}  // namespace beltsim
