#include "data/text/localization_item.h"

#include "data/text/localization_manager.h"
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
  if (Image* image = Object().Get<Image>()) image->sprite = LocalizationManager::GetSprite(stringId);
}
