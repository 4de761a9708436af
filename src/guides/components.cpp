/*
 * Adds the component types of the picture guide and the video guide to the caller's registry, so
 * that one call covers both kinds.
 */
#include "guides/components.h"

#include "guides/guide_manager.h"
#include "guides/guide_window.h"
#include "guides/switch_guide_mode.h"
#include "guides/video_guides_presenter.h"

void RegisterGuidesComponents(ComponentRegistry& registry) {
  registry.Add<GuideManager, PanelGuide, GuideNavButton, PanelGuideView, ContinueGame>();
  registry.Add<VideoGuidesController, VideoGuidesPresenter, VideoLoader, PrepareGuide>();
  registry.Add<SwitchGuideMode, TutorialLinkButton, VideoPlayerController, Test>();
}
