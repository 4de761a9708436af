#pragma once

#include "bake/bakery.h"

namespace bake {

// art/ to atlas pages, their index, and loose pictures.
void BakePictures(Bakery& bakery);
// The fonts, and the sources that the game reads as they are.
void CopyFiles(Bakery& bakery);
// text/<language>/ to one table for each language.
void JoinTexts(Bakery& bakery);
// music/ to Music/.
void BakeMusic(Bakery& bakery);
// sounds/ to Sfx/.
void BakeSounds(Bakery& bakery);
// levels/ to the level files in Levels/.
void BakeLevels(Bakery& bakery);
// levels/ and art/scenery/ to the backgrounds in Levels/.
void PaintBackgrounds(Bakery& bakery);

inline constexpr Bakery::Step kSteps[] = {BakePictures, CopyFiles,  JoinTexts,       BakeMusic,
                                          BakeSounds,   BakeLevels, PaintBackgrounds};

// Each level's walkthrough to its guide in Guide/, drawn from the baked background, templates and atlases.
void BakeGuides(Bakery& bakery);

inline constexpr Bakery::Step kLateSteps[] = {BakeGuides};

}  // namespace bake
