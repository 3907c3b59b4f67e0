#pragma once

// Where the programs find their opening book: the system's book when it is
// installed, else the project's own, installed beside the programs' data or
// made in the build tree.

#include <filesystem>
#include <string>

namespace chess {

// The first book file of those named that exists, for a program in
// programFolder; empty when there is none.
std::string FindOpeningBook(const std::filesystem::path& programFolder);

// The folder of the running program; empty when the system does not tell.
std::filesystem::path RunningProgramFolder();

}  // namespace chess
