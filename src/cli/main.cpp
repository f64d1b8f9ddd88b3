// quillet-gen: the rooms of room files, written by the same generators as the window's Generate.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "cli/generate_rooms.h"
#include "options/saved_settings.h"
#include "platform/user_registry.h"

namespace {

using quillet::cli::GenerateRequest;

// The options and define names the window saved, or the defaults where there are none.
void LoadSavedSettings(quillet::GeneratorOptions& options, quillet::DefineNameTable& names) {
  // Where nothing was saved yet, the defaults stand.
  const std::unique_ptr<quillet::platform::Registry> registry =
      quillet::platform::OpenUserRegistry();
  quillet::TryLoadPersistentData(*registry, names);
  quillet::TryLoadPersistentData(*registry, options);
}

int UsageError(const CLI::App& app, const std::string& problem) {
  std::cerr << "quillet-gen: " << problem << "\n\n" << app.help();
  return quillet::cli::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Writes each room's starting AGI logic (src/logicN.txt and logic.NNN) from room files, "
      "byte for byte as the Quillet window's Generate writes it.",
      "quillet-gen"};
  // The same options on every system: on Windows CLI11 would otherwise take "/x" for an option,
  // and a path written with forward slashes for an unknown one.
  app.allow_windows_style_options(false);
  GenerateRequest request;
  std::string gameFolder;
  std::string sourceOut;
  std::string compiledOut;
  bool noSavedSettings = false;
  auto* game = app.add_option("--game", gameFolder,
                              "game folder: writes DIR/logic.NNN and DIR/src/logicN.txt as the "
                              "options ask (GenerateSource, GenerateCompiledCode, WriteToFile)");
  game->type_name("DIR");
  auto* source = app.add_option("--source-out", sourceOut, "write the room's source text here");
  source->type_name("FILE");
  auto* compiled =
      app.add_option("--compiled-out", compiledOut, "write the room's compiled logic here");
  compiled->type_name("FILE");
  auto* toStdout = app.add_flag("--stdout", request.SourceToStdout,
                                "write the room's source text to standard output");
  app.add_flag("--force", request.Force, "replace output files that already exist");
  app.add_flag("--no-saved-settings", noSavedSettings,
               "use the default options and define names, not the window's saved ones");
  app.add_flag("--check", request.CheckOnly, "read and check the rooms, write nothing");
  app.add_option("rooms", request.RoomFiles, "room files (TOML)")->type_name("ROOM.toml");
  game->excludes(source)->excludes(compiled)->excludes(toStdout);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return quillet::cli::kExitSuccess;
  } catch (const CLI::ParseError& error) {
    return UsageError(app, error.what());
  }

  if (request.RoomFiles.empty()) {
    return UsageError(app, "no room file given");
  }
  const bool singleRoomOutput =
      !sourceOut.empty() || !compiledOut.empty() || request.SourceToStdout;
  if (singleRoomOutput && request.RoomFiles.size() != 1) {
    return UsageError(app, "--source-out, --compiled-out and --stdout take exactly one room file");
  }
  if (!singleRoomOutput && gameFolder.empty() && !request.CheckOnly) {
    return UsageError(app,
                      "say where to write: --game, --source-out, --compiled-out or --stdout "
                      "(or --check)");
  }
  if (!gameFolder.empty()) {
    request.GameFolder = gameFolder;
  }
  if (!sourceOut.empty()) {
    request.SourceOut = sourceOut;
  }
  if (!compiledOut.empty()) {
    request.CompiledOut = compiledOut;
  }

  quillet::GeneratorOptions options;
  quillet::DefineNameTable names;
  if (!noSavedSettings) {
    LoadSavedSettings(options, names);
  }
  return quillet::cli::GenerateRooms(request, options, names, std::cout, std::cerr);
}
