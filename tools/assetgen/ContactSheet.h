#pragma once
// assetgen --contact-sheet <file.png> <Assets folder>: one picture of every texture the game loads,
// enlarged, on a checkerboard that shows transparency, with every rectangle the game cuts from it
// outlined and labelled (tile legend characters, animation frame numbers, single cuts by name).
#include <filesystem>

bool writeContactSheet(const std::filesystem::path& sheet, const std::filesystem::path& assets);
