#include "agi_game_image.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "temp_folder.h"

namespace quillet::testing {

namespace {

constexpr char kNone = '\xFF';
constexpr std::array<const char*, 4> kVersion2Directories = {"LOGDIR", "PICDIR", "VIEWDIR",
                                                             "SNDDIR"};

char Low(int value) {
  return static_cast<char>(value & 0xFF);
}

}  // namespace

AgiGameImage::AgiGameImage(int version, std::string id) : version_(version), id_(std::move(id)) {
  if (version != 2 && version != 3) {
    throw std::invalid_argument("AGI games here are version 2 or 3");
  }
}

AgiGameImage& AgiGameImage::Add(AgiKind kind, int number, const std::string& bytes, int volume) {
  std::string& volumeBytes = volumes_[volume];
  const std::size_t offset = volumeBytes.size();
  const int length = static_cast<int>(bytes.size());
  volumeBytes += {'\x12', '\x34', Low(volume), Low(length), Low(length >> 8)};
  if (version_ == 3) {
    volumeBytes += {Low(length), Low(length >> 8)};  // stored as it is: both lengths equal
  }
  volumeBytes += bytes;
  places_[static_cast<std::size_t>(kind)][number] = {volume, offset};
  return *this;
}

AgiGameImage& AgiGameImage::Add(AgiKind kind, int number, const std::vector<std::uint8_t>& bytes,
                                int volume) {
  return Add(kind, number, std::string(bytes.begin(), bytes.end()), volume);
}

AgiGameImage& AgiGameImage::Share(AgiKind kind, int number, int sameAs) {
  auto& places = places_[static_cast<std::size_t>(kind)];
  places[number] = places.at(sameAs);
  return *this;
}

AgiGameImage& AgiGameImage::Entries(AgiKind kind, int count) {
  entries_[static_cast<std::size_t>(kind)] = count;
  return *this;
}

AgiGameImage& AgiGameImage::LowerCaseNames(bool lower) {
  lower_ = lower;
  return *this;
}

AgiGameImage& AgiGameImage::File(const std::string& name, const std::string& bytes) {
  extra_[name] = bytes;
  return *this;
}

std::string AgiGameImage::Name(std::string name) const {
  if (lower_) {
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
      return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
  }
  return name;
}

std::string AgiGameImage::DirectoryBytes(AgiKind kind) const {
  const auto& places = places_[static_cast<std::size_t>(kind)];
  int count = entries_[static_cast<std::size_t>(kind)];
  if (!places.empty()) {
    count = std::max(count, places.rbegin()->first + 1);
  }
  std::string bytes(static_cast<std::size_t>(count) * 3, kNone);
  for (const auto& [number, place] : places) {
    const auto at = static_cast<std::size_t>(number) * 3;
    const std::size_t offset = place.offset;
    bytes[at] = static_cast<char>((place.volume << 4) | static_cast<int>((offset >> 16) & 0x0F));
    bytes[at + 1] = Low(static_cast<int>(offset >> 8));
    bytes[at + 2] = Low(static_cast<int>(offset));
  }
  return bytes;
}

std::map<std::string, std::string> AgiGameImage::Files() const {
  std::map<std::string, std::string> files;
  const std::string prefix = version_ == 3 ? id_ : "";
  for (const auto& [number, bytes] : volumes_) {
    files[Name(prefix + "VOL." + std::to_string(number))] = bytes;
  }
  if (version_ == 2) {
    for (std::size_t kind = 0; kind < kVersion2Directories.size(); ++kind) {
      files[Name(kVersion2Directories[kind])] = DirectoryBytes(static_cast<AgiKind>(kind));
    }
  } else {
    std::string header;
    std::string body;
    for (std::size_t kind = 0; kind < 4; ++kind) {
      const int start = 8 + static_cast<int>(body.size());
      header += {Low(start), Low(start >> 8)};
      body += DirectoryBytes(static_cast<AgiKind>(kind));
    }
    files[Name(id_ + "DIR")] = header + body;
  }
  for (const auto& [name, bytes] : extra_) {
    files[Name(name)] = bytes;
  }
  return files;
}

void AgiGameImage::Write(const std::string& folder) const {
  for (const auto& [name, bytes] : Files()) {
    WriteFileBytes(folder + Separator() + name, bytes);
  }
}

int AgiGameImage::VolumeOf(AgiKind kind, int number) const {
  return places_[static_cast<std::size_t>(kind)].at(number).volume;
}

std::size_t AgiGameImage::OffsetOf(AgiKind kind, int number) const {
  return places_[static_cast<std::size_t>(kind)].at(number).offset;
}

}  // namespace quillet::testing
