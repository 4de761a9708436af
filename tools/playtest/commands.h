#pragma once

#include <filesystem>

#include "playtest/player.h"

// Each command throws a PlaytestFailure when it finds a fault.

// Loads every scene, template and table with the real loaders, in every language.
void CheckContent(const EngineOptions& options);
// Holds each language's table against the English one, and fits every fixed label with its text.
void CheckLanguages(const EngineOptions& options);
// Prints the performance figures as a line of JSON.
void RunBench(const EngineOptions& options);
// Starts the game and leaves the process as soon as there is a picture.
[[noreturn]] void DrawFirstFrame(const EngineOptions& options);
// One new profile from the splash through every level and comics, and then the replays that the collector's
// trophy takes.
void PlayCampaign(const EngineOptions& options);
// Random input across all scenes.
void RunMonkey(const EngineOptions& options, int frames);
// A picture of every scene, and those that the scripts in `scriptFolder` take.
void TakeShots(const EngineOptions& options, const std::filesystem::path& scriptFolder,
               const std::filesystem::path& folder);
// Fails on a picture in the folder, written since then, that leaves part of the window black or fills it
// with a mirrored copy.
void CheckMargins(const std::filesystem::path& folder,
                  std::filesystem::file_time_type since = std::filesystem::file_time_type::min());
// Sheets of every level object in every state, at the size of play.
void ShootObjects(const EngineOptions& options, const std::filesystem::path& folder);
// Plays a level's walkthrough and takes pictures of it as a film, 0.jpg, 1.jpg, ... in `folder`: at the
// game's pace around each tap, which spreads a ring, and faster while the crew walks, works or waits.
void FilmWalkthrough(EngineOptions options, int number, const std::filesystem::path& folder);
