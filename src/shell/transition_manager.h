#pragma once

#include <functional>

#include "foundation/singleton.h"

// Changes the scene: fades to black and goes by way of the loader scene. It also remembers, for the next
// scene, which level to play and what follows the comics.
class TransitionManager : public GlobalSingletonBehaviour<TransitionManager> {
 public:
  static constexpr int ID_SCENE_COMICS1 = 1, ID_SCENE_COMICS2 = 2, ID_SCENE_COMICS3 = 3, ID_SCENE_COMICS4 = 4,
                       ID_SCENE_COMICS5 = 5, ID_SCENE_COMICS6 = 6, ID_SCENE_COMICS7 = 7;
  static constexpr int ID_SCENE_MENU = 10;
  static constexpr int ID_SCENE_MAP = 11;
  static constexpr int ID_SCENE_GAME = 12;
  static constexpr int ID_SCENE_LOADER = 13;
  static constexpr int ID_SCENE_TROPHIES = 14;
  static constexpr int ID_SCENE_CONCEPTS = 15;
  static constexpr int ID_SCENE_SOUNDTRACKS = 16;
  static constexpr int ID_SCENE_MAP_EXTRA = 17;
  static constexpr int ID_SCENE_SLOTS = 18;

  // A second call during the fade replaces the first.
  void LoadScene(int id);
  void LoadMenu() { LoadScene(ID_SCENE_MENU); }
  void LoadMap() { LoadScene(ID_SCENE_MAP); }
  void LoadTrophies() { LoadScene(ID_SCENE_TROPHIES); }
  void LoadConcepts() { LoadScene(ID_SCENE_CONCEPTS); }
  void LoadSoundtracks() { LoadScene(ID_SCENE_SOUNDTRACKS); }
  void LoadMapExtra() { LoadScene(ID_SCENE_MAP_EXTRA); }
  void LoadSlots() { LoadScene(ID_SCENE_SLOTS); }
  // With `comics`, the comics that open the level's chapter come first if the player has not seen them.
  void LoadLevel(int level, bool comics);
  // Does nothing unless the number is 1 to 7.
  void LoadComics(int number);
  void RestartLevel() { LoadLevel(TargetLevel, true); }
  void RestartScene() { LoadScene(GetIDCurrentScene()); }

  static int GetIDCurrentScene();
  // The comics that follow a level; 0 for none.
  static int GetComicsNumber(int levelNumber);
  static bool ComicsExits(int levelNumber) { return GetComicsNumber(levelNumber) != 0; }

  int TargetLevel = 1;
  int TargetScene = 1;
  // Where the map of the bonus campaign goes back to.
  int SceneToMapExtraID = ID_SCENE_MENU;
  // The next comics scene takes this and runs it at its end. It outlives the scene that sets it.
  std::function<void()> ComicsCallback;

 private:
  Routine LeaveAfterFade(int id);
  void Leave(int id);

  RoutineHandle fade_;
};
