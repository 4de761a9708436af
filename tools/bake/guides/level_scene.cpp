/*
 * Keeps a half-size model of a level, with a template and a placement for each of its things, and
 * paints it at whatever point of the walkthrough it has reached. The constructor fills the ground
 * and the pieces. Each Work() call then changes the tapped piece and the one it links to, while
 * MarkOf() and Paint() only read what those calls have left. Taps must therefore come in
 * walkthrough order, and a picture from before a tap has to be painted before Work() is called for
 * it.
 */
#include "bake/guides/level_scene.h"

#include "level_source/road_map.h"

namespace bake {
namespace {

using Json = Catalogue::Json;

constexpr int kShrink = 2;
// The level's origin, in pixels.
constexpr glm::dvec2 kOrigin{LevelScene::kWidth / 2, 384};
// In template units, before the halving: a mark stands at most 65 pixels above its thing's foot.
constexpr double kHighestMark = 130;
// Tried in this order; the first ending that gives an existing sprite wins.
constexpr const char* kDoneEndings[] = {"_done", "_open", "_pulled", "_pressed"};

// A field of whichever component has it.
Json FieldOf(const Json& object, const char* field) {
  for (const Json& component : object) {
    if (component.is_object() && component.contains(field)) return component[field];
  }
  // Null also compares unequal to true, so a flag that no component has counts as not set.
  return nullptr;
}

bool IsA(const Json& object, const std::string& base) {
  return std::ranges::count(object["bases"], Json("objects/base/" + base)) > 0;
}

bool Lasts(const Json& object) {
  return IsA(object, "building") || IsA(object, "market") || IsA(object, "shrine") || IsA(object, "bush") ||
         object.contains("AltarObject");
}

}  // namespace

LevelScene::LevelScene(const Catalogue& catalogue, const levels::Source& source, const Path& background)
    : catalogue_(catalogue) {
  if (!background.empty()) {
    // Slightly out of focus, which sets the things off and makes the files smaller.
    constexpr int kSoftening = 2;
    const Image whole = Image::LoadJpeg(background, kShrink * kSoftening);
    // The shrunken picture is drawn doubled, so half its drawn size is its own size: 512 pixels
    // wide, it starts at 550 - 512 = 38 and its middle falls on the origin.
    const glm::ivec2 corner =
        glm::ivec2(kOrigin) - glm::ivec2(whole.Width(), whole.Height()) * kSoftening / 2;
    ground_.Draw(whole, corner.x, corner.y, kSoftening);
  }
  const levels::RoadMap map = levels::LayOut(source);
  // One index serves both lists, so the sites must keep the order of the things.
  for (size_t i = 0; i < source.things.size(); ++i) {
    const levels::Thing& thing = source.things[i];
    const std::string name = (thing.IsHome() ? "figures/" : "objects/") + thing.name;
    // Level y points up and picture y down: a site at (100, 60) lands on (600, 354).
    const glm::dvec2 place =
        kOrigin + glm::dvec2(map.sites[i].position) * glm::dvec2(1, -1) / double{kShrink};
    // Written by columns. The third is the translation, whose y Paint() sorts by.
    const glm::dmat3 placing{{(thing.flip ? -1.0 : 1.0) / kShrink, 0, 0}, {0, -1.0 / kShrink, 0}, {place, 1}};
    pieces_[thing.id] = {name, catalogue.Template(name), placing, thing.link};
  }
}

std::string LevelScene::Work(const std::string& id) {
  if (!pieces_.contains(id)) Fail("the walkthrough taps '{}', which is not there", id);
  Piece& piece = pieces_.at(id);
  // Read first, because the steps below change the fields that the title comes from.
  const std::string title = TitleOf(piece);
  piece.worked = true;
  // Each step runs only if the one before found nothing: next stage, then finished sprite, then
  // vanishing.
  if (!Advance(piece) && !ShowDone(piece) && !Lasts(piece.object)) piece.object["active"] = false;
  // The linked thing only changes its sprite. It does not count as worked, so its own first action
  // still comes first.
  if (!piece.link.empty()) ShowDone(pieces_.at(piece.link));
  return title;
}

std::string LevelScene::TitleOf(const Piece& piece) const {
  Json action = FieldOf(piece.object, "KeyAction");
  // A bush is planted and an altar woken before they are used.
  for (const auto& [first, ready] :
       {std::pair("growKeyAction", "isGrowed"), {"activateKeyAction", "isActivated"}}) {
    const Json firstAction = FieldOf(piece.object, first);
    if (!piece.worked && firstAction.is_string() && FieldOf(piece.object, ready) != true)
      action = firstAction;
  }
  const std::string key = action.is_string() ? action.get<std::string>() : "";
  // Keeps the key from its first underscore on: "key_chop2" tries "title_chop2", then
  // "title_chop". A key without an underscore leaves plain "title".
  const std::string title = "title" + key.substr(std::min(key.find('_'), key.size()));
  for (const std::string& candidate : {title, title.substr(0, title.find_last_not_of("0123456789") + 1)}) {
    if (catalogue_.HasText(candidate)) return candidate;
  }
  return "guide_step_tap";
}

// Buildings and things of several stages go on to the template with the next number.
bool LevelScene::Advance(Piece& piece) const {
  if (!IsA(piece.object, "building") && !IsA(piece.object, "stage")) return false;
  std::string next = piece.templateName;
  // Only the last character moves, so "mill1" becomes "mill2" and stages have one digit.
  ++next.back();
  if (!catalogue_.HasTemplate(next)) return false;
  piece.templateName = next;
  piece.object = catalogue_.Template(next);
  return true;
}

bool LevelScene::ShowDone(Piece& piece) const {
  const Json::json_pointer sprite("/SpriteRenderer/sprite");
  for (const char* ending : kDoneEndings) {
    // The ending goes on the present sprite, so a second tap on "chest_open" looks for
    // "chest_open_done" and its like.
    const std::string done = piece.object.value(sprite, "") + ending;
    if (!catalogue_.HasSprite(done)) continue;
    piece.object[sprite] = done;
    return true;
  }
  return false;
}

glm::dvec2 LevelScene::MarkOf(const std::string& id) const {
  const Piece& piece = pieces_.at(id);
  const double height = piece.object.value(Json::json_pointer("/HitShape/size/1"), kHighestMark);
  return piece.placing * glm::dvec3(0, std::min(height, kHighestMark), 1);
}

Image LevelScene::Paint() const {
  // Lower sorting orders come first, then things higher up in the picture, so nearer ones cover
  // them. Equal keys are all kept, in order of id.
  std::multimap<std::pair<int, double>, const Piece*> fromTheBack;
  for (const auto& [id, piece] : pieces_) {
    const int order = piece.object.value(Json::json_pointer("/SortingGroup/order"), 0);
    fromTheBack.emplace(std::pair(order, piece.placing[2].y), &piece);
  }
  // A copy, so that the ground stays bare for the next call.
  Image picture = ground_;
  for (const auto& [depth, piece] : fromTheBack) catalogue_.Draw(piece->object, piece->placing, picture);
  return picture;
}

}  // namespace bake
