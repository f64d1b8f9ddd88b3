#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace quillet::testing {

TempFolder::TempFolder() {
  // A new name each time (create_directory refuses a folder that is already there), so tests
  // running side by side never share one.
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  std::random_device seed;
  std::mt19937_64 names(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = base / ("quillet-test-" + std::to_string(names()));
    std::error_code error;
    if (std::filesystem::create_directory(candidate, error) && !error) {
      path_ = candidate.string();
      return;
    }
  }
  ADD_FAILURE() << "cannot make a temporary folder";
}

TempFolder::~TempFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

std::string Separator() {
  return std::string(1, platform::kPathSeparator);
}

std::string SystemPath(std::string path) {
  for (char& c : path) {
    if (c == '/') {
      c = platform::kPathSeparator;
    }
  }
  return path;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read " << path;
    return {};
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    ADD_FAILURE() << "cannot write " << path;
  }
}

std::string GoldenBytes(const std::string& name) {
  return ReadFileBytes(std::string(QUILLET_GOLDEN_DIR) + "/" + name);
}

}  // namespace quillet::testing
