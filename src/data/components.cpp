/*
 * Registers the five component types of the data module, which Game does right after the
 * foundation's.
 */
#include "data/components.h"

#include "data/text/localization_item.h"
#include "data/text/localization_manager.h"
#include "data/user_data.h"

void RegisterDataComponents(ComponentRegistry& registry) {
  registry.Add<LocalizationImage, LocalizationItem, LocalizationManager, LogoImageHelper, UserData>();
}
