/*
 * Runs the main menu, from the entrance of its buttons to the scene or window each of them opens.
 * The current profile decides much of it: without one, the menu makes a first player by itself,
 * and the greeting stays hidden until then. Profiles are begun in one place, BeginAs, for the
 * automatic first player and for a typed name alike. Leaving for the map, the opening comics or
 * the desktop goes through IEWaitButtonsHide, while other buttons act at once.
 */
#include "meta/menu/menu_manager.h"

#include "data/saves/player_profile_manager.h"
#include "data/text/localization_manager.h"
#include "data/user_data.h"
#include "foundation/windows/window_manager.h"
#include "meta/menu/panel_enter_name.h"
#include "meta/menu/panel_select_player.h"
#include "meta/trophies/award_screen_manager.h"
#include "platform/anim/tween_components.h"
#include "platform/ui/text.h"
#include "services/analytics_manager.h"
#include "shell/dialogs/dialogs.h"
#include "shell/project_settings.h"
#include "shell/transition_manager.h"

namespace {

constexpr const char* kFirstPlayerName = "Player";
constexpr int kWelcomeGems = 10;
constexpr float kButtonsSeconds = 0.3f;
constexpr int kOpeningComics = 1;
constexpr int kLastMainLevel = 50;

bool HasPlayer() { return PlayerProfileManager::I().GetCurrentProfile() != nullptr; }

void BeginAs(const std::string& name) {
  PlayerProfileManager& profiles = PlayerProfileManager::I();
  // The settings may name no current player and yet list this one, whose progress must stay.
  const bool isNew = !profiles.ProfileIsExistInLoaded(name);
  if (isNew) profiles.CreateProfile(name);
  profiles.SetCurrentProfile(name);
  // Between the switch and the save: the call names no profile, and the gift has to be in what
  // SaveAll writes.
  if (isNew) UserData::I().SetSlotPrizeValue(SlotPrizeType::Gem, kWelcomeGems);
  profiles.SaveAll();
}

void LoadMap() { TransitionManager::I().LoadMap(); }

void LoadOpeningComics() {
  TransitionManager::I().LoadComics(kOpeningComics);
  TransitionManager::I().ComicsCallback = LoadMap;
}

}  // namespace

void MenuManager::Describe(Fields& fields) {
  FIELDS(tweeners, extrasButton, copyrightText);
  // A menu may lack these two, so the code checks both for null before use.
  OPTIONAL_FIELDS(welcomeLabel, buttonTrophy);
  ACTION(Play);
  ACTION(Trophies);
  ACTION(Credits);
  ACTION(Settings);
  ACTION(ChangePlayer);
  ACTION(Extras);
  ACTION(Exit);
}

void MenuManager::DoAwake() {
  copyrightText->text = ProjectSettings::I().copyright;
  if (buttonTrophy) buttonTrophy->SetActive(ProjectSettings::I().isTrophiesEnabled);
  extrasButton->SetActive(true);
  LocalizationManager::I().OnLanguageLoaded.Subscribe(this, &MenuManager::UpdateWelcomeLabel);
  // The event tells of later loads; this call fills the label for the language already there.
  UpdateWelcomeLabel();
}

Routine MenuManager::Starting() {
  co_await Entrance::Play(tweeners);
  co_await Seconds(kButtonsSeconds);
  // Asked only after the waits, because a press on Play may have made the first player meanwhile.
  if (!HasPlayer()) BeginFirstPlayer();
}

void MenuManager::BeginFirstPlayer() {
  BeginAs(kFirstPlayerName);
  UpdateWelcomeLabel();
}

void MenuManager::UpdateWelcomeLabel() {
  // Callers need not know whether this menu has a label.
  if (!welcomeLabel) return;
  const ProfileData* player = PlayerProfileManager::I().GetCurrentProfile();
  // Without a current player there is no name to greet, so the label is hidden and its text left
  // alone.
  welcomeLabel->Object().SetActive(player != nullptr);
  if (player) welcomeLabel->text = LocalizationManager::Format("menu_lbl_welcome", player->Name);
}

void MenuManager::Play() {
  // This press only makes the player and stays in the menu; the next one goes on to the game.
  if (!HasPlayer()) return BeginFirstPlayer();
  // The opening comics plays until it has been marked as shown; after that Play goes straight to
  // the map.
  StartRoutine(IEWaitButtonsHide(UserData::I().ComicsIsShown(kOpeningComics) ? LoadMap : LoadOpeningComics));
}

// Starts the buttons' way out and acts one frame later, without waiting for them to finish. The
// action is taken by value because the routine needs it after the caller has returned.
Routine MenuManager::IEWaitButtonsHide(std::function<void()> action) {
  Entrance::Reverse(tweeners);
  co_await NextFrame();
  action();
}

void MenuManager::Trophies() {
  // Set on each opening from here, so that no value from an earlier visit by way of the map
  // remains.
  AwardScreenManager::IsOpenedFromMap() = false;
  TransitionManager::I().LoadTrophies();
  // There may be no analytics manager, and the trophies open all the same.
  if (AnalyticsManager* analytics = AnalyticsManager::I()) analytics->TrophyPanelOpened();
}

void MenuManager::Credits() { ZMT_WindowManager::I().OpenModal("PanelCredits"); }

void MenuManager::Settings() { ZMT_WindowManager::I().OpenModal("PanelSettings"); }

void MenuManager::Extras() { ZMT_WindowManager::I().OpenModal("PanelExtras"); }

void MenuManager::ChangePlayer() {
  // Fills the slots from the present profiles, which may have changed since the window was last
  // open.
  ZMT_WindowManager::I().Panel<PanelSelectPlayer>().Init();
  ZMT_WindowManager::I().OpenModal("PanelSelectPlayer");
}

void MenuManager::Exit() {
  PanelYesNo::Ask(this, LocalizationManager::GetLocalizedString("menu_lbl_confirm_exit"),
                  [this](bool yes) { OnResultExit(yes); });
}

void MenuManager::OnResultExit(bool result) {
  // A refusal changes nothing; the menu stays as it is.
  if (result) StartRoutine(IEWaitButtonsHide([] { ProjectSettings::I().OnExit_Click(); }));
}

void MenuManager::OnEnterNameSuccess(const std::string& profileName) {
  // Either answer ends both subscriptions, so that a later use of the shared name window does not
  // reach this listener again.
  OnEnterNameClose();
  if (PlayerProfileManager::I().PlayerExist(profileName)) {
    PanelCommonOk::Show(LocalizationManager::GetLocalizedString("menu_lbl_player_exist"));
  } else {
    // Creates the profile, makes it current and saves, so the label below already finds the new
    // name.
    BeginAs(profileName);
  }
  UpdateWelcomeLabel();
}

void MenuManager::OnEnterNameSuccessAndPlay(const std::string& profileName) {
  OnEnterNameSuccess(profileName);
  Play();
}

void MenuManager::OnEnterNameClose() { ZMT_WindowManager::I().Panel<PanelEnterName>().Forget(this); }

void PanelCredits::Close() { ZMT_WindowManager::I().Close("PanelCredits"); }

void PanelExtras::Describe(Fields& fields) {
  ACTION(AdditionalCampaign);
  ACTION(Concepts);
  ACTION(Soundtracks);
  ACTION(Ok);
}

void PanelExtras::AdditionalCampaign() {
  // The same bound as in CampaignManager: 50 keeps the campaign closed, 51 opens it.
  if (UserData::I().GetLastLevelPassed() > kLastMainLevel) {
    TransitionManager::I().SceneToMapExtraID = TransitionManager::ID_SCENE_MENU;
    TransitionManager::I().LoadMapExtra();
  } else {
    PanelCommonOk::Show(LocalizationManager::GetLocalizedString("gui_lbl_campaign_locked"));
    // Closes the extras, so that only the message is left.
    Ok();
  }
}

void PanelExtras::Concepts() { TransitionManager::I().LoadConcepts(); }

void PanelExtras::Soundtracks() { TransitionManager::I().LoadSoundtracks(); }

void PanelExtras::Ok() { ZMT_WindowManager::I().Close("PanelExtras"); }
