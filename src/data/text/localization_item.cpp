/*
 * Puts the manager's texts and pictures on scene objects. The text and logo components apply the
 * current language once and again on each language event, so they work whether they start before
 * or after a load.
 */
#include "data/text/localization_item.h"

#include "data/text/localization_manager.h"
#include "platform/anim/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void LocalizationItem::OnStart() {
  Refresh();
  LocalizationManager::I().OnLanguageLoaded.Subscribe(this, &LocalizationItem::Refresh);
}

void LocalizationItem::SetStringId(std::string id) {
  stringId = std::move(id);
  Refresh();
}

void LocalizationItem::Refresh() {
  Text* label = Object().Get<Text>();
  if (label && !stringId.empty()) label->text = LocalizationManager::GetLocalizedString(stringId);
}

void LocalizationImage::OnCreate() {
  // Asked just once, so an object created before the load gets an empty sprite and keeps it.
  if (Image* image = Object().Get<Image>()) image->sprite = LocalizationManager::GetSprite(stringId);
}

void LogoImageHelper::Describe(Fields& fields) {
  FIELDS(pulseDuration, pulseScale);
  ACTION(PulseLogoAnimation);
}

void LogoImageHelper::OnCreate() {
  LocalizationManager::I().OnLanguageLoaded.Subscribe(this, &LogoImageHelper::SetLogo);
  SetLogo();
}

void LogoImageHelper::SetLogo() {
  // Until a language is loaded, the picture that the scene gave it stays.
  if (const Sprite logo = LocalizationManager::GetSprite("logo")) Object().Require<Image>().sprite = logo;
}

void LogoImageHelper::PulseLogoAnimation() {
  // Each direction takes half the duration: with 4, the logo grows for 2 and shrinks for 2.
  Tweens::Scale(Object(), pulseScale, pulseDuration / 2)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}
