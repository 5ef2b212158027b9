#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>

#include "bake/cards/card_look.h"
#include "bake/job.h"
#include "bake/svg_file.h"

namespace beltsim {

// Puts the pictures of the cards together from the templates, categories, frames and figures in one
// folder. Each of its functions throws BakeError when a file that it needs is missing or broken.
class CardStudio {
 public:
  explicit CardStudio(std::filesystem::path folder) : folder_(std::move(folder)) {}

  Job face(const CardLook& look);
  Job logo(const CardLook& look);
  // The card's name, to be read under it in the menu.
  Job label(const CardLook& look);
  // `owners` are the cards that show this back, in catalogue order.
  Job back(std::string_view name, std::span<const CardLook> owners);
  // A file that is a whole picture as it stands.
  Job readyMade(const std::string& name);

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  const SvgFile& file(const std::string& name);
  std::string pathOf(const std::string& name) const;
  std::string figureFolder(const ListedCard& card) const;
  std::string frameParts(std::string_view frame);
  Values valuesOf(const CardLook& look);
  std::string fill(const std::string& templateName, const Values& values);
  Job job(std::string name, const std::string& templateName, std::vector<std::string> documents);

  std::filesystem::path folder_;
  std::map<std::string, SvgFile> files_;
};

}  // namespace beltsim
