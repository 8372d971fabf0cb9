// The game-state fields and profile variables by their names, read as JSON and set from text.
#pragma once

#include <string>

#include "core/game.h"
#include "profile/profile.h"

namespace korvu::sim {

// A JSON number: whole numbers without a point, others with up to 15 significant digits.
std::string JsonNumber(double value);
std::string JsonString(const std::string& text);

std::string StateJson(const Game& game);
std::string ProfileJson(const Profile& profile);

// Each returns an empty text on success, else what is wrong; nothing changes on failure.
std::string SetStateField(Game& game, const std::string& name, const std::string& value);
std::string SetProfileField(Profile& profile, const std::string& name, const std::string& value);

}  // namespace korvu::sim
