#include "cli/generate_rooms.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>

#include "checks/room_checks.h"
#include "compiled/logic_resource.h"
#include "game/add_to_game.h"
#include "game/game.h"
#include "generate/compiled_logic_output.h"
#include "generate/source_output.h"
#include "model/exceptions.h"
#include "model/flags.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/parallel_indices.h"
#include "roomfile/room_file.h"
#include "roomfile/room_preparation.h"
#include "sourcegen/logic_source.h"

namespace quillet::cli {

namespace {

// One file to write, with the room it comes from (for messages).
struct PlannedOutput {
  std::string Path;
  std::string Bytes;
  std::string RoomFile;
  bool InGameFolder = false;       // a link there may lead only within the game folder
  platform::DestinationLook Look;  // what is there, from the one look the run takes
};

// One step of planning the outputs, in the rooms' order: a problem to tell, or an output to plan.
struct PlanStep {
  std::string Problem;
  std::optional<PlannedOutput> Output;
};

// The folder a named output goes into ("." for a bare name).
std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.rfind(platform::kPathSeparator);
  if (separator == std::string::npos) {
    return ".";
  }
  return separator == 0 ? path.substr(0, 1) : path.substr(0, separator);
}

std::string WithSeparator(std::string folder) {
  if (folder.empty() || folder.back() != platform::kPathSeparator) {
    folder += platform::kPathSeparator;
  }
  return folder;
}

// Why something that is there cannot be the src folder: the system's own words when it cannot
// even be looked at (a link loop, a link to nowhere), otherwise that it is no folder.
std::string NoFolderReason(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status =
      std::filesystem::status(std::filesystem::path(path), error);
  return error || status.type() == std::filesystem::file_type::not_found ? error.message()
                                                                         : "is not a folder";
}

// Rooms a thread takes at the least: fewer rooms are read on the calling thread alone, as one room
// takes about as long as starting a thread and giving it its first memory.
constexpr std::size_t kRoomsPerThread = 16;
// Findings told in one block: a block's lines are made on one thread.
constexpr std::size_t kFindingsPerBlock = 512;
// Paths a thread looks at, at the least: a look is one or two system calls.
constexpr std::size_t kLooksPerThread = 64;

// The outputs built for one room, or the exception that ended the building.
struct RoomOutputs {
  std::optional<CompiledLogic> Compiled;
  std::optional<LogicSource> Source;
  std::exception_ptr Failure;
};

// What reading one room file gave: the room when it is good, with its outputs built; its problems
// and warnings; or the exception that ended its reading. Told in the rooms' order, as a serial run
// would: the reading's part with the rooms, the outputs' part with the outputs.
struct RoomReading {
  std::optional<roomfile::PreparedRoom> Prepared;
  RoomOutputs Outputs;
  std::vector<std::string> Problems;
  std::exception_ptr Failure;
};

class Generator {
 public:
  Generator(const GenerateRequest& request, std::ostream& out, std::ostream& errors)
      : request_(request), out_(out), errors_(errors) {}
  Generator(const Generator&) = delete;
  Generator& operator=(const Generator&) = delete;

  // The rooms' memory goes back side by side, as it was taken: for thousands of rooms, freeing it
  // all on one thread takes as long as checking them.
  ~Generator() {
    platform::ForEachIndexInParallel(readings_.size(), request_.Threads, kRoomsPerThread,
                                     [&](std::size_t index) {
                                       readings_[index].reset();
                                       if (index < checked_.size()) {
                                         checked_[index] = checks::RoomToCheck();
                                       }
                                     });
  }

  // Every room is read and checked, a bad one among them too, so that one run tells all. The
  // rooms are read, and the good ones' logic built, in parallel, each into its own slot (one pass,
  // so that a room's data stays with the thread that made it); their warnings and problems are
  // then told in the rooms' order, as reading them one after another would.
  bool ReadRooms(const GeneratorOptions& options, const DefineNameTable& names) {
    readings_.resize(request_.RoomFiles.size());
    // Each good room as the checks take it, made on the thread that read it, in its own slot.
    checked_.resize(readings_.size());
    platform::ForEachIndexInParallel(
        readings_.size(), request_.Threads, kRoomsPerThread, [&](std::size_t index) {
          // Made here, so that its memory is first touched by the thread that fills it.
          readings_[index] = std::make_unique<RoomReading>();
          RoomReading& reading = *readings_[index];
          try {
            ReadRoom(request_.RoomFiles[index], options, names, reading, checked_[index]);
          } catch (...) {
            reading.Failure = std::current_exception();
            return;
          }
          if (reading.Prepared) {
            try {
              BuildOutputs(*reading.Prepared, reading.Outputs);
            } catch (...) {
              reading.Outputs.Failure = std::current_exception();
            }
          }
        });
    std::vector<std::string> problems;
    for (const std::unique_ptr<RoomReading>& slot : readings_) {
      RoomReading& reading = *slot;
      if (reading.Failure) {
        std::rethrow_exception(reading.Failure);
      }
      problems.insert(problems.end(), std::make_move_iterator(reading.Problems.begin()),
                      std::make_move_iterator(reading.Problems.end()));
    }
    // The checks' warnings come first, as they are about the rooms that could be read; those
    // rooms are checked against each other only when every room could be read, since a missing
    // one would show as rooms that lead nowhere.
    const bool checksGood = CheckRooms(problems.empty());
    return Report(problems) && checksGood;
  }

  // The rooms against AGI's screen, the game and each other, told in the rooms' order. Warnings
  // change nothing unless the run is strict; false when they are errors.
  bool CheckRooms(bool allRoomsRead) {
    // The slots of rooms that could not be read close up; usually there are none.
    std::vector<checks::RoomToCheck>& checked = checked_;
    std::size_t kept = 0;
    for (std::size_t index = 0; index < readings_.size(); ++index) {
      if (readings_[index]->Prepared) {
        if (kept != index) {
          checked[kept] = std::move(checked[index]);
        }
        ++kept;
      }
    }
    checked.resize(kept);
    std::optional<checks::GameFacts> game;
    if (request_.GameFolder && platform::FolderExists(*request_.GameFolder)) {
      game = checks::ReadGameFacts(*request_.GameFolder);
    }
    const std::vector<checks::Finding> findings =
        checks::CheckRooms(checked, game ? &*game : nullptr, allRoomsRead, request_.Threads);
    // One write for them all: the error stream is unbuffered, and a run of many rooms may have
    // thousands of findings, whose lines are made in blocks side by side and joined in order.
    const std::size_t blocks = (findings.size() + kFindingsPerBlock - 1) / kFindingsPerBlock;
    std::vector<std::string> lines(blocks);
    platform::ForEachIndexInParallel(blocks, request_.Threads, 1, [&](std::size_t block) {
      const std::size_t end = std::min(findings.size(), (block + 1) * kFindingsPerBlock);
      for (std::size_t index = block * kFindingsPerBlock; index < end; ++index) {
        const checks::Finding& finding = findings[index];
        const bool warning = finding.Level == checks::Severity::Warning;
        lines[block]
            .append("quillet-gen: ")
            .append(warning ? (request_.Strict ? "" : "warning: ") : "note: ")
            .append(checks::FindingText(finding))
            .push_back('\n');
      }
    });
    std::string text;
    std::size_t size = 0;
    for (const std::string& block : lines) {
      size += block.size();
    }
    text.reserve(size);
    for (const std::string& block : lines) {
      text += block;
    }
    errors_ << text;
    return !(request_.Strict && checks::HasWarnings(findings));
  }

  // Takes the locks of the folders this run writes into, waiting for another run that writes
  // there; held from the checks of what is there to the last flush. A folder that is not there
  // needs none: the checks or the write tell about it.
  bool LockOutputFolders() {
    std::vector<std::string> folders;
    if (request_.GameFolder) {
      folders.push_back(*request_.GameFolder);
    }
    for (const std::optional<std::string>* named : {&request_.CompiledOut, &request_.SourceOut}) {
      if (named->has_value()) {
        folders.push_back(FolderOf(**named));
      }
    }
    std::erase_if(folders,
                  [](const std::string& folder) { return !platform::FolderExists(folder); });
    const platform::FileResult locked =
        platform::LockFolders(folders, request_.LockWait, locks_, [&](const std::string& folder) {
          errors_ << "quillet-gen: waiting for another Quillet run writing " << folder << "...\n";
          errors_.flush();
        });
    if (!locked) {
      return Report({locked.Describe() + "; nothing was written"});
    }
    return true;
  }

  // Decides where each output built goes.
  bool PlanOutputs() {
    std::vector<std::string> problems;
    std::string gameFolder;
    if (request_.GameFolder) {
      gameFolder = WithSeparator(*request_.GameFolder);
      if (!platform::FolderExists(*request_.GameFolder)) {
        problems.push_back(*request_.GameFolder + ": the game folder does not exist");
        return Report(problems);
      }
    }
    if (request_.AddToGame) {
      // The game is checked with the rooms: when it cannot take them, nothing is written.
      game::Game game;
      if (game::MaybeProblem problem = game.Open(*request_.GameFolder)) {
        problems.push_back(problem->Describe() + "; nothing was written");
        return Report(problems);
      }
    }
    // A link in the game folder may lead only within it or its src folder (each where its own
    // links lead): a folder from someone else cannot aim a replacement at any file of the user's.
    sourceFolder_ = gameFolder + "src";
    guardedFolders_ = {gameFolder, sourceFolder_};
    if (request_.GameFolder) {
      gameFolderLooker_ = std::make_unique<platform::DestinationLooker>(guardedFolders_);
    }
    std::map<int, std::string> addedBy;
    // What the rooms ask for, in their order: problems, and outputs to be looked at. The outputs
    // are looked at side by side (hundreds of looks one after another are a good part of a run),
    // then everything is told and planned in that order, as a serial run gives it.
    std::vector<PlanStep> steps;
    const auto problem = [&](std::string text) { steps.push_back({std::move(text), {}}); };
    const auto output = [&](const std::string& path, const std::string& bytes,
                            const std::string& roomFile, bool inGameFolder = false) {
      steps.push_back({{}, PlannedOutput{path, bytes, roomFile, inGameFolder, {}}});
    };
    for (const std::unique_ptr<RoomReading>& slot : readings_) {
      RoomReading& reading = *slot;
      if (!reading.Prepared) {
        continue;
      }
      const roomfile::PreparedRoom& room = *reading.Prepared;
      RoomOutputs& outputs = reading.Outputs;
      if (outputs.Failure) {
        std::rethrow_exception(outputs.Failure);
      }
      if (outputs.Compiled) {
        if (outputs.Compiled->Refused()) {
          problem(room.FileName + ": " + std::string(outputs.Compiled->Refusal));
          continue;
        }
        std::string bytes(outputs.Compiled->Bytes.begin(), outputs.Compiled->Bytes.end());
        outputs.Compiled.reset();
        if (request_.CompiledOut) {
          output(*request_.CompiledOut, bytes, room.FileName);
        }
        if (request_.GameFolder && IsOn(room.Options.GenerateCompiledCode)) {
          output(CompiledLogicFileName(gameFolder, room.Room.Logic.LogicNumber), bytes,
                 room.FileName, true);
        }
        if (request_.AddToGame) {
          const int number = room.Room.Logic.LogicNumber;
          if (const auto [earlier, added] = addedBy.emplace(number, room.FileName); !added) {
            problem(room.FileName + ": logic " + std::to_string(number) +
                    " would also be added to the game for " + earlier->second);
          } else {
            logicsToAdd_.push_back({number, bytes});
          }
        }
      }
      if (outputs.Source) {
        if (outputs.Source->Refused()) {
          problem(room.FileName + ": " + std::string(outputs.Source->Refusal));
          continue;
        }
        const std::string& source = outputs.Source->Text;
        if (request_.SourceOut) {
          output(*request_.SourceOut, source, room.FileName);
        }
        if (request_.SourceToStdout) {
          stdoutText_ = source;
        }
        if (WantsSourceFile(room.Options)) {
          needsSourceFolder_ = true;
          output(LogicSourcePath(gameFolder, room.Room.Logic.LogicNumber), source, room.FileName,
                 true);
        }
        outputs.Source.reset();
      }
    }
    platform::ForEachIndexInParallel(
        steps.size(), request_.Threads, kLooksPerThread, [&](std::size_t index) {
          if (std::optional<PlannedOutput>& planned = steps[index].Output) {
            planned->Look = planned->InGameFolder ? gameFolderLooker_->Look(planned->Path)
                                                  : plainLooker_.Look(planned->Path);
          }
        });
    for (PlanStep& step : steps) {
      if (step.Output) {
        Plan(std::move(*step.Output), problems);
      } else {
        problems.push_back(std::move(step.Problem));
      }
    }
    if (needsSourceFolder_ && platform::PathExists(sourceFolder_) &&
        !platform::FolderExists(sourceFolder_)) {
      problems.push_back(sourceFolder_ + ": " + NoFolderReason(sourceFolder_));
    }
    return Report(problems);
  }

  bool Write() {
    std::vector<std::string> problems;
    // Standard output takes the text before any file is committed: a full disk or a closed pipe
    // there then fails the run with every destination as it was.
    if (request_.SourceToStdout && !WriteStandardOutput(problems)) {
      if (!outputs_.empty()) {
        problems.back() += "; nothing was written";
      }
      return Report(problems);
    }
    bool createdSourceFolder = false;
    if (needsSourceFolder_ && !platform::FolderExists(sourceFolder_)) {
      const platform::FileResult created = platform::CreateFolder(sourceFolder_);
      // One that another program made meanwhile is as good, and not this run's to remove.
      if (!created && !(created.Error() == EEXIST && platform::FolderExists(sourceFolder_))) {
        problems.push_back(sourceFolder_ +
                           ": the src folder cannot be created: " + created.Reason());
        return Report(problems);
      }
      createdSourceFolder = created.Ok();
    }
    std::vector<platform::FileToWrite> files;
    files.reserve(outputs_.size());
    for (const PlannedOutput& output : outputs_) {
      files.push_back({output.Path, output.Bytes, {}, &output.Look});
    }
    std::vector<std::string> writtenTo;
    const platform::FileResult written = platform::WriteFilesAtomically(files, writtenTo);
    locks_.clear();
    if (!written) {
      if (createdSourceFolder) {
        platform::RemoveEmptyFolder(sourceFolder_);  // left as it was: not there
      }
      problems.push_back(written.Describe() + "; nothing was written");
      return Report(problems);
    }
    if (request_.Verbose) {
      std::ostream& list = request_.SourceToStdout ? errors_ : out_;
      if (createdSourceFolder) {
        list << "created " << sourceFolder_ << '\n';
      }
      // The file that got the bytes: where a link at the output's path leads.
      for (std::size_t i = 0; i < outputs_.size(); ++i) {
        list << "wrote " << writtenTo[i] << " (from " << outputs_[i].RoomFile << ")\n";
      }
    }
    return Report(problems);
  }

  // Adds every room's compiled logic to the game, once the files are written.
  bool AddToGame() {
    // The add takes the game folder's lock itself; this run's own must not keep it waiting.
    locks_.clear();
    game::AddReport report;
    const auto waiting = [&](game::AddStep step) {
      if (step == game::AddStep::kWaitingForLock) {
        errors_ << "quillet-gen: waiting for another Quillet run writing " << *request_.GameFolder
                << '\n';
      }
    };
    if (game::MaybeProblem problem =
            game::AddLogicsToGame(*request_.GameFolder, logicsToAdd_, report, waiting)) {
      return Report({problem->Describe()});
    }
    for (const game::AddedLogic& added : report.added) {
      out_ << added.Describe() << '\n';
    }
    if (request_.Verbose) {
      out_ << "kept the directory as it was in " << report.backup << '\n'
           << report.UnusedText() << '\n';
    }
    return true;
  }

 private:
  bool WantsSourceFile(const GeneratorOptions& options) const {
    return request_.GameFolder.has_value() && IsOn(options.GenerateSource) &&
           IsOn(options.WriteToFile);
  }

  // The outputs a room is asked for, built; the source is not built once the compiled logic is
  // refused, since the room is told of then and writes nothing.
  void BuildOutputs(const roomfile::PreparedRoom& room, RoomOutputs& outputs) const {
    const GeneratorOptions& options = room.Options;
    const bool wantsCompiled =
        request_.CompiledOut.has_value() || request_.AddToGame ||
        (request_.GameFolder.has_value() && IsOn(options.GenerateCompiledCode));
    const bool wantsSource =
        request_.SourceOut.has_value() || request_.SourceToStdout || WantsSourceFile(options);
    if (wantsCompiled) {
      outputs.Compiled = BuildCompiledLogic(room.Room, options);
      if (outputs.Compiled->Refused()) {
        return;
      }
    }
    if (wantsSource) {
      outputs.Source = BuildBoundedLogicSource(room.Room, options, room.Names());
    }
  }

  // One room file read and prepared, and what it has to tell.
  static void ReadRoom(const std::string& fileName, const GeneratorOptions& options,
                       const DefineNameTable& names, RoomReading& reading,
                       checks::RoomToCheck& check) {
    roomfile::RoomFile file;
    const bool read = roomfile::ReadRoomFile(fileName, file, reading.Problems);
    if (!file.Parsed) {
      return;
    }
    // Prepared in its slot, and let go again when it is no good.
    const roomfile::PreparedRoom& room = reading.Prepared.emplace();
    const bool preparedWell =
        roomfile::PrepareRoom(file, options, names, *reading.Prepared, reading.Problems);
    // The file's problems in the order of its lines, whichever check found them.
    roomfile::SortProblemsByLine(reading.Problems, 0, fileName);
    if (!preparedWell || !read) {
      reading.Prepared.reset();
      return;
    }
    // A room that sets no define name of its own writes with the run's table: one table for all
    // of them, whose confusable names are found once.
    check = checks::RoomToCheck{room.FileName, room.Room, std::move(file.KeyLines),
                                IsOn(room.Options.UseDefineNames) ? &room.Names() : nullptr,
                                std::move(file.DefineNames)};
  }

  bool WriteStandardOutput(std::vector<std::string>& problems) {
    errno = 0;
    out_ << stdoutText_;
    out_.flush();
    if (!out_) {
      const int error = errno;
      problems.push_back("standard output: cannot be written: " +
                         (error != 0 ? std::error_code(error, std::generic_category()).message()
                                     : std::string("the write failed")));
      return false;
    }
    return true;
  }

  // An output, with the one look at its path that the checks and the write both go by, taken into
  // the set or told of.
  void Plan(PlannedOutput&& output, std::vector<std::string>& problems) {
    const std::string& path = output.Path;
    const auto earlier = plannedPaths_.find(path);
    if (earlier != plannedPaths_.end()) {
      problems.push_back(output.RoomFile + ": " + path + " would also be written for " +
                         earlier->second + " (the same logic number twice?)");
      return;
    }
    switch (output.Look.What()) {
      case platform::DestinationLook::Found::NotAFile:
        problems.push_back(path + ": exists and is not a file");
        return;
      case platform::DestinationLook::Found::Refused:
        // A file that cannot be written there (read-only, a link out of the game folder, a name
        // too long): the write stops at it before anything is written, and says so.
        break;
      case platform::DestinationLook::Found::File:
        if (!request_.Force) {
          problems.push_back(path + ": already exists (use --force to replace it)");
          return;
        }
        break;
      case platform::DestinationLook::Found::Nothing:
        break;
    }
    plannedPaths_.emplace(path, output.RoomFile);
    outputs_.push_back(std::move(output));
  }

  bool Report(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) {
      text.append("quillet-gen: ").append(problem).push_back('\n');
    }
    errors_ << text;
    return problems.empty();
  }

  const GenerateRequest& request_;
  std::ostream& out_;
  std::ostream& errors_;
  std::vector<std::unique_ptr<RoomReading>> readings_;  // one a room file, in their order
  std::vector<checks::RoomToCheck> checked_;
  std::vector<PlannedOutput> outputs_;
  std::vector<game::LogicToAdd> logicsToAdd_;
  std::map<std::string, std::string> plannedPaths_;
  std::string stdoutText_;
  std::string sourceFolder_;
  std::vector<std::string> guardedFolders_;
  std::unique_ptr<platform::DestinationLooker> gameFolderLooker_;
  platform::DestinationLooker plainLooker_;
  std::vector<platform::FolderLock> locks_;
  bool needsSourceFolder_ = false;
};

}  // namespace

int GenerateRooms(const GenerateRequest& request, const GeneratorOptions& options,
                  const DefineNameTable& names, std::ostream& out, std::ostream& errors) {
  try {
    Generator generator(request, out, errors);
    // The outputs of the good rooms are checked as well when some room is bad, so that every
    // problem shows in one run; nothing is written then.
    const bool roomsGood = generator.ReadRooms(options, names);
    // Only a run that may write takes turns with the others; --check looks, as any reader may.
    if (!request.CheckOnly && roomsGood && !generator.LockOutputFolders()) {
      return kExitBadInput;
    }
    const bool outputsGood = generator.PlanOutputs();
    if (!roomsGood || !outputsGood) {
      return kExitBadInput;
    }
    if (request.CheckOnly) {
      return kExitSuccess;
    }
    if (!generator.Write()) {
      return kExitBadInput;
    }
    return !request.AddToGame || generator.AddToGame() ? kExitSuccess : kExitBadInput;
  } catch (const CMallocFailedException& error) {
    errors << "quillet-gen: " << error.what() << '\n';
    return kExitBadInput;
  }
}

}  // namespace quillet::cli
