/*
 * Enters the platform's component types in a registry, area by area: world and input, canvas and
 * pictures, layout, controls, animation, video. Engine's constructor calls it with the shared
 * ComponentRegistry, before it sizes the display and makes the stage. A new platform component
 * needs its header and its type added here.
 */
#include "platform/components.h"

#include "platform/anim/animator.h"
#include "platform/anim/particles.h"
#include "platform/anim/tween_components.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/input/pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/video/video_presenter.h"

void RegisterPlatformComponents(ComponentRegistry& registry) {
  registry.Add<Camera, SpriteRenderer, SortingGroup, HitShape, PointerEvents>();
  registry.Add<Canvas, CanvasGroup, Mask, SafeArea, Image, RawImage, Text>();
  registry.Add<RowLayout, ColumnLayout, GridLayout, IgnoreLayout, ScrollList>();
  registry.Add<Button, Toggle, ToggleGroup, Slider, InputField>();
  registry.Add<Animator, Particles, TweenPosition, TweenScale, TweenRotation, TweenAlpha, TweenColor>();
  registry.Add<VideoPlayer, VideoPresenter>();
}
