/*
 * Evaluates a curve at a given time and writes the value to the one window property it drives. A
 * position keeps its other coordinate, so two curves can move x and y independently.
 */
#include "foundation/windows/clip.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

void ZMT_UCurveAnimationProperty::Apply(SceneObject& window, float time) const {
  using enum ZMT_ClipProperty;
  const float value = Evaluate(time);
  switch (Property) {
    case PositionX:
      return window.SetWorldPosition({value, window.WorldPosition().y});
    case PositionY:
      return window.SetWorldPosition({window.WorldPosition().x, value});
    case localPositionX:
    case AnchoredPositionX:
      return window.SetPosition({value, window.Position().y});
    case localPositionY:
    case AnchoredPositionY:
      return window.SetPosition({window.Position().x, value});
    case EulerAnglesZ:
    case localEulerAnglesZ:
      return window.SetRotation(value);
    case Scale:
      return window.SetScale(value);
    case Opasity:
      // A curve may overshoot, so alpha and fill are held between 0 and 1, while positions, angles
      // and scale take the value as it is.
      window.Require<CanvasGroup>().alpha = Clamp01(value);
      return;
    case FillAmount:
      window.Require<Image>().fill = Clamp01(value);
      return;
    default:
      return;
  }
}
