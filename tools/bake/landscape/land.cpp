/*
 * Gives access to one land's scenery sheet: its layer rules, its pieces and their drawn pictures.
 * The constructor gathers the rules of the sheets in scope into one document and fills in their
 * words, so Layer() has only to pick by name and mood. Piece() and Variants() find sprites, which
 * Stamp() sets into a picture, mostly by way of the cache behind PictureOf(). That cache is filled
 * on demand under a lock.
 */
#include "bake/landscape/land.h"

namespace bake {
namespace {

// Pieces are drawn a little large, so that the bigger ones of a kind stay sharp.
constexpr double kDetail = 1.1;
constexpr float kLargestSharpScale = 1.35f;  // A piece that stands larger is drawn anew.
// Levels take these in turn, so that neighbours differ in season and light.
constexpr int kMoods = 3;

Path SheetOf(const std::string& name) {
  constexpr std::string_view kLands[] = {"coast", "marsh", "desert", "woods", "volcano", "isles"};
  if (std::ranges::count(kLands, name) == 0)
    Fail("the land '{}' is none of {}", name, fmt::join(kLands, ", "));
  return fmt::format("scenery/{}.svg", name);
}

}  // namespace

Land::Land(SvgLibrary& art, const std::string& name) : sheet_(art.Load(SheetOf(name))) {
  for (const Sheet* sheet : sheet_.Scope()) {
    for (const pugi::xml_node layer : sheet->Root().child("metadata").children("layer")) {
      // Works on a copy, so the sheets keep their unfilled rules.
      for (const pugi::xml_node rule : layers_.append_copy(layer)) {
        for (pugi::xml_attribute attribute : rule.attributes())
          attribute = FilledIn(attribute.value()).c_str();
      }
    }
  }
}

std::string Land::FilledIn(std::string text) const {
  // If "sand" means "#eedd99", "{sand} 1" becomes "#eedd99 1". The search resumes one character
  // into the inserted meaning, so words further inside it are filled in too.
  for (size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
    const std::string word = text.substr(at + 1, text.find('}', at) - at - 1);
    pugi::xml_attribute meaning;
    for (const Sheet* sheet : sheet_.Scope()) {
      // The first sheet in scope that has the word wins.
      if (!meaning) meaning = sheet->Root().child("metadata").child("words").attribute(word.c_str());
    }
    if (!meaning) Fail("{} has no word '{}'", sheet_.Name(), word);
    text.replace(at, word.size() + 2, meaning.value());
  }
  return text;
}

std::vector<pugi::xml_node> Land::Layer(const char* name, int seed) const {
  std::vector<pugi::xml_node> rules;
  // Seeds 1, 2, 3 and 4 give moods 0, 1, 2 and 0. Adding kMoods - 1 instead of taking 1 away keeps
  // seed 0 from going negative.
  const int mood = (seed + kMoods - 1) % kMoods;
  for (const pugi::xml_node rule : layers_.find_child_by_attribute("name", name)) {
    // A rule without a mood defaults to the present one and so suits every level.
    if (rule.attribute("mood").as_int(mood) == mood) rules.push_back(rule);
  }
  return rules;
}

std::vector<const Sprite*> Land::Variants(const std::string& id) const {
  std::vector<const Sprite*> variants{&Piece(id)};
  // Looks for "tree2", "tree3" and so on after "tree", and stops at the first gap in the numbers.
  while (const Sprite* next = sheet_.FindSprite(id + std::to_string(variants.size() + 1)))
    variants.push_back(next);
  return variants;
}

const Sprite& Land::Piece(const std::string& id) const {
  const Sprite* piece = sheet_.FindSprite(id);
  if (!piece) Fail("{} has no scenery '{}'", sheet_.Name(), id);
  return *piece;
}

const Image& Land::PictureOf(const Sprite& piece) const {
  // Held while drawing, so that two threads never draw the same piece twice. The reference
  // returned outlives the lock, so pictures must stay where they are when others are added.
  const std::scoped_lock lock(mutex_);
  if (const auto found = pictures_.find(&piece); found != pictures_.end()) return found->second;
  const Drawing drawing = sheet_.Draw(piece);
  if (!drawing.problems.empty()) Fail("#{}: {}", piece.id, fmt::join(drawing.problems, "; "));
  return pictures_.emplace(&piece, drawing.Render(kDetail)).first->second;
}

void Land::Stamp(const Sprite& piece, Image& picture, Spot foot, float scale, float angle) const {
  const auto stamp = [&](const Image& drawn, double detail) {
    // The pivot is the piece's own origin in drawn pixels: a box starting at -40 puts it at 44 for
    // a detail of 1.1. Dividing the zoom by the detail cancels the larger drawing.
    picture.Stamp(drawn, {.pivotX = -piece.box.x * detail,
                          .pivotY = -piece.box.y * detail,
                          .x = foot.x,
                          .y = foot.y,
                          .zoom = scale / detail,
                          .angle = angle});
  };
  // Drawn at its final size, so the zoom is 1. The picture is not kept, since it suits only this
  // scale.
  if (scale > kLargestSharpScale) return stamp(sheet_.Draw(piece).Render(scale), scale);
  stamp(PictureOf(piece), kDetail);
}

}  // namespace bake
