/*
 * Shows one picture at a time, fading the old one out before the new one is loaded from disk and
 * faded in. Each turn runs through Turn, which keeps the index in range and restarts the single
 * showing routine.
 */
#include "meta/extras/concepts_manager.h"

#include "data/text/localization_manager.h"
#include "meta/picture_fade.h"
#include "platform/anim/tween_components.h"
#include "shell/transition_manager.h"

namespace {

constexpr float kFadeSpeed = 5;

std::string PicturePath(int number) {
  const std::string locale = LowerCase(LocalizationManager::I().CurrentLocale());
  Log::Info("current locale: {}", locale);
  // Russian has its own pictures and every other locale gets the English ones, so number 3 under
  // "de" gives en_concepts_03.png.
  return fmt::format("/EXTRAS/Concepts/{}_concepts_{:02}.png", locale == "ru" ? "ru" : "en", number);
}

}  // namespace

void ConceptsManager::Describe(Fields& fields) {
  FIELDS(tweeners, picture, btnNext, btnPrev);
  ACTION(OnBtn_Next);
  ACTION(OnBtn_Prev);
  ACTION(OnBtn_Back);
}

void ConceptsManager::OnStart() {
  // Starts clear, so nothing shows before the first picture is loaded.
  picture->color = {1, 1, 1, 0};
  Turn(0);
  StartRoutine(Entrance::Play(tweeners));
}

void ConceptsManager::OnBtn_Back() {
  Entrance::Reverse(tweeners);
  TransitionManager::I().LoadMenu();
}

void ConceptsManager::ButtonsShow() {
  btnPrev->SetActive(pictureIndex != minPictureIndex);
  btnNext->SetActive(pictureIndex != maxPictureIndex);
}

void ConceptsManager::ButtonsHide() {
  btnPrev->SetActive(false);
  btnNext->SetActive(false);
}

void ConceptsManager::Turn(int pages) {
  // Stops a turn still under way, or two routines would fade the same picture against each other.
  showing_.Stop();
  pictureIndex = std::clamp(pictureIndex + pages, minPictureIndex, maxPictureIndex);
  ButtonsHide();
  showing_ = StartRoutine(IE_ShowPicture());
}

Routine ConceptsManager::IE_ShowPicture() {
  co_await FadePicture(picture, 0, kFadeSpeed);
  // Indices count from 0 and files from 1, so the last index, 5, reads file 06.
  const std::string path = PicturePath(pictureIndex + 1);
  Log::Info("ConceptsManager - filePath {}", path);
  co_await NextFrame();
  picture->sprite = Sprite::FromFile(path);
  if (!picture->sprite) {
    Log::Error("ConceptsManager - {} is missing or no picture", path);
    co_return;
  }
  co_await FadePicture(picture, 1, kFadeSpeed);
  ButtonsShow();
}
