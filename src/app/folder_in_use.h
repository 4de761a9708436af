#pragma once

#include "platform/engine.h"
#include "platform/io/files.h"

// Tells a player who has started the game a second time on the same saves why it ends at once: on the
// terminal, and in a box on the desktop in the language that the saves have chosen. It reads the saves and
// writes nothing.
void TellFolderInUse(const EngineOptions& options, const Files::FolderInUse& refusal);
