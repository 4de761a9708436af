/*
 * Adds the tutorial components to the registry it is given, the plain BaseTutorial among them. The
 * shared bases BonusTutorial, ButtonsTutorial and OrderTutorial are left out; the classes derived
 * from them are listed by their own names.
 */
#include "tutorial/components.h"

#include "tutorial/scripted/bonus_tutorials.h"
#include "tutorial/scripted/object_tutorials.h"
#include "tutorial/scripted/tutorial_01.h"
#include "tutorial/scripted/tutorial_02.h"
#include "tutorial/sequences/tutorial_controller.h"
#include "tutorial/tutorial_manager.h"

void RegisterTutorialComponents(ComponentRegistry& registry) {
  registry.Add<TutorialManager, BaseTutorial, TutorialController, ClickableScreenButton>();
  registry.Add<Tutorial_01, Tutorial_02, Tutorial_03, Tutorial_05, Tutorial_06, Tutorial_07, Tutorial_08,
               Tutorial_09, Tutorial_13, Tutorial_15, Tutorial_18, Tutorial_25, Tutorial_31, Tutorial_35>();
}
