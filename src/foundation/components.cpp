/*
 * Adds the foundation's component types to the registry that the caller passes in, and keeps no
 * state of its own.
 */
#include "foundation/components.h"

#include "foundation/effects.h"
#include "foundation/fade_manager.h"
#include "foundation/object_pool.h"
#include "foundation/scaller.h"
#include "foundation/screen_utils.h"
#include "foundation/sound/sound.h"
#include "foundation/windows/window_manager.h"

void RegisterFoundationComponents(ComponentRegistry& registry) {
  // Add takes one or more types, so a new component can simply join one of these lists.
  registry.Add<ObjectPool>();
  registry.Add<FadeManager, ZMT_WindowManager, ZMT_UGUIWindow, ZMT_Panel, ZMT_WindowClipScenario>();
  registry.Add<Scaller, TweenSpriteAlpha, RawImageOffsetMover, EffectSpike, RenderBackground>();
  registry.Add<UIRaycastUtils, CameraRepeater, WindowsSetTitle, Sound, HiddenUnderWindows>();
}
