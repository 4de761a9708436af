/*
 * Shows a banner when SaveWatch reports failing saves, and fades it out after a while, on Dismiss
 * or when saves work again. Show and Dismiss stop the running routine before they start another,
 * so that two never pull at the alpha together. The text is built from the current failure each
 * time, which lets a language change redo it.
 */
#include "shell/save_notice.h"

#include "data/text/localization_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace {

std::string Why(const SaveWatch::Failure& failure) {
  switch (failure.cause) {
    case SaveWatch::Cause::NoSpace:
      return LocalizationManager::GetLocalizedString("save_failed_no_space");
    case SaveWatch::Cause::NoPermission:
      return LocalizationManager::GetLocalizedString("save_failed_no_permission");
    case SaveWatch::Cause::Other:
      break;
  }
  return LocalizationManager::Format("save_failed_other", failure.reason);
}

}  // namespace

void SaveNotice::Describe(Fields& fields) {
  FIELDS(banner, look, message, shownSeconds, fadeSeconds);
  ACTION(Dismiss);
}

void SaveNotice::DoAwake() {
  banner->SetActive(false);
  SaveWatch::I().OnFailing.Subscribe(this, &SaveNotice::Show);
  SaveWatch::I().OnWorkingAgain.Subscribe(this, &SaveNotice::Dismiss);
  LocalizationManager::I().OnLanguageLoaded.Subscribe(this, &SaveNotice::SetLocale);
  // Saves may have failed before the first scene was made.
  if (const auto& failure = SaveWatch::I().CurrentFailure()) Show(*failure);
}

bool SaveNotice::IsShown() const { return banner->IsActiveSelf(); }

// The argument goes unused because SetLocale asks SaveWatch, which must therefore hold the failure
// before it raises the event.
void SaveNotice::Show(const SaveWatch::Failure&) {
  SetLocale();
  showing_.Stop();
  showing_ = StartRoutine(Showing());
}

void SaveNotice::Dismiss() {
  if (!IsShown()) return;
  showing_.Stop();
  showing_ = StartRoutine(Fading(0));
}

void SaveNotice::SetLocale() {
  const std::optional<SaveWatch::Failure>& failure = SaveWatch::I().CurrentFailure();
  // Once saves work again there is no failure, and the old text stays while the banner fades.
  if (!failure) return;
  message->text = fmt::format("{}\n{}\n{}", Why(*failure),
                              LocalizationManager::Format("save_failed_folder", failure->folder.string()),
                              LocalizationManager::GetLocalizedString("save_failed_play_on"));
}

Routine SaveNotice::Showing() {
  co_await Fading(1);
  co_await RealSeconds(shownSeconds);
  co_await Fading(0);
}

Routine SaveNotice::Fading(float to) {
  banner->SetActive(true);
  const float from = look->alpha;
  for (float done = 0; done < fadeSeconds; done += Time::RealDelta()) {
    // Starts from the present alpha, so a dismissal halfway in does not jump. From 0 to 1 over 0.3
    // seconds, 0.15 gives 0.5.
    look->alpha = from + (to - from) * done / fadeSeconds;
    co_await NextFrame();
  }
  // The loop stops short of the end, so the exact value is set here.
  look->alpha = to;
  banner->SetActive(to > 0);
}
