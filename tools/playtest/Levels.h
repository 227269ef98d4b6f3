#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ErrorWatch.h"
#include "Game.h"

namespace Playtest {

/// In the order of the catalogue.
std::vector<std::string> LevelNames(const std::filesystem::path& data);

/// Goes to a level as the world map would, and steps until the loading screen has closed on it. A game that
/// is not running is launched first, for a player who has seen its intro. Returns the ms of work that the
/// loading took.
double EnterLevel(Game& game, const std::string& name);

/// Enters each level of the catalogue, if there is one, for the design checks that need all of its scenes.
void CheckLevels(const Options& options);

/// Lets a player play the running level for that long, or else to its end. Throws if that never comes.
void Play(Game& game, const std::string& player, std::optional<float> seconds = {});

/// Launches the game on its saves, as a player would, until its first screen is up, then prints a line of
/// JSON with each level's saved result: its best score and its stars.
void PrintResults(Game& game);

/// Enters a level and plays it through. Whether or not that works, prints the figures as a line of JSON.
void RunLevel(Game& game, const std::string& name, const std::string& player, const ErrorWatch& watch);

}  // namespace Playtest
