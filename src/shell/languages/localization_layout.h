#pragma once

struct LocalizationGroup;

// The ways in which an edition may arrange its languages in the game data folder. Ours is DORVASK: a folder
// "Localization_xx" with a "localization.csv" for each language.
enum class LocalizationLayout { UNDEFINED, VELMAR, DORVASK, WENDLE, LUMENHARTH };

LocalizationLayout FindDeveloperLocalization();
// Whether the game data folder, arranged so, has that language.
bool IsOffered(const LocalizationGroup& group, LocalizationLayout layout);
