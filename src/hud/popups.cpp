#include "hud/popups.h"

#include "foundation/resource_manager.h"
#include "foundation/utils.h"
#include "platform/anim/particles.h"
#include "platform/names.h"
#include "platform/ui/text.h"

namespace {

// The picture of a pile of that size, or else the kind's plain one.
Sprite PictureOf(Resource::Types type, const char* size) {
  const std::string kind(EnumName(type));
  const Sprite pile = ResourceManager::I().GetResourceSprite(kind + size);
  return pile ? pile : ResourceManager::I().GetResourceSprite(kind);
}

}  // namespace

void ResourceElementGUI::Describe(Fields& fields) { FIELDS(iconResources, countText); }

void ResourceElementGUI::Init(Resource resource, bool checkEnought, bool enought) {
  iconResources->sprite = PictureOf(resource.Type, resource.Type == Resource::Types::Gem ? "01" : "03");
  countText->text = std::to_string(resource.Count);
  if (checkEnought) countText->color = enought ? kEnoughColor : kShortColor;
  if (!iconResources->sprite) Object().Destroy();
}

void RisingPopup::Describe(Fields& fields) { FIELDS(countText); }

void RisingPopup::DoPopUp(float lifetime, float speed) {
  StopRoutines();
  StartRoutine(IEDoPopUp(lifetime, speed));
}

Routine RisingPopup::IEDoPopUp(float lifetime, float speed) {
  const Vec2 start = Object().Position();
  for (float age = 0; age < lifetime; age += Time::Delta()) {
    Object().SetPosition(start + Vec2(0, speed * age));
    Object().SetScale(GetSinusoid(age / (2 * lifetime)));
    co_await NextFrame();
  }
  Object().Destroy();
}

void PopupResourceElementGUI::Describe(Fields& fields) {
  RisingPopup::Describe(fields);
  FIELDS(iconResources, increaseColor, decreaseColor);
}

void PopupResourceElementGUI::Init(Resource resource) {
  const bool gain = resource.Count > 0;
  iconResources->sprite = PictureOf(resource.Type, "01");
  countText->text = (gain ? "+" : "") + std::to_string(resource.Count);
  countText->color = gain ? increaseColor : decreaseColor;
  if (!iconResources->sprite) Object().Destroy();
}

void PopupScoreElementGUI::Describe(Fields& fields) {
  RisingPopup::Describe(fields);
  FIELDS(trail, color);
}

void PopupScoreElementGUI::Init(int score) {
  countText->text = std::to_string(score);
  countText->color = color;
}

void PopupScoreElementGUI::DoPopUp(Vec2 from, Vec2 to, float speed, std::function<void()> callback) {
  StartRoutine(MoveToPoint(from, to, speed, std::move(callback)));
}

Routine PopupScoreElementGUI::MoveToPoint(Vec2 from, Vec2 to, float speed, std::function<void()> callback) {
  trail->Object().SetActive(true);
  co_await Utils::FlyAlongArc(&Object(),
                              {.from = from, .to = to, .speed = speed, .bulge = ArcFlight::Bulge::Down});
  trail->Detach();
  Object().Destroy();
  if (callback) callback();
}
