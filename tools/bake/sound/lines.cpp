#include "bake/sound/lines.h"

#include "bake/files.h"
#include "bake/sound/sound_book.h"

namespace beltsim::studio {

void writeLines(const std::filesystem::path& folder, const std::set<std::string>& registryKeys,
                std::ostream& out) {
  std::vector<SoundTable> tables;
  for (const std::filesystem::path& file : filesUnder(folder, ".sounds")) {
    tables.push_back({file.string(), readFile(file)});
  }
  const SoundBook book(tables);
  for (const Recipe& recipe : book.recipes(registryKeys)) {
    const std::string voice = recipe.voice != nullptr ? recipe.voice->name : "";
    out << recipe.key << '\t' << kindName(recipe.kind) << '\t' << voice << '\t' << recipe.line << '\n';
  }
}

}  // namespace beltsim::studio
