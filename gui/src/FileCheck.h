#pragma once

#include <string>

namespace gui {

// Which files the library may open. Only a regular file is read, directly or through links:
// opening a pipe blocks until someone writes to it, a device such as /dev/zero never ends and a
// directory cannot be read. Anything else is treated as a missing file.
class FileCheck {
public:
  static bool IsRegularFile(const std::string& path);
};

}  // namespace gui
