// Writing a set of files all or nothing, the same on every system: resolve every destination,
// write temporary files beside them, flush them together, rename them into place, flush the
// folders; whatever fails on the way puts back what this run moved and removes what it made.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cwctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/parallel_indices.h"
#include "platform/system_file_calls.h"
#include "platform/temporary_files.h"

namespace quillet::platform {

namespace {

namespace fs = std::filesystem;

// How often a fresh temporary name is tried when one is taken (by a file another run made).
constexpr int kTemporaryNameAttempts = 16;

// Files a thread takes at the least when the set's steps run side by side: a thread's start
// costs about as much as writing that many small files.
constexpr std::size_t kFilesPerThread = 32;

// Threads that change one folder's names at once (create the temporaries, rename them into place,
// remove the old bytes' names). The kernel changes a folder's names one at a time under the
// folder's lock; a few threads keep it busy with the rest of each call (the path's walk, the
// file's own memory), while many more only queue and spin on the lock. Measured on ext4 and tmpfs:
// three or four a folder were as fast as any more, and one a folder half as fast.
constexpr std::size_t kNameChangersPerFolder = 4;

// One file of the set on its way.
struct Pending {
  const FileToWrite* File = nullptr;
  Destination Where;
  TemporaryFile Temporary;  // its Path is empty once the name is gone
  fs::path OldBytes;        // after a replacement: where the old bytes are kept for putting back
  enum class State { Writing, Placed, Replaced, Done } Stage = State::Writing;
};

// A folder the set writes into, and its files in the set's order.
struct SetFolder {
  fs::path Path;
  std::vector<std::size_t> Files;
};

// How the steps of the set's files are taken: each step a spread of work over the process's
// threads where the system lets its steps run side by side and there are files enough, else one
// after the other on this thread, up to the first that fails (as the set's order tells them).
// Each step touches only its own file (or folder), and tells whether it went well.
class StepSpreader {
 public:
  StepSpreader(std::size_t files, bool together)
      : threads_(together ? ParallelThreadCount(files, 0, kFilesPerThread) : 1) {}

  bool Together() const { return threads_ > 1; }

  // step(i) for every file, on whichever thread is free.
  void ForEachFile(std::size_t count, const std::function<bool(std::size_t)>& step) {
    ForEachIndex(count, step);
  }

  void ForEachFolder(std::size_t count, const std::function<bool(std::size_t)>& step) {
    ForEachIndex(count, step);
  }

  // step(i) for every file, where the step changes names in the file's folder: at most
  // kNameChangersPerFolder threads on one folder, the folders side by side. opening(folder) is
  // called once for each folder before its first file's step, on the thread that takes it.
  void ForEachFileByFolder(std::size_t count, const std::vector<SetFolder>& folders,
                           const std::function<bool(std::size_t)>& step,
                           const std::function<void(std::size_t)>& opening = nullptr) {
    if (!Together()) {
      if (opening) {
        for (std::size_t folder = 0; folder < folders.size(); ++folder) {
          opening(folder);
        }
      }
      InTurn(count, step);
      return;
    }
    struct FolderTurn {
      std::atomic<std::size_t> Next{0};
      std::atomic<std::size_t> Takers{0};
    };
    std::vector<FolderTurn> turns(folders.size());
    // One job a thread: each starts at a folder of its own, so the folders fill side by side,
    // and helps at the others when its own is done. Whichever of them runs first (the calling
    // thread alone, where no other comes in time) takes whatever the others have not.
    ForEachIndexInParallel(threads_, threads_, 1, [&](std::size_t start) {
      for (std::size_t offset = 0; offset < folders.size(); ++offset) {
        const std::size_t folder = (start + offset) % folders.size();
        const std::size_t taker = turns[folder].Takers.fetch_add(1);
        if (taker >= kNameChangersPerFolder) {
          continue;
        }
        if (taker == 0 && opening) {
          opening(folder);
        }
        const std::vector<std::size_t>& files = folders[folder].Files;
        for (std::size_t next = turns[folder].Next.fetch_add(1); next < files.size();
             next = turns[folder].Next.fetch_add(1)) {
          static_cast<void>(step(files[next]));
        }
      }
    });
  }

 private:
  void ForEachIndex(std::size_t count, const std::function<bool(std::size_t)>& step) {
    if (!Together()) {
      InTurn(count, step);
      return;
    }
    ForEachIndexInParallel(count, threads_, 1,
                           [&](std::size_t index) { static_cast<void>(step(index)); });
  }

  static void InTurn(std::size_t count, const std::function<bool(std::size_t)>& step) {
    for (std::size_t index = 0; index < count && step(index); ++index) {
    }
  }

  std::size_t threads_;
};

}  // namespace

class FileSetWriter {
 public:
  FileSetWriter(std::span<const FileToWrite> files, FileSetSystem& system)
      : files_(files), system_(system) {}
  FileSetWriter(const FileSetWriter&) = delete;
  FileSetWriter& operator=(const FileSetWriter&) = delete;

  // Whatever did not reach its end is undone, the last file first.
  ~FileSetWriter() {
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
      Undo(*it);
    }
  }

  FileResult Run(std::vector<std::string>* writtenTo) {
    if (FileResult resolved = ResolveAll(); !resolved) {
      return resolved;
    }
    // One flush round trip per file, one after the other, is what makes many small files slow:
    // every file's write-back is started first, so that the flushes that follow mostly find
    // their data already on its way. Every file's bytes are on the disk before a name changes.
    // Where the system's steps may run side by side, each step runs on a crew of threads: the
    // steps that change a folder's names a few threads to a folder, the folders side by side,
    // and the steps on a file's own descriptor on all of them. A failure is told for the first
    // file in the set's order that failed, as one file after the other would tell it, and
    // whatever the others made or moved is undone with it.
    StepSpreader steps(pending_.size(), system_.StepsMayRunTogether());
    const bool together = steps.Together();
    std::vector<FileResult> results(pending_.size(), FileResult::Success());
    const auto removeStale = [&](std::size_t folder) {
      system_.RemoveStaleTemporaries(folders_[folder].Path);
    };
    if (together) {
      // Only the temporaries' names need the folders' turns; their bytes go in on every thread.
      steps.ForEachFileByFolder(
          pending_.size(), folders_,
          [&](std::size_t index) {
            results[index] = CreateTemporary(pending_[index]);
            return results[index].Ok();
          },
          removeStale);
      steps.ForEachFile(pending_.size(), [&](std::size_t index) {
        Pending& file = pending_[index];
        if (results[index]) {
          results[index] = system_.Write(file.Temporary, file.File->Bytes, file.File->Path);
          if (results[index]) {
            system_.StartWriteBack(file.Temporary);
          }
        }
        return results[index].Ok();
      });
    } else {
      steps.ForEachFileByFolder(
          pending_.size(), folders_,
          [&](std::size_t index) {
            Pending& file = pending_[index];
            results[index] = CreateTemporary(file);
            if (results[index]) {
              results[index] = system_.Write(file.Temporary, file.File->Bytes, file.File->Path);
            }
            return results[index].Ok();
          },
          removeStale);
    }
    if (FileResult failed = FirstFailure(results); !failed) {
      return failed;
    }
    if (!together) {
      for (const Pending& file : pending_) {
        system_.StartWriteBack(file.Temporary);
      }
    }
    steps.ForEachFile(pending_.size(), [&](std::size_t index) {
      results[index] = system_.FlushAndClose(pending_[index].Temporary, pending_[index].File->Path);
      return results[index].Ok();
    });
    if (FileResult failed = FirstFailure(results); !failed) {
      return failed;
    }
    steps.ForEachFileByFolder(pending_.size(), folders_, [&](std::size_t index) {
      results[index] = PlaceIntoDestination(pending_[index]);
      return results[index].Ok();
    });
    if (FileResult failed = FirstFailure(results); !failed) {
      return failed;
    }
    std::vector<FileResult> flushed(folders_.size(), FileResult::Success());
    steps.ForEachFolder(folders_.size(), [&](std::size_t folder) {
      flushed[folder] = system_.FlushFolder(folders_[folder].Path);
      return flushed[folder].Ok();
    });
    if (FileResult failed = FirstFailure(flushed); !failed) {
      return failed;
    }
    // The set is in place for good: the old bytes' names go, and nothing is put back any more.
    steps.ForEachFileByFolder(pending_.size(), folders_, [&](std::size_t index) {
      Pending& file = pending_[index];
      if (!file.OldBytes.empty()) {
        system_.Remove(file.OldBytes);
      }
      file.Stage = Pending::State::Done;
      return true;
    });
    if (writtenTo != nullptr) {
      writtenTo->clear();
      for (const Pending& file : pending_) {
        writtenTo->push_back(ShownPath(file));
      }
    }
    return FileResult::Success();
  }

 private:
  FileResult ResolveAll() {
    std::set<std::string> targets;
    std::map<fs::path, std::size_t> folderIndex;
    pending_.reserve(files_.size());
    for (const FileToWrite& file : files_) {
      Pending entry;
      entry.File = &file;
      if (file.Look != nullptr) {
        // Looked at already, for the checks before this write.
        if (!file.Look->Result()) {
          return file.Look->Result();
        }
        entry.Where = *file.Look->destination_;
      } else if (FileResult resolved = system_.Resolve(file.Path, LinkFoldersOf(file), entry.Where);
                 !resolved) {
        return resolved;
      }
      if (!targets.insert(entry.Where.SameFileKey).second) {
        return FileResult::Refusal(file.Path, "is written twice in one go");
      }
      const auto [known, added] = folderIndex.try_emplace(entry.Where.Folder, folders_.size());
      if (added) {
        folders_.push_back({entry.Where.Folder, {}});
      }
      folders_[known->second].Files.push_back(pending_.size());
      pending_.push_back(std::move(entry));
    }
    return FileResult::Success();
  }

  // The final paths of the folders a file's links may lead into, each resolved once a set; none
  // when its links may lead anywhere.
  const std::vector<fs::path>* LinkFoldersOf(const FileToWrite& file) {
    if (file.LinkFolders.empty()) {
      return nullptr;
    }
    const auto [entry, added] =
        linkFolders_.try_emplace(std::pair(file.LinkFolders.data(), file.LinkFolders.size()));
    if (added) {
      for (const std::string& folder : file.LinkFolders) {
        // A folder that cannot be resolved holds nothing a link could lead to.
        if (std::optional<fs::path> final = system_.FinalFolderPath(folder)) {
          entry->second.push_back(std::move(*final));
        }
      }
    }
    return &entry->second;
  }

  static FileResult FirstFailure(const std::vector<FileResult>& results) {
    const auto failed = std::find_if(results.begin(), results.end(),
                                     [](const FileResult& result) { return !result; });
    return failed == results.end() ? FileResult::Success() : *failed;
  }

  FileResult CreateTemporary(Pending& file) {
    const std::string& shown = file.File->Path;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      file.Temporary.Path = file.Where.Folder / NewTemporaryName();
      FileResult created = system_.CreateTemporary(file.Where, file.Temporary, shown);
      if (created) {
        return created;
      }
      file.Temporary.Path.clear();
      if (created.Error() != EEXIST) {
        // The folder's error (read-only, no space for a name) is the destination's.
        return created;
      }
    }
    return FileResult::SystemError(shown, EEXIST);
  }

  FileResult PlaceIntoDestination(Pending& file) {
    const std::string& shown = file.File->Path;
    if (file.Where.Existed) {
      if (FileResult replaced =
              system_.Replace(file.Temporary.Path, file.Where, file.OldBytes, shown);
          !replaced) {
        return replaced;
      }
      file.Stage = Pending::State::Replaced;
    } else {
      if (FileResult placed = system_.PlaceNew(file.Temporary.Path, file.Where, shown); !placed) {
        return placed;
      }
      file.Stage = Pending::State::Placed;
    }
    // The temporary name is gone, or (after an exchange) it is the old bytes' name now.
    file.Temporary.Path.clear();
    return FileResult::Success();
  }

  // The destination still holds the file this run put there: another writer may have replaced it
  // since, and what that writer put there is not this run's to take back.
  bool StillOurs(const Pending& file) {
    const std::optional<FileIdentity> now = system_.IdentityAt(file.Where.Target);
    return now && *now == file.Temporary.Identity;
  }

  void Undo(Pending& file) {
    system_.Close(file.Temporary);
    switch (file.Stage) {
      case Pending::State::Replaced:
        if (!file.OldBytes.empty() && StillOurs(file) &&
            system_.MoveReplacing(file.OldBytes, file.Where.Target)) {
          file.OldBytes.clear();
        }
        break;
      case Pending::State::Placed:
        if (StillOurs(file)) {
          system_.Remove(file.Where.Target);
        }
        break;
      case Pending::State::Writing:
      case Pending::State::Done:
        break;
    }
    if (file.Stage != Pending::State::Done) {
      for (const fs::path* left : {&file.Temporary.Path, &file.OldBytes}) {
        if (!left->empty()) {
          system_.Remove(*left);
        }
      }
    }
  }

  // The file that got the bytes, as the caller's paths are written; the caller's own path where
  // the system's cannot be told in them.
  static std::string ShownPath(const Pending& file) {
    std::optional<std::string> target = SystemPathText(file.Where.Target);
    return target && !target->empty() ? *target : file.File->Path;
  }

  std::span<const FileToWrite> files_;
  FileSetSystem& system_;
  std::vector<Pending> pending_;
  std::vector<SetFolder> folders_;  // in the order the set first names them
  std::map<std::pair<const std::string*, std::size_t>, std::vector<fs::path>> linkFolders_;
};

struct DestinationLooker::Folders {
  bool Guarded = false;
  std::vector<fs::path> Final;
};

DestinationLooker::DestinationLooker(std::span<const std::string> linkFolders)
    : folders_(std::make_unique<Folders>()) {
  folders_->Guarded = !linkFolders.empty();
  for (const std::string& folder : linkFolders) {
    if (std::optional<fs::path> final = NativeFileSetSystem().FinalFolderPath(folder)) {
      folders_->Final.push_back(std::move(*final));
    }
  }
}

DestinationLooker::~DestinationLooker() = default;

DestinationLook DestinationLooker::Look(const std::string& path) const {
  DestinationLook look;
  auto destination = std::make_shared<Destination>();
  look.result_ = NativeFileSetSystem().Resolve(path, folders_->Guarded ? &folders_->Final : nullptr,
                                               *destination);
  if (look.result_) {
    look.found_ =
        destination->Existed ? DestinationLook::Found::File : DestinationLook::Found::Nothing;
    look.destination_ = std::move(destination);
  } else {
    look.found_ =
        destination->NotAFile ? DestinationLook::Found::NotAFile : DestinationLook::Found::Refused;
  }
  return look;
}

bool PathLiesIn(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto inPath = path.begin();
  for (auto inFolder = folder.begin(); inFolder != folder.end(); ++inFolder, ++inPath) {
    if (inFolder->empty()) {
      continue;  // the empty last element of a folder written with its final separator
    }
    if (inPath == path.end()) {
      return false;
    }
#ifdef _WIN32
    // Windows names differ only in more than letter case.
    const std::wstring a = inPath->native();
    const std::wstring b = inFolder->native();
    const bool same =
        a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
          return std::towupper(x) == std::towupper(y);
        });
#else
    const bool same = *inPath == *inFolder;
#endif
    if (!same) {
      return false;
    }
  }
  return true;
}

FileResult WriteFileSet(std::span<const FileToWrite> files, FileSetSystem& system,
                        std::vector<std::string>* writtenTo) {
  FileSetWriter writer(files, system);
  return writer.Run(writtenTo);
}

FileResult WriteFilesAtomically(std::span<const FileToWrite> files) {
  return WriteFileSet(files, NativeFileSetSystem());
}

FileResult WriteFilesAtomically(std::span<const FileToWrite> files,
                                std::vector<std::string>& writtenTo) {
  return WriteFileSet(files, NativeFileSetSystem(), &writtenTo);
}

FileResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
  return WriteFileAtomically(path, bytes, {});
}

FileResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                               std::span<const std::string> linkFolders) {
  const FileToWrite file{path, bytes, linkFolders};
  return WriteFilesAtomically(std::span<const FileToWrite>(&file, 1));
}

}  // namespace quillet::platform
