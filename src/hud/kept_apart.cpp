/*
 * Keeps an ordered list of parties and, on every Arrange, builds the claims anew: the hint's box
 * first, then each party is measured against the claims before it, moved through ClearOf and added
 * as a claim itself. Boxes are compared in screen coordinates. Set must have run before a party is
 * arranged, since Area reads screen_.
 */
#include "hud/kept_apart.h"

#include "foundation/windows/window_manager.h"
#include "hud/panel_placement.h"
#include "hud/popups.h"
#include "platform/gfx/stage.h"

namespace {

// Between two boxes, so that their frames and outlines do not touch.
constexpr float kGap = 8;

Rect OnScreen(const SceneObject& object) { return Stage::ToScreen(object) * object.LocalRect(); }

Rect Moved(const Rect& box, Vec2 by) { return {box.min + by, box.max + by}; }

}  // namespace

void KeptApart::Set(SceneObject& screen, float band, std::string hint) {
  screen_ = &screen;
  band_ = band;
  hint_ = std::move(hint);
}

void KeptApart::Placed(SceneObject& panel) {
  // A panel placed again gives up its old turn and joins the end of the list, so it yields to all
  // that stood before it and is never listed twice.
  std::erase_if(parties_, [&](const Party& party) { return party.object == &panel; });
  parties_.push_back({&panel, nullptr});
  Arrange();
}

void KeptApart::Rising(RisingPopup& popup) { parties_.push_back({&popup.Object(), &popup}); }

SceneObject* KeptApart::Hint() const {
  const ZMT_BaseWindow* window = hint_.empty() ? nullptr : ZMT_WindowManager::I().GetWindow(hint_);
  return window && window->Object().IsActive() ? &window->Object() : nullptr;
}

Rect KeptApart::Area() const {
  Rect area = OnScreen(*screen_);
  area.max.y -= band_;
  return area;
}

void KeptApart::Arrange() {
  // A pop-up destroys its own object when its rise ends, so Alive is asked before IsActive touches
  // the pointer.
  std::erase_if(parties_,
                [](const Party& party) { return !Alive(party.object) || !party.object->IsActive(); });
  std::vector<Claim> claims;
  if (const SceneObject* hint = Hint()) claims.push_back({OnScreen(*hint), 0});
  std::vector<Rect> taken;
  for (const Party& party : parties_) {
    taken.clear();
    if (party.popup) {
      // Seen from a pop-up as it rises, another one that rises beside it stands still, and a panel reaches
      // down by all of the rise that is left.
      const float rise = party.popup->RiseLeft();
      for (const Claim& claim : claims)
        taken.push_back(claim.rise > 0 ? claim.box : Rect{claim.box.min - Vec2(0, rise), claim.box.max});
      // The top comes down by the rise as well: with 100 left to rise under a top of 800, the box
      // must end at 700 or lower now.
      Rect area = Area();
      area.max.y -= rise;
      const Rect box = party.popup->Reach();
      const Vec2 shift = ClearOf(box, area, taken, kGap);
      if (shift != Vec2(0)) party.popup->Shift(shift);
      claims.push_back({Moved(box, shift), rise});
    } else {
      // For a panel, a pop-up's box is stretched upwards instead: y 300 to 340 with 80 still to
      // rise counts as 300 to 420.
      for (const Claim& claim : claims) taken.push_back({claim.box.min, claim.box.max + Vec2(0, claim.rise)});
      SceneObject& panel = *party.object;
      const Rect box = OnScreen(panel);
      const Vec2 shift = ClearOf(box, Area(), taken, kGap);
      // The shift is in screen units but Position is in the parent's, so it goes back through the
      // inverse of the parent's transform.
      if (shift != Vec2(0))
        panel.SetPosition(panel.Position() + Stage::ToScreen(*panel.Parent()).Inverse().Direction(shift));
      claims.push_back({Moved(box, shift), 0});
    }
  }
}
