#pragma once

#include "level_source/source.h"
#include "playtest/player.h"

// The star times that `solve` gives a walkthrough that leaves `threeStars` seconds for three stars: the
// others are fixed shares of it.
levels::Times SolvedTimes(float threeStars);

// How many stars a careful first try of a level must earn on Normal: two on the first levels, one on all
// others.
int CarefulStars(int level);

// Plays a level for the first time as a careful newcomer on Normal: on a level that teaches, as `lessons`
// does at its patient pace; on any other by its walkthrough at the same pace, one order at a time once all is
// still, finding another way on where waiting brings nothing (a shrine has gone out). Returns the seconds on
// the level's clock at the finish.
float PlayCarefully(Player& player, int number, const levels::Source& source);

// Why these times do not leave the stars that `CarefulStars` asks for, where the careful newcomer took
// `careful` seconds: one star for him, and two on the first levels for a person new to the game, who takes
// longer. Empty when they do.
std::string CurveFault(const levels::Times& times, float careful, int stars);

// The star times for such a first try: the times that the walkthrough gave (see `solve`) unless the stars
// that it must earn need longer ones, which then leave a tenth more than `CurveFault` asks for, so that a
// small change of the level needs no new times. Three stars stay the walkthrough's, and the times keep at
// least the distances that `solve` gives them.
levels::Times CarefulTimes(const levels::Times& times, float careful, int stars);
