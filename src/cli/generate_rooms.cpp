#include "cli/generate_rooms.h"

#include <map>
#include <ostream>

#include "app/compiled_logic_output.h"
#include "compiled/logic_resource.h"
#include "model/exceptions.h"
#include "platform/files.h"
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
};

std::string SourceFileName(const std::string& gameFolder, std::int32_t logicNumber) {
  return gameFolder + "src" + platform::kPathSeparator + "logic" + std::to_string(logicNumber) +
         ".txt";
}

std::string WithSeparator(std::string folder) {
  if (folder.empty() || folder.back() != platform::kPathSeparator) {
    folder += platform::kPathSeparator;
  }
  return folder;
}

class Generator {
 public:
  Generator(const GenerateRequest& request, std::ostream& errors)
      : request_(request), errors_(errors) {}

  bool ReadRooms(const GeneratorOptions& options, const DefineNameTable& names) {
    std::vector<std::string> problems;
    for (const std::string& fileName : request_.RoomFiles) {
      std::string text;
      if (platform::FolderExists(fileName) || !platform::ReadWholeFile(fileName, text)) {
        problems.push_back(fileName + ": cannot be read");
        continue;
      }
      roomfile::RoomFile file;
      if (!roomfile::ParseRoomFile(text, fileName, file, problems)) {
        continue;
      }
      roomfile::PreparedRoom prepared;
      if (roomfile::PrepareRoom(file, options, names, prepared, problems)) {
        rooms_.push_back(std::move(prepared));
      }
    }
    return Report(problems);
  }

  // Builds every output in memory and decides where each goes.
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
    for (roomfile::PreparedRoom& room : rooms_) {
      const GeneratorOptions& options = room.Options;
      const bool wantsCompiled =
          request_.CompiledOut.has_value() ||
          (request_.GameFolder.has_value() && options.GenerateCompiledCode != 0);
      const bool wantsSourceFile = request_.GameFolder.has_value() && options.GenerateSource != 0 &&
                                   options.WriteToFile != 0;
      const bool wantsSource =
          request_.SourceOut.has_value() || request_.SourceToStdout || wantsSourceFile;

      if (wantsCompiled) {
        const CompiledLogic compiled = BuildCompiledLogic(room.Room, options);
        if (compiled.Refused()) {
          problems.push_back(room.FileName + ": " + std::string(compiled.Refusal));
          continue;
        }
        std::string bytes(compiled.Bytes.begin(), compiled.Bytes.end());
        if (request_.CompiledOut) {
          Plan(*request_.CompiledOut, bytes, room.FileName, problems);
        }
        if (request_.GameFolder && options.GenerateCompiledCode != 0) {
          Plan(CompiledLogicFileName(gameFolder, room.Room.Logic.LogicNumber), bytes, room.FileName,
               problems);
        }
      }
      if (wantsSource) {
        const std::string source = BuildLogicSource(room.Room, options, room.Names);
        if (request_.SourceOut) {
          Plan(*request_.SourceOut, source, room.FileName, problems);
        }
        if (request_.SourceToStdout) {
          stdoutText_ = source;
        }
        if (wantsSourceFile) {
          needsSourceFolder_ = true;
          Plan(SourceFileName(gameFolder, room.Room.Logic.LogicNumber), source, room.FileName,
               problems);
        }
      }
    }
    sourceFolder_ = gameFolder + "src";
    return Report(problems);
  }

  bool Write(std::ostream& out) {
    std::vector<std::string> problems;
    if (needsSourceFolder_ && !platform::FolderExists(sourceFolder_) &&
        !platform::CreateFolder(sourceFolder_)) {
      problems.push_back(sourceFolder_ + ": the src folder cannot be created");
      return Report(problems);
    }
    for (const PlannedOutput& output : outputs_) {
      if (!platform::WriteFileAtomically(output.Path, output.Bytes)) {
        problems.push_back(output.Path + ": cannot be written (from " + output.RoomFile + ")");
      }
    }
    if (request_.SourceToStdout) {
      out << stdoutText_;
      out.flush();
    }
    return Report(problems);
  }

 private:
  void Plan(const std::string& path, const std::string& bytes, const std::string& roomFile,
            std::vector<std::string>& problems) {
    const auto earlier = plannedPaths_.find(path);
    if (earlier != plannedPaths_.end()) {
      problems.push_back(roomFile + ": " + path + " would also be written for " + earlier->second +
                         " (the same logic number twice?)");
      return;
    }
    if (platform::PathExists(path) && !platform::FileExists(path)) {
      problems.push_back(path + ": exists and is not a file");
      return;
    }
    if (platform::FileExists(path) && !request_.Force) {
      problems.push_back(path + ": already exists (use --force to replace it)");
      return;
    }
    plannedPaths_.emplace(path, roomFile);
    outputs_.push_back({path, bytes, roomFile});
  }

  bool Report(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) {
      errors_ << "quillet-gen: " << problem << '\n';
    }
    return problems.empty();
  }

  const GenerateRequest& request_;
  std::ostream& errors_;
  std::vector<roomfile::PreparedRoom> rooms_;
  std::vector<PlannedOutput> outputs_;
  std::map<std::string, std::string> plannedPaths_;
  std::string stdoutText_;
  std::string sourceFolder_;
  bool needsSourceFolder_ = false;
};

}  // namespace

int GenerateRooms(const GenerateRequest& request, const GeneratorOptions& options,
                  const DefineNameTable& names, std::ostream& out, std::ostream& errors) {
  try {
    Generator generator(request, errors);
    if (!generator.ReadRooms(options, names) || !generator.PlanOutputs()) {
      return kExitBadInput;
    }
    if (request.CheckOnly) {
      return kExitSuccess;
    }
    return generator.Write(out) ? kExitSuccess : kExitBadInput;
  } catch (const CMallocFailedException& error) {
    errors << "quillet-gen: " << error.what() << '\n';
    return kExitBadInput;
  }
}

}  // namespace quillet::cli
