#include "FileCheck.h"

#include <filesystem>
#include <system_error>

namespace gui {

// Uses the non-throwing overload of status. On error, the returned status is not a regular file,
// so the result is false.
bool FileCheck::IsRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::status(path, error));
}

}  // namespace gui
