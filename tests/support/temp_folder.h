#pragma once

#include <string>

namespace quillet::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Path() followed by the separator and name.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Reads a file in binary; fails the test when it cannot.
std::string ReadFileBytes(const std::string& path);
// Writes a file in binary (for setting up fixtures).
void WriteFileBytes(const std::string& path, const std::string& bytes);
// The bytes of a golden file under tests/golden.
std::string GoldenBytes(const std::string& name);

}  // namespace quillet::testing
