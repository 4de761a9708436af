/*
 * Sets the look of the map's pins and answers their clicks, and guards the way to the bonus
 * campaign. A level pin gets its number and click in Init and its state in SetUnlockType; after
 * that, hovering picks a sprite by that state from the ones MapManager holds for all pins. Comics
 * pins carry their own two sprites and load their scene themselves, while a level pin only raises
 * OnClick.
 */
#include "meta/map/pins.h"

#include "data/user_data.h"
#include "meta/map/map_manager.h"
#include "meta/map/scrolling.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/transition_manager.h"

namespace {
constexpr int kAllStars = 3;
constexpr int kLastMainLevel = 50;
constexpr int kLastMainComics = 6;
}  // namespace

void MapPin::Describe(Fields& fields) { FIELDS(pinLight); }

// Puts out the light too, so a pointer dragged off while pressed leaves none behind.
void MapPin::OnPointerExit(const PointerEvent&) {
  ShowHover(false);
  ShowLight(false);
}

void MapPin::ShowLight(bool lit) { pinLight->Object().SetActive(lit); }

void UILevel::Describe(Fields& fields) {
  MapPin::Describe(fields);
  FIELDS(NumberLevel, bases, stars, pin, wing, flag, number);
}

void UILevel::Init() {
  number->text = std::to_string(NumberLevel);
  Object().Require<Button>().onClick.Subscribe(this, &UILevel::Click);
}

void UILevel::SetUnlockType(UnlockTypes type, int countStars) {
  UnlockType = type;
  CountStars = countStars;
  const bool open = type != UnlockTypes::Disabled;
  const bool passed = type == UnlockTypes::Passed;
  // Judged by the stars alone, so the base follows the count whatever the type; the wing needs a
  // passed level as well.
  const bool perfect = countStars == kAllStars;

  flag->SetActive(open);
  wing->SetActive(passed && perfect);
  bases.at(0)->SetActive(!perfect);
  bases.at(1)->SetActive(perfect);
  // With a count of 2, stars 0 and 1 show and star 2 is hidden.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->Object().SetActive(countStars > i);
  pinLight->sprite = passed ? MapManager::I().pinLightGreenSprite : MapManager::I().pinLightBlueSprite;
  ShowLight(false);
  // Must come after UnlockType is set, since it reads that to choose the pin's sprite.
  ShowHover(false);

  // The pointer goes through a closed pin, so the map can be dragged by it.
  for (SceneObject* child : Object().Children()) {
    // The flag keeps its own hit setting, as do children that have no image.
    if (Image* image = child->Get<Image>(); image && child != flag) image->hit = open;
  }
  Object().Require<Button>().interactable = open;
}

void UILevel::ShowHover(bool hovered) {
  const MapManager& map = MapManager::I();
  switch (UnlockType) {
    case UnlockTypes::Disabled:
      pin->sprite = map.pinGraySprite;
      break;
    case UnlockTypes::Enabled:
      pin->sprite = hovered ? map.pinBlueASprite : map.pinBlueSprite;
      break;
    case UnlockTypes::Passed:
      pin->sprite = hovered ? map.pinGreenASprite : map.pinGreenSprite;
      break;
  }
}

void UIComics::Describe(Fields& fields) {
  MapPin::Describe(fields);
  FIELDS(_data, button, buttonOff, buttonOn);
}

void UIComics::Init(int lastPassedLevel) {
  Object().SetActive(lastPassedLevel >= _data.MinEnterLevel && UserData::I().ComicsIsShown(_data.Number));
  Object().Require<Button>().onClick.Subscribe(this, &UIComics::Click);
}

void UIComics::Click() {
  const MapManager& map = MapManager::I();
  // The release that ends a drag must not open a comics. The panel is asked only while scrolling
  // is enabled.
  if (map.scrollingEnable && !map.scrollingPanel->CanClickLevel()) return;
  // Comics 6 still leads back to the level map, 7 to the bonus map.
  const int home = _data.Number > kLastMainComics ? TransitionManager::ID_SCENE_MAP_EXTRA
                                                  : TransitionManager::ID_SCENE_MAP;
  // Holds the scene number by value, so the callback does not depend on this pin.
  TransitionManager::I().ComicsCallback = [home] { TransitionManager::I().LoadScene(home); };
  TransitionManager::I().LoadComics(_data.Number);
}

void UIComics::ShowHover(bool hovered) { button->sprite = hovered ? buttonOn : buttonOff; }

bool CampaignManager::BonusCampaignIsAvailable() {
  return UserData::I().GetLastLevelPassed() > kLastMainLevel;
}

void CampaignManager::Describe(Fields& fields) {
  FIELDS(_descriptionText, campaignButton);
  ACTION(OnCampaignButtonClicked);
}

void CampaignManager::OnCreate() {
  campaignButton->interactable = BonusCampaignIsAvailable();
  // The explanation shows exactly when the button is closed.
  _descriptionText->Object().SetActive(!campaignButton->interactable);
}

void CampaignManager::OnCampaignButtonClicked() {
  // Marks the level map as the place the player came from; the menu's extras window puts its own
  // scene here.
  TransitionManager::I().SceneToMapExtraID = TransitionManager::ID_SCENE_MAP;
  TransitionManager::I().LoadMapExtra();
}
