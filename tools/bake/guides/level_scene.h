#pragma once

#include "bake/guides/catalogue.h"
#include "level_source/source.h"

namespace bake {

// A small picture of a level that follows its walkthrough: things vanish, open and grow as they are worked.
// It goes by their templates alone, and knows nothing of stock or time.
class LevelScene {
 public:
  // The part of the level that things may stand in, at half size.
  static constexpr int kWidth = 1100, kHeight = 704;

  // Without a background, the things stand in the dark.
  LevelScene(const Catalogue& catalogue, const levels::Source& source, const Path& background);

  // Does what a tap on the thing orders, and gives the text key of that order.
  std::string Work(const std::string& id);
  // In pixels: where a mark on the thing belongs.
  glm::dvec2 MarkOf(const std::string& id) const;
  Image Paint() const;

 private:
  struct Piece {
    std::string templateName;
    Catalogue::Json object;
    glm::dmat3 placing;
    std::string link;
    bool worked = false;
  };

  std::string TitleOf(const Piece& piece) const;
  bool Advance(Piece& piece) const;
  bool ShowDone(Piece& piece) const;

  const Catalogue& catalogue_;
  Image ground_{kWidth, kHeight};
  std::map<std::string, Piece> pieces_;
};

}  // namespace bake
