#pragma once

#include "bake/files.h"

namespace bake {

// Prints each picture, text key and source file under `content` that nothing asks for, and returns whether
// there was none. A name is asked for when it is a word of the game's code (`codeFolders`) or of the content
// outside the texts and pictures, or when it belongs to one of the families of names that the code builds at
// run time, as the file `families` lists them.
bool ReportUnused(const Path& content, const std::vector<Path>& codeFolders, const Path& families);

}  // namespace bake
