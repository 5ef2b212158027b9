/*
 * Measures how small a picture's lettering gets. Each SVG document is parsed, its text elements
 * are found within the shot's layer, and each is rewritten to a single capital with an id of its
 * own. The changed tree is then written out again for librsvg, which reports the ink of each id.
 * The smallest height is handed from one document to the next, and a document that cannot be read
 * or has no words passes it on unchanged.
 */
#include "bake/art/capitals.h"

#include <librsvg/rsvg.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <limits>
#include <string_view>

#include "bake/art/picture_maker.h"
#include "runtime/owned.h"

namespace beltsim {
namespace {

// xmlFree is a variable, and so cannot be a template's argument.
void release(xmlChar* text) { xmlFree(text); }

bool isNamed(const xmlNode& element, std::string_view name) {
  return std::string_view(reinterpret_cast<const char*>(element.name)) == name;
}

std::string attribute(const xmlNode& element, const char* name) {
  const Owned<xmlChar, release> value(xmlGetProp(&element, BAD_CAST name));
  return value ? reinterpret_cast<const char*>(value.get()) : "";
}

// Depth first, starting with the parent itself, so the first match in document order wins.
xmlNode* findById(xmlNode& parent, const std::string& id) {
  if (attribute(parent, "id") == id) return &parent;
  for (xmlNode* child = xmlFirstElementChild(&parent); child != nullptr;
       child = xmlNextElementSibling(child)) {
    if (xmlNode* found = findById(*child, id)) return found;
  }
  return nullptr;
}

bool hasWords(xmlNode& text) {
  const Owned<xmlChar, release> content(xmlNodeGetContent(&text));
  for (const char* at = reinterpret_cast<const char*>(content.get()); at != nullptr && *at != 0; ++at) {
    if (*at != ' ' && *at != '\n' && *at != '\t') return true;
  }
  return false;
}

// Definitions are drawn only where they are used, and a used copy has no id of its own to measure.
void findWords(xmlNode& parent, std::vector<xmlNode*>& words) {
  if (isNamed(parent, "defs") || xmlHasProp(&parent, BAD_CAST "data-ornament") != nullptr) return;
  if (isNamed(parent, "text")) {
    // The search stops at a text element, even one without words. Nothing nested in it is
    // collected, which matters because markCapitals frees the children of each element in the
    // list.
    if (hasWords(parent)) words.push_back(&parent);
    return;
  }
  for (xmlNode* child = xmlFirstElementChild(&parent); child != nullptr;
       child = xmlNextElementSibling(child)) {
    findWords(*child, words);
  }
}

// Sets each line as one capital, with an id by which its ink can be asked for.
std::vector<std::string> markCapitals(const std::vector<xmlNode*>& words) {
  std::vector<std::string> ids;
  for (xmlNode* text : words) {
    const std::string id = "beltsim-capital-" + std::to_string(ids.size());
    xmlSetProp(text, BAD_CAST "id", BAD_CAST id.c_str());
    // Appended last, so that these declarations win over the same ones earlier in the style.
    const std::string style = attribute(*text, "style") + ";stroke:none;filter:none";
    xmlSetProp(text, BAD_CAST "style", BAD_CAST style.c_str());
    xmlNodeSetContent(text, BAD_CAST "H");
    ids.push_back(id);
  }
  return ids;
}

float smallestIn(const std::string& svg, const Shot& shot, float smallest) {
  const Owned<xmlDoc, xmlFreeDoc> document(
      xmlReadMemory(svg.data(), static_cast<int>(svg.size()), nullptr, nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE));
  if (!document) return smallest;
  xmlNode* scope = xmlDocGetRootElement(document.get());
  // The layer is looked up before markCapitals puts new ids in place of old ones.
  if (!shot.layerId.empty()) scope = findById(*scope, shot.layerId);
  if (scope == nullptr) return smallest;

  std::vector<xmlNode*> words;
  findWords(*scope, words);
  if (words.empty()) return smallest;
  const std::vector<std::string> ids = markCapitals(words);

  xmlChar* dumped = nullptr;
  int size = 0;
  // librsvg parses text, not a libxml tree, so the edited document has to be serialised. The
  // buffer belongs to the caller and is freed through release.
  xmlDocDumpMemory(document.get(), &dumped, &size);
  const Owned<xmlChar, release> marked(dumped);
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(marked.get(), static_cast<gsize>(size), nullptr));
  if (!handle) return smallest;
  // The same viewport as the picture is drawn with, so the ink comes back in pixels. Dividing by
  // the density gives units: 30 pixels at density 2 are 15.
  const RsvgRectangle viewport{0, 0, shot.viewBox.width * shot.density, shot.viewBox.height * shot.density};
  for (const std::string& id : ids) {
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    const std::string target = "#" + id;
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), target.c_str(), &viewport, &ink, &logical,
                                            nullptr)) {
      continue;
    }
    // A line that is not shown, such as the second line of a name that takes one, has no ink.
    if (ink.height > 0) smallest = std::min(smallest, static_cast<float>(ink.height) / shot.density);
  }
  return smallest;
}

}  // namespace

// Infinity stands for no words yet, so that the first measured height replaces it; it becomes 0 on
// the way out.
float smallestCapital(const std::vector<std::string>& documents, const Shot& shot) {
  constexpr float kNone = std::numeric_limits<float>::infinity();
  float smallest = kNone;
  for (const std::string& svg : documents) smallest = smallestIn(svg, shot, smallest);
  return smallest == kNone ? 0 : smallest;
}

}  // namespace beltsim
