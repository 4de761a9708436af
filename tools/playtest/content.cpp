#include <set>

#include "platform/io/files.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "playtest/commands.h"

namespace {

void CheckTemplates() {
  for (const Template& each : Template::All()) {
    Owner().Guarded([&] { each.InstantiateInactive().Destroy(); });
  }
}

void CheckLabels(const std::string& language) {
  for (const Text* label : World::I().FindAll<Text>()) {
    if (label->Overflows())
      Log::Error("{} ({}): \"{}\" does not fit", label->LogName(), language, label->text);
  }
}

void CheckScenes(Player& player) {
  for (const int index : Scenes::I().Indexes()) {
    Owner().Guarded([&] {
      player.GoToScene(index);
      player.Pass(3);
      CheckLabels(player.options.language);
    });
  }
}

}  // namespace

void CheckContent(const EngineOptions& options) {
  Player player(options);
  CheckTemplates();
  CheckScenes(player);
  player.ExpectCleanLog();
}
