#pragma once

// The files of a small AGI game built from nothing, as version 2 (LOGDIR, PICDIR, VIEWDIR,
// SNDDIR, VOL.n) or version 3 (<id>DIR, <id>VOL.n) keeps them: resources placed in volumes one
// after the other behind their headers, and directories that lead to them. Written here from the
// format itself, apart from the game layer that tests read them with.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quillet::testing {

enum class AgiKind { kLogic = 0, kPicture = 1, kView = 2, kSound = 3 };

class AgiGameImage {
 public:
  // version 2 or 3; id names a version 3 game's files.
  explicit AgiGameImage(int version = 2, std::string id = "QT");

  // Puts a resource at the end of a volume and points entry number of its kind at it.
  AgiGameImage& Add(AgiKind kind, int number, const std::string& bytes, int volume = 0);
  AgiGameImage& Add(AgiKind kind, int number, const std::vector<std::uint8_t>& bytes,
                    int volume = 0);
  // Points entry number at the resource another entry of the same kind leads to.
  AgiGameImage& Share(AgiKind kind, int number, int sameAs);
  // The directory of a kind holds at least this many entries ("none" where nothing was added).
  AgiGameImage& Entries(AgiKind kind, int count);
  // Writes the file names in lower case ("logdir", "vol.0") instead of DOS's upper case.
  AgiGameImage& LowerCaseNames(bool lower = true);
  // Another file of the game (WORDS.TOK, OBJECT), as it is.
  AgiGameImage& File(const std::string& name, const std::string& bytes);

  // Every file, by name.
  std::map<std::string, std::string> Files() const;
  // Writes them into folder, which must exist.
  void Write(const std::string& folder) const;

  // Where the entry of kind and number leads: its volume and offset.
  int VolumeOf(AgiKind kind, int number) const;
  std::size_t OffsetOf(AgiKind kind, int number) const;

 private:
  struct Place {
    int volume = 0;
    std::size_t offset = 0;
  };
  std::string Name(std::string name) const;
  std::string DirectoryBytes(AgiKind kind) const;

  int version_;
  std::string id_;
  bool lower_ = false;
  std::map<int, std::string> volumes_;
  std::array<std::map<int, Place>, 4> places_;
  std::array<int, 4> entries_{};
  std::map<std::string, std::string> extra_;
};

}  // namespace quillet::testing
