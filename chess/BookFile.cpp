// The book files looked for, in order. CMake gives the system's book and the
// project's own book relative to the programs' folder, installed and in the
// build tree.

#include "chess/BookFile.h"

#include <system_error>

namespace chess {

namespace {

const char* const kBookFiles[] = {TAVRENCHI_SYSTEM_BOOK, TAVRENCHI_INSTALLED_BOOK, TAVRENCHI_BUILT_BOOK};

}  // namespace

std::string FindOpeningBook(const std::filesystem::path& programFolder) {
  for (const char* name : kBookFiles) {
    const std::filesystem::path file = programFolder / name;  // an absolute name stays as it is
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file.lexically_normal().string();
  }
  return {};
}

std::filesystem::path RunningProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace chess
