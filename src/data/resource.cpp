/*
 * Writes a resource as text: the name of its type, a dash and its count.
 */
#include "data/resource.h"

#include <fmt/format.h>

#include "platform/names.h"

std::string Resource::ToString() const { return fmt::format("{} - {}", EnumName(Type), Count); }
