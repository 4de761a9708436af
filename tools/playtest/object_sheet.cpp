#include <set>

#include "platform/anim/particles.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/scene/template.h"
#include "platform/scene/tree_builder.h"
#include "playtest/commands.h"

namespace {

constexpr std::string_view kFolder = "objects/";
constexpr int kColumns = 9, kRows = 4;
constexpr Vec2 kCell{300, 378}, kFirstFeet{-1200, 495}, kLabelOffset{0, -85};
// Where an object's picture may go, above its label: a bigger one is shrunk to fit, so that no picture runs
// over a label or into the next cell.
constexpr Vec2 kPicture{270, 280};
constexpr float kPictureBottom = -58;  // From the feet.

// The children that an object shows only in a later state, and those that it hides then.
constexpr const char* kLaterParts[] = {"Done", "Blocked", "Chill", "Energy"};
constexpr const char* kEarlierParts[] = {"Before", "Cage"};

// How an object looks at first, or later on with that picture (or with its own, if that is empty).
struct Look {
  std::string name;
  std::string behaviour;
  std::optional<std::string> later = std::nullopt;
};

Data Expanded(const std::string& name) {
  return ExpandTemplates(Data::Parse(fmt::format(R"({{"template": "{}"}})", name), name));
}

bool IsBehaviour(const std::string& component) {
  return std::isupper(component[0]) && component != "SpriteRenderer" && component != "SortingGroup" &&
         component != "HitShape";
}

bool HasLaterState(const std::string& name) {
  SceneObject& sample = Template::Named(name).InstantiateInactive();
  const auto has = [&](const char* part) { return sample.Find(part) != nullptr; };
  const bool result = has("Done") || has("Prisoner") || name.find("credence") != std::string::npos ||
                      (has("Blocked") && name.ends_with("01"));
  sample.Destroy();
  return result;
}

std::vector<Look> LooksOf(const std::string& name) {
  const Data object = Expanded(name);
  std::set<std::string> seen;
  if (const auto renderer = object.Find("SpriteRenderer")) seen.insert((*renderer)["sprite"].Text());
  std::vector<Look> looks;
  for (const auto& [behaviour, fields] : object.Members()) {
    if (!IsBehaviour(behaviour)) continue;
    looks.push_back({name, behaviour});
    for (const auto& [field, value] : fields.Members()) {
      const bool isPicture =
          value.IsText() && value.Text().starts_with(kFolder) && !field.starts_with("workerHead");
      if (isPicture && seen.insert(value.Text()).second) looks.push_back({name, behaviour, value.Text()});
    }
    if (looks.size() == 1 && HasLaterState(name)) looks.push_back({name, behaviour, ""});
  }
  return looks;
}

void MakeLater(SceneObject& object, const std::string& picture) {
  for (const char* name : kEarlierParts)
    if (SceneObject* part = object.Find(name)) part->SetActive(false);
  for (const char* name : kLaterParts)
    if (SceneObject* part = object.Find(name)) part->SetActive(true);
  if (SceneObject* fire = object.Find("Fire")) fire->Require<Particles>().Play();
  if (!picture.empty()) {
    object.Require<SpriteRenderer>().sprite = Sprite::Named(picture);
  } else if (object.Find("Done")) {
    object.Require<SpriteRenderer>().sprite = {};
  }
}

// The area that the pictures of an object and of all its shown parts cover, in the world.
Rect DrawnArea(const SceneObject& object) {
  std::optional<Rect> area;
  for (const SpriteRenderer* renderer : object.GetAllBelow<SpriteRenderer>()) {
    if (!renderer->Object().IsActive() || !renderer->sprite) continue;
    const Rect part = renderer->Object().ToWorld() * renderer->Bounds();
    area = area ? Rect{glm::min(area->min, part.min), glm::max(area->max, part.max)} : part;
  }
  return area.value_or(Rect::Around(object.WorldPosition(), Vec2(1)));
}

// Shrinks the object to fit the room above its label, and stands it there in the middle.
void Fit(SceneObject& object, Vec2 feet) {
  const Rect area = DrawnArea(object);
  const Vec2 size = glm::max(area.Size(), Vec2(1));
  const float scale = std::min({1.0f, kPicture.x / size.x, kPicture.y / size.y});
  const Vec2 fromFeet = (area.min - object.WorldPosition()) * scale;
  object.SetScale(object.Scale() * scale);
  object.SetPosition(object.Position() +
                     Vec2(feet.x - size.x * scale / 2 - fromFeet.x - object.WorldPosition().x,
                          feet.y + kPictureBottom - fromFeet.y - object.WorldPosition().y));
}

// Without its behaviour an object needs no level around it.
void Show(const Look& look, SceneObject& page, Vec2 place) {
  const std::string still = fmt::format(R"({{"template": "{}", "{}": null}})", look.name, look.behaviour);
  SceneObject& object = Template::Define("sheet/still", still).Instantiate(&page, place);
  if (SceneObject* light = object.Find("Light")) light->SetActive(false);
  if (look.later) MakeLater(object, *look.later);
  Fit(object, place);
  // On a plate of its own, over everything, with room between neighbours.
  const std::string label = fmt::format(
      R"({{"size": [284, 40], "Image": {{"color": "#00000060"}}, "children": [{{"anchor": "fill", "size": [-12, 0],
          "Text": {{"text": "{}", "size": 28, "minSize": 16, "wrap": false, "outline": 3}}}}]}})",
      look.name.substr(kFolder.size()));
  Template::Define("sheet/label", label).Instantiate(page.Find("Labels"), place + kLabelOffset);
}

}  // namespace

void ShootObjects(const EngineOptions& options, const std::filesystem::path& folder) {
  Player player(options);
  player.Resize("1920x1080");
  std::vector<Look> looks;
  for (const Template& each : Template::All()) {
    if (each.Name().starts_with(kFolder) && each.Name().rfind('/') < kFolder.size())
      std::ranges::copy(LooksOf(each.Name()), std::back_inserter(looks));
  }
  const Template blank = Template::Define("sheet/page", R"({"Camera": {"background": "#8cb850"},
      "children": [{"name": "Labels", "Canvas": {"world": true, "order": 100000}}]})");
  for (size_t first = 0, number = 1; first < looks.size(); first += kColumns * kRows, ++number) {
    SceneObject& page = blank.Instantiate();
    for (int i = 0; i < kColumns * kRows && first + i < looks.size(); ++i)
      Show(looks[first + i], page, kFirstFeet + kCell * Vec2(i % kColumns, -(i / kColumns)));
    player.Pass(2);
    player.SavePicture(folder / fmt::format("objects_{}.png", number));
    page.Destroy();
  }
  player.ExpectCleanLog();
}
