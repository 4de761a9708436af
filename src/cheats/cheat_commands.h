#pragma once

#include <vector>

#include "data/resource.h"

// What the cheat keys and the cheats panel both do.
namespace CheatCommands {

// Records the running level as passed with three stars and loads the one `step` further on. Does nothing when
// that would leave the campaign.
void PassAndMove(int step);
// Records levels as passed with three stars for as long as they exist, then reloads the scene. With
// `seeComics`, the comics that follow them count as seen.
void PassAllLevels(bool seeComics);
// Adds ten of each kind to the stock.
void AddTenOf(const std::vector<Resource::Types>& types);

}  // namespace CheatCommands
