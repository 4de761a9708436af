/*
 * Brings in a requested scene step by step. A request only fills pending_; each Advance() then
 * expands one object of the file, or all of them for Load(), and the old scene ends only when the
 * new one is fully expanded. The request leaves pending_ before any hook runs, so a request made
 * by a hook waits for the next call.
 */
#include "platform/scene/scenes.h"

#include <charconv>

#include "platform/io/files.h"
#include "platform/scene/tree_builder.h"
#include "platform/scene/world.h"

Scenes::Scenes() {
  for (const std::string& file : Files::ListData("Scenes")) {
    int index = 0;
    // Only leading digits count: "10_menu.json" gives 10, while "menu.json" gives an error and is
    // skipped.
    const bool numbered = std::from_chars(file.data(), file.data() + file.size(), index).ec == std::errc();
    if (numbered && file.ends_with(".json")) files_[index] = "Scenes/" + file;
  }
}

std::vector<int> Scenes::Indexes() const {
  std::vector<int> indexes;
  for (const auto& [index, file] : files_) indexes.push_back(index);
  return indexes;
}

void Scenes::Load(int index) { LoadInBackground(index)->atOnce_ = true; }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int index) {
  // This throws before pending_ changes, so a bad index leaves an earlier request in place.
  if (!Exists(index)) throw DataError(fmt::format("Scenes: there is no scene {}", index));
  pending_ = std::make_shared<SceneLoad>();
  pending_->index_ = index;
  return pending_;
}

void Scenes::Advance() {
  // Taken out meanwhile, so that a broken scene fails only once.
  const std::shared_ptr<SceneLoad> load = std::move(pending_);
  if (!load) return;
  if (!load->file_) load->file_ = Data::Load(files_.at(load->index_));
  const std::vector<Data> objects = (*load->file_)["objects"].Items();
  std::vector<Data>& expanded = load->expanded_;
  while (expanded.size() < objects.size()) {
    expanded.push_back(ExpandTemplates(objects[expanded.size()]));
    if (!load->atOnce_) break;
  }
  const bool ready = expanded.size() == objects.size();
  load->progress_ = SceneLoad::kReady;
  // With 3 of 10 objects expanded this is 0.9 * 0.3 = 0.27. A scene without objects is ready at
  // once and does not get to this division.
  if (!ready) load->progress_ *= static_cast<float>(expanded.size()) / static_cast<float>(objects.size());
  if (ready && load->allowActivation) {
    Activate(*load);
  } else {
    pending_ = load;
  }
}

void Scenes::Activate(SceneLoad& load) {
  const std::string name = (*load.file_)["name"].Text();
  OnLeaving();
  World::I().EndScene();
  OnUnloaded();
  currentIndex_ = load.index_;
  currentName_ = name;
  TreeBuilder::Place(TreeBuilder::Build(load.expanded_), nullptr);
  load.expanded_.clear();
  load.progress_ = 1;
  OnLoaded(currentIndex_);
}
