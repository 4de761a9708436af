#pragma once

#include <pugixml.hpp>

#include "bake/image.h"
#include "bake/landscape/survey.h"

namespace bake {

// Lays one <coat> of a land's sheet on the picture: colours that follow the distance from a region's edge,
// a texture, or both. docs/lands.md lists the attributes.
void PaintCoat(pugi::xml_node coat, const Survey& survey, Image& picture);

}  // namespace bake
