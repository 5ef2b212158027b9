/*
 * Loads an SVG file and takes from it the density and origin of the whole picture and of each
 * element of the class "picture". The parsed tree lives only as long as the constructor runs; the
 * text is kept, and content and textWith cut or extend it at the offset just behind the root's
 * opening tag. Parser errors and refused elements both end in a BakeError with the file and the
 * line.
 */
#include "bake/svg_file.h"

#include <libxml/parser.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

#include "bake/files.h"
#include "runtime/owned.h"

namespace beltsim {
namespace {

constexpr float kHighestDensity = 8;

// The document's URL is the file name that the constructor hands to the parser, so an element
// alone is enough to say where the trouble is.
[[noreturn]] void refuse(const xmlNode& element, const std::string& why) {
  throw BakeError(std::string(reinterpret_cast<const char*>(element.doc->URL)) + ":" +
                  std::to_string(xmlGetLineNo(&element)) + ": " + why);
}

// xmlFree is a variable, and so cannot be a template's argument.
void release(xmlChar* text) { xmlFree(text); }

// xmlGetProp returns a copy that the caller must free, hence the owner. A missing attribute and an
// empty one both come back as "".
std::string attribute(const xmlNode& element, const char* name) {
  const Owned<xmlChar, release> value(xmlGetProp(&element, BAD_CAST name));
  return value ? reinterpret_cast<const char*>(value.get()) : "";
}

// Commas count as blanks, so "0,0 24,24" and "0 0 24 24" give the same four numbers. A missing or
// empty attribute gives nullopt, which lets the caller keep its default.
template <std::size_t kCount>
std::optional<std::array<float, kCount>> numbers(const xmlNode& element, const char* name) {
  std::string text = attribute(element, name);
  if (text.empty()) return std::nullopt;
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  std::array<float, kCount> values{};
  for (float& value : values) in >> value;
  // The first test catches too few numbers or an unreadable one, the second anything left over,
  // such as the 3 in "1 2 3" where two are wanted.
  if (std::string more; !in || in >> more) {
    refuse(element, name + (" takes " + std::to_string(kCount)) + " number(s)");
  }
  return values;
}

// An element's own density and origin hold over those of the file.
Shot shotOf(const xmlNode& element, Shot shot) {
  if (const auto density = numbers<1>(element, "data-density")) shot.density = density->front();
  if (const auto origin = numbers<2>(element, "data-origin")) shot.origin = {origin->front(), origin->back()};
  if (shot.density <= 0 || shot.density > kHighestDensity) refuse(element, "data-density is out of range");
  return shot;
}

// Walks the tree depth first, so layers come in document order. A picture inside another picture
// becomes a layer too, and takes its defaults from the file, not from the picture around it.
void findLayers(xmlNode& parent, const Shot& whole, std::vector<Shot>& layers) {
  for (xmlNode* child = xmlFirstElementChild(&parent); child != nullptr;
       child = xmlNextElementSibling(child)) {
    // The blanks on both sides make this match a whole class name: "big picture" passes,
    // "pictures" does not.
    if ((" " + attribute(*child, "class") + " ").find(" picture ") != std::string::npos) {
      // This reference must not be used after the recursive call below, which may grow the vector
      // and move its elements.
      Shot& layer = layers.emplace_back(shotOf(*child, whole));
      layer.layerId = attribute(*child, "id");
      if (layer.layerId.empty()) refuse(*child, "a picture needs an id");
    }
    findLayers(*child, whole, layers);
  }
}

// Returns the offset just behind the root's opening tag: 18 for "<?xml?><svg a='1'><g/>", where
// the tag begins at 7. A comment is skipped as a whole, so an <svg inside it is not taken for the
// root.
std::size_t endOfRootTag(std::string_view text) {
  std::size_t at = text.find('<');
  while (at != std::string_view::npos && !text.substr(at).starts_with("<svg")) {
    at = text.find('<', text.substr(at).starts_with("<!--") ? text.find("-->", at) : at + 1);
  }
  return text.find('>', at) + 1;
}

}  // namespace

SvgFile::SvgFile(const std::filesystem::path& file) : text_(readFile(file)) {
  const Owned<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
  const Owned<xmlDoc, xmlFreeDoc> document(
      xmlCtxtReadMemory(parser.get(), text_.data(), static_cast<int>(text_.size()), file.c_str(), nullptr,
                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!document) {
    const xmlError* error = xmlCtxtGetLastError(parser.get());
    const std::string why =
        error != nullptr ? std::to_string(error->line) + ": " + error->message : "1: no content";
    throw BakeError(file.string() + ":" + why.substr(0, why.find('\n')));
  }

  xmlNode& root = *xmlDocGetRootElement(document.get());
  if (!xmlStrEqual(root.name, BAD_CAST "svg")) refuse(root, "not an SVG document");
  if (const auto box = numbers<4>(root, "viewBox")) {
    whole_.viewBox = {(*box)[0], (*box)[1], (*box)[2], (*box)[3]};
  }
  // The view box and this shot must be complete before findLayers runs, since each layer starts as
  // a copy of the whole.
  whole_ = shotOf(root, whole_);
  findLayers(root, whole_, layers_);
  contentStart_ = endOfRootTag(text_);
}

std::string SvgFile::content() const {
  // The last closing tag is the root's; those of nested svg elements come before it. A root that
  // closes itself has none, and its content is empty.
  const std::size_t end = text_.rfind("</svg");
  return end == std::string::npos ? "" : text_.substr(contentStart_, end - contentStart_);
}

std::string SvgFile::textWith(std::string_view shared) const {
  return std::string(text_).insert(contentStart_, shared);
}

}  // namespace beltsim
