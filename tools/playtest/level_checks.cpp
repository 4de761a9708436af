#include "playtest/level_checks.h"

#include <typeindex>

#include "hud/icon_available_upgrade.h"
#include "level/game_manager.h"
#include "level_source/road_map.h"
#include "objects/buildings/portal_object.h"
#include "objects/character_home_object.h"
#include "objects/creatures/enemy_object.h"
#include "objects/trade/credence_object.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/gfx/stage.h"
#include "platform/input/pointer_dispatcher.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "playtest/level_commands.h"
#include "playtest/level_player.h"

namespace {

constexpr size_t kCampaignLength = 60;
// The corners of a box around a picture are mostly empty, so boxes may share a little.
constexpr float kMostOverlap = 0.25f, kMostHidden = 0.1f;

float Area(Rect rect) {
  return std::max(rect.max.x - rect.min.x, 0.0f) * std::max(rect.max.y - rect.min.y, 0.0f);
}

float Overlap(Rect a, Rect b) {
  return Area({glm::max(a.min, b.min), glm::min(a.max, b.max)}) / std::min(Area(a), Area(b));
}

// A drop point counts by the heap that will lie on it.
Rect TapArea(const BaseInObject& object) {
  constexpr Vec2 kHeap{100, 80};
  const auto* shape = object.Object().GetBelow<HitShape>();
  return shape ? Stage::ToScreen(shape->Object()) * shape->Bounds() : Rect::Around(object.Position(), kHeap);
}

using Areas = std::vector<std::pair<std::string, Rect>>;

// The box around all that a panel shows, such as the stars that hang below the clock.
Rect Shown(const SceneObject& panel) {
  Rect shown = Stage::ToScreen(panel) * panel.LocalRect();
  for (const Image* part : panel.GetAllBelow<Image>()) {
    // A glow lets the level show through.
    const SceneObject& drawn = part->Object();
    if (!drawn.IsActive() || part->material == Material::Additive || Area(drawn.LocalRect()) == 0) continue;
    const Rect area = Stage::ToScreen(drawn) * drawn.LocalRect();
    shown = {glm::min(shown.min, area.min), glm::max(shown.max, area.max)};
  }
  return shown;
}

// The things to tap, as the window shows them, and when asked the arrows over buildings that tell of an
// upgrade.
Areas Tappable(const levels::Source& source, bool arrows) {
  Areas tappable;
  for (const auto& [id, placed] : GameManager::I().ObjectsOnID) {
    const BaseInObject& object = *GameManager::I().GetObject(placed->node);
    const std::string where = fmt::format("{}:{}: {} at {:.0f},{:.0f}", source.file, source.Find(id)->line,
                                          id, object.Position().x, object.Position().y);
    tappable.emplace_back(where, TapArea(object));
    if (!arrows) continue;
    for (const IconAvailableUpgrade* arrow : object.Object().GetAllBelow<IconAvailableUpgrade>()) {
      const SceneObject& shown = arrow->Object();
      tappable.emplace_back(where + "'s upgrade arrow",
                            Stage::ToScreen(shown) * shown.Require<SpriteRenderer>().Bounds());
    }
  }
  return tappable;
}

void CheckUnderHud(const Areas& tappable, std::string_view size) {
  for (const auto& [where, area] : tappable)
    for (const auto& [panel, covered] : HudPanels())
      if (const float share = Overlap(area, covered); share > kMostHidden)
        Log::Error("{} lies under the HUD's {} by {:.0f}% in a {} window", where, panel, share * 100, size);
}

void CheckTapAreas(const levels::Source& source) {
  // What the lower strip of the HUD leaves free of a 4:3 window, with every bonus bar and booster shown.
  constexpr Rect kFree{{-1024, -630}, {1024, 768}};
  const Areas tappable = Tappable(source, false);
  for (size_t i = 0; i < tappable.size(); ++i) {
    const auto& [where, area] = tappable[i];
    if (Overlap(area, kFree) < 1 - kMostHidden)
      Log::Error("{} reaches out of a 4:3 window or under its lower strip", where);
    for (size_t j = 0; j < i; ++j)
      if (const float share = Overlap(area, tappable[j].second); share > kMostOverlap)
        Log::Error("{} overlaps {} by {:.0f}%", where, tappable[j].first, share * 100);
  }
}

// The share of one level's roads that lies on the other's, mirrored as given.
float SharedRoad(const levels::RoadMap& a, const levels::RoadMap& b, Vec2 mirror) {
  constexpr float kSameRoad = 50;
  const auto shared = std::ranges::count_if(a.points, [&](Vec2 point) {
    return std::ranges::any_of(b.points,
                               [&](Vec2 other) { return glm::distance(point * mirror, other) < kSameRoad; });
  });
  return static_cast<float>(shared) / static_cast<float>(a.points.size());
}

void CheckRoadsDiffer(const std::map<int, levels::Source>& sources) {
  constexpr float kMostShared = 0.75f;
  std::map<int, levels::RoadMap> maps;
  for (const auto& [number, source] : sources) {
    const levels::RoadMap map = levels::LayOut(source);
    for (const auto& [other, earlier] : maps)
      for (const Vec2 mirror : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)})
        if (SharedRoad(map, earlier, mirror) > kMostShared && SharedRoad(earlier, map, mirror) > kMostShared)
          Log::Error("levels {} and {} share their road layout", other, number);
    maps.emplace(number, map);
  }
}

// Templates count as one kind when they have the same class and, for enemies and shrines, the same type.
void CheckEveryKindIsUsed(const std::map<int, levels::Source>& sources) {
  std::set<std::string> placed;
  for (const auto& [number, source] : sources)
    for (const levels::Thing& thing : source.things) placed.insert("objects/" + thing.name);
  std::map<std::pair<std::type_index, std::string>, std::vector<std::string>> kinds;
  for (const Template& each : Template::All()) {
    if (!each.Name().starts_with("objects/") || std::ranges::count(each.Name(), '/') > 1) continue;
    SceneObject& sample = each.InstantiateInactive();
    if (BaseInObject* object = sample.Get<BaseInObject>();
        object && !dynamic_cast<CharacterHomeObject*>(object)) {
      std::string type = dynamic_cast<EnemyObject*>(object) ? object->KeyAction : "";
      if (const auto* shrine = dynamic_cast<CredenceObject*>(object)) type = EnumName(shrine->CredenceType);
      kinds[{typeid(*object), type}].push_back(each.Name());
    }
    sample.Destroy();
  }
  for (const auto& [kind, names] : kinds)
    if (std::ranges::none_of(names, [&](const std::string& name) { return placed.contains(name); }))
      Log::Error("no level uses {}", fmt::join(names, " or "));
}

}  // namespace

// What the HUD covers in the window as it is: its panels, and those that a strip along an edge holds.
std::vector<std::pair<std::string, Rect>> HudPanels() {
  std::vector<std::pair<std::string, Rect>> panels;
  const auto add = [&](const SceneObject& panel) {
    if (panel.IsActive() && Area(panel.LocalRect()) > 0) panels.emplace_back(panel.Name(), Shown(panel));
  };
  for (const SceneObject* panel : Player::FindAll("CanvasUI/Safe").at(0)->Children()) {
    add(*panel);
    if (panel->IsActive() && Area(panel->LocalRect()) == 0)
      for (const SceneObject* part : panel->Children()) add(*part);
  }
  return panels;
}

void CheckLevelInPlay(Player& player, const levels::Source& source) {
  // The narrowest window, and the widest, with the view of the start.
  for (const char* size : {"1024x768", "2560x1080"}) {
    player.Resize(size);
    player.Pass(1);
    CheckUnderHud(Tappable(source, true), size);
  }
  player.Resize("1024x768");
  player.Pass(1);
  CheckTapAreas(source);
}

void CheckPortalPairs() {
  for (const PortalObject* portal : GameManager::I().Portals()) {
    if (const std::optional<std::string> fault = portal->PairingFault()) Log::Error("{}", *fault);
  }
}

void CheckCampaign(const EngineOptions& options) {
  Player player(options);
  std::map<int, levels::Source> sources;
  for (const auto& [number, file] : LevelSources()) sources.emplace(number, levels::Load(file));
  CheckRoadsDiffer(sources);
  if (sources.size() >= kCampaignLength) CheckEveryKindIsUsed(sources);
  player.ExpectCleanLog();
}
