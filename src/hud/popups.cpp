/*
 * Fills the resource rows and runs the pop-ups that rise from a place or fly along an arc. A
 * rising pop-up works out its position from start_ and age_ each frame and destroys itself at the
 * end. Reach, RiseLeft and Shift let other code find the room it still needs, in screen
 * coordinates, and move it aside during the rise.
 */
#include "hud/popups.h"

#include "foundation/resource_manager.h"
#include "foundation/utils.h"
#include "platform/anim/particles.h"
#include "platform/gfx/stage.h"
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
  // Without the check the text keeps the colour it has.
  if (checkEnought) countText->color = enought ? kEnoughColor : kShortColor;
  // With neither picture found, the row removes itself.
  if (!iconResources->sprite) Object().Destroy();
}

void RisingPopup::Describe(Fields& fields) { FIELDS(countText); }

void RisingPopup::DoPopUp(float lifetime, float speed) {
  // A second call starts the rise again from the present position.
  StopRoutines();
  std::tie(start_, age_, lifetime_, speed_) = std::tuple(Object().Position(), 0.0f, lifetime, speed);
  StartRoutine(IEDoPopUp());
}

Routine RisingPopup::IEDoPopUp() {
  for (; age_ < lifetime_; age_ += Time::Delta()) {
    Object().SetPosition(start_ + Vec2(0, speed_ * age_));
    // The argument runs from 0 to 0.5 over the lifetime. Reach counts on the scale staying between
    // kSmallest and 1, so a change of this curve must be matched there.
    Object().SetScale(GetSinusoid(age_ / (2 * lifetime_)));
    co_await NextFrame();
  }
  Object().Destroy();
}

Rect RisingPopup::Shown() const {
  // An empty box at the origin gives a pop-up with no active graphics a place too.
  Rect shown = Rect::Around(Stage::ToScreen(Object()).origin, Vec2(0));
  for (const Graphic* part : Object().GetAllBelow<Graphic>()) {
    if (!part->Object().IsActive()) continue;
    Rect drawn = part->Object().LocalRect();
    // A number is as wide as its figures.
    if (const auto* text = dynamic_cast<const Text*>(part)) {
      // A box 100 wide around figures 40 wide has 60 to spare; with left at 0.5, each side gives
      // up 30.
      const float spare = drawn.Size().x - text->LinesWidth();
      const float left = PointOf(text->align).x;
      drawn = {drawn.min + Vec2(spare * left, 0), drawn.max - Vec2(spare * (1 - left), 0)};
    }
    drawn = Stage::ToScreen(part->Object()) * drawn;
    shown = {glm::min(shown.min, drawn.min), glm::max(shown.max, drawn.max)};
  }
  return shown;
}

// It swells from its middle, so the boxes of its largest and its smallest size hold it all the way.
Rect RisingPopup::Reach() const {
  constexpr float kSmallest = 0.675f;
  const Vec2 origin = Stage::ToScreen(Object()).origin;
  const float scale = Object().Scale().x;
  const Rect shown = Shown();
  Rect reach = shown;
  // The box was measured at the present scale, so the sizes are relative to it: at 0.8, the full
  // size is 1.25 times the box. The scale must not be 0 here.
  for (const float size : {1 / scale, kSmallest / scale}) {
    const Rect sized{origin + (shown.min - origin) * size, origin + (shown.max - origin) * size};
    reach = {glm::min(reach.min, sized.min), glm::max(reach.max, sized.max)};
  }
  return reach;
}

float RisingPopup::RiseLeft() const {
  // A speed of 50 with 1.5 seconds left gives 75 in the parent's units, then turned into screen
  // units. The age can pass the lifetime on the last step, and max keeps the rise from going
  // negative.
  return Stage::ToScreen(*Object().Parent()).Direction({0, speed_ * std::max(lifetime_ - age_, 0.0f)}).y;
}

void RisingPopup::Shift(Vec2 by) {
  const Vec2 local = Stage::ToScreen(*Object().Parent()).Inverse().Direction(by);
  // The start has to move too, or IEDoPopUp would undo the shift on its next frame.
  start_ += local;
  Object().SetPosition(Object().Position() + local);
}

void PopupResourceElementGUI::Describe(Fields& fields) {
  RisingPopup::Describe(fields);
  FIELDS(iconResources, increaseColor, decreaseColor);
}

void PopupResourceElementGUI::Init(Resource resource) {
  const bool gain = resource.Count > 0;
  iconResources->sprite = PictureOf(resource.Type, "01");
  // A loss brings its own minus sign. A count of 0 is no gain, so it shows a bare 0 in
  // decreaseColor.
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
  // The trail is detached first so that it is not destroyed along with the pop-up.
  trail->Detach();
  Object().Destroy();
  // This runs only after the flight has ended, and an empty callback is allowed.
  if (callback) callback();
}
