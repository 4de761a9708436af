#pragma once

#include "objects/base_in_object.h"

// Marks the home of a hero, or the spot of a stranded worker.
class CharacterHomeObject : public BaseInObject {};
