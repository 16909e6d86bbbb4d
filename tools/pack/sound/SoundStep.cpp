/*
 * Reads the note files and registers one publishing job for each sound, which parses, synthesizes
 * and encodes its table into an .ogg file. All files go into one SoundBook before anything is
 * published, so a cast may stand in a different file from the sounds that use it. A path with a
 * placeholder becomes one job for each cast member.
 */
#include <fmt/format.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include "assets/AssetPaths.h"
#include "tools/pack/Publisher.h"
#include "tools/pack/sound/OggEncoder.h"

namespace VL::Pack {
namespace {

namespace fs = std::filesystem;

/// The sounds of the note files.
struct SoundBook {
  /// By asset path. A path with "{0}" in it stands for one sound of each cast member.
  std::map<std::string, std::string> tables;
  /// By illustration id, how many semitones that character's voice lies above the written one.
  std::map<int, int> cast;

  void Read(const fs::path& file) {
    std::istringstream lines(ReadFile(file));
    // The table that plain lines are added to. It is null until the first "sound" line, so text
    // before that is dropped. Pointers into a map stay valid as other entries are added.
    std::string* table = nullptr;
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string keyword;
      words >> keyword;
      if (std::string path; keyword == "sound" && words >> path) {
        // The book is shared by all files, so this also catches the same path in two of them.
        if (tables.contains(path))
          throw std::runtime_error(fmt::format("{}: {} is written twice", file.string(), path));
        table = &tables[path];
      } else if (int id = 0; keyword == "cast" && words >> id) {
        words >> cast[id];
      } else if (table) {
        *table += line + '\n';
      }
    }
  }
};

void PublishSound(Publisher& publisher, const std::string& path, const std::string& table) {
  const fs::path folder = AssetPaths::IsBuiltIn(path) ? publisher.Resources() : publisher.Staging() / "assets";
  publisher.Add({.name = path,
                 .inputs = ListFiles(publisher.Source() / "tools/pack/sound", ".cpp"),
                 .recipe = table,
                 .run = [file = folder / (path + ".ogg"), table](Outputs& outputs) {
                   outputs.Write(file, EncodeOgg(Synthesize(Score::Parse(table))));
                 }});
}

void PublishSounds(Publisher& publisher) {
  SoundBook book;
  for (const char* folder : {"resources/sound", "sandbox/content/assets"}) {
    for (const fs::path& file : ListFiles(publisher.Source() / folder, ".notes")) book.Read(file);
  }
  for (const auto& [path, table] : book.tables) {
    if (path.find("{0}") == std::string::npos) {
      PublishSound(publisher, path, table);
      continue;
    }
    for (const auto& [id, semitones] : book.cast) {
      // The transpose line goes first because it acts only on parts read after it. A transpose
      // line within the table would replace it, not add to it.
      PublishSound(publisher, fmt::format(fmt::runtime(path), id), fmt::format("transpose {}\n{}", semitones, table));
    }
  }
}

const StepRegistrar REGISTRAR("sounds", Stage::SOURCES, PublishSounds);

}  // namespace
}  // namespace VL::Pack
