#pragma once

#include <string>
#include <string_view>

#include "data/saves/persistent_object.h"

// The bytes of the settings file and of a profile file. Decoding throws nrbf::FormatError, a
// std::runtime_error, for anything that is not the expected record.
namespace SaveFormat {

std::string Encode(const SettingsData& settings);
std::string Encode(const ProfileData& profile);

SettingsData DecodeSettings(std::string_view bytes);
ProfileData DecodeProfile(std::string_view bytes);

}  // namespace SaveFormat
