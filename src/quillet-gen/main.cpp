// quillet-gen: the rooms of room files, written by the same generators as the window's Generate.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "cli/generate_rooms.h"
#include "cli/play_room.h"
#include "cli/saved_settings_use.h"
#include "cli/write_map.h"
#include "model/quoted_input.h"
#include "options/saved_settings.h"
#include "platform/files.h"
#include "platform/process_start.h"
#include "platform/user_registry.h"
#include "roomfile/nearest_name.h"

namespace {

using quillet::cli::GenerateRequest;

// With scummVm, also the saved ScummVM program (for --play).
void LoadSettings(quillet::GeneratorOptions& options, quillet::DefineNameTable& names,
                  std::string* scummVm = nullptr) {
  // This one registry object serves both reads below and is released when the function returns.
  const std::unique_ptr<quillet::platform::Registry> registry =
      quillet::platform::OpenUserRegistry();
  // A saved setting that brings a warning does not stop the run. The warnings go to standard
  // error, so with --stdout the room's source text is not mixed with them.
  for (const std::string& warning : quillet::cli::LoadSavedSettings(
           *registry, quillet::platform::UserSettingsFilePath(), options, names)) {
    std::cerr << "quillet-gen: warning: " << warning << '\n';
  }
  // Generating passes no string here, so the ScummVM program is read for --play alone.
  if (scummVm != nullptr) {
    *scummVm = quillet::ReadScummVmProgram(*registry);
  }
}

// Returns the status as well as printing, so that main can end with "return UsageError(...)".
// Problem and help both go to standard error, unlike the answer to --help, which goes to standard
// output.
int UsageError(const CLI::App& app, const std::string& problem) {
  std::cerr << "quillet-gen: " << problem << "\n\n" << app.help();
  return quillet::cli::kExitUsage;
}

// Arguments that look like options but are none, each with the option it most likely meant.
std::string UnknownOptions(const CLI::App& app, const std::vector<std::string>& extras) {
  // CLI11 gives long names without their dashes. They are put back so that the names compared, and
  // the one suggested, look as the user types them. Short forms such as -v and -o are not
  // candidates.
  std::vector<std::string> known;
  for (const CLI::Option* option : app.get_options()) {
    for (const std::string& name : option->get_lnames()) {
      known.push_back("--" + name);
    }
  }
  std::string problem;
  for (const std::string& extra : extras) {
    problem += problem.empty() ? "" : "; ";
    problem += quillet::QuotedInput(extra) + ": unknown option";
    // Only the part before "=" is compared: "--forse=1" is looked up as "--forse". Without "=",
    // find returns npos and substr takes the whole argument. The message still quotes the argument
    // in full.
    const std::string nearest =
        quillet::roomfile::NearestName(extra.substr(0, extra.find('=')), known);
    if (!nearest.empty()) {
      problem += "; did you mean " + nearest + "?";
    }
  }
  return problem;
}

}  // namespace

int main(int argc, char** argv) {
  // Kept until the check just before generating, where it matters only if the source text is to go
  // to standard output.
  const bool stdoutWasClosed = quillet::platform::PrepareProcessForFiles().StandardOutputWasClosed;
  // argumentTexts holds pointers into these strings, so they must stay alive and unchanged until
  // the parse is done.
  const quillet::platform::ProgramArguments arguments =
      quillet::platform::ReadProgramArguments(argc, argv);
  if (!arguments.Problem.empty()) {
    std::cerr << "quillet-gen: " << arguments.Problem << '\n';
    return quillet::cli::kExitUsage;
  }
  // Everything after "--" is ScummVM's, for --play; CLI11 never sees it.
  std::vector<const char*> argumentTexts;
  quillet::cli::PlayRequest play;
  bool sawSeparator = false;
  // The first "--" after the program's name splits the line, and a later one is passed on like any
  // other argument. From "quillet-gen --play a.toml --game g -- -f -- x" CLI11 gets the five
  // entries before the separator, and ScummVM gets "-f", "--" and "x". The test for an empty
  // argumentTexts lets the first entry, the program's name, through whatever it is.
  for (const std::string& argument : arguments.Values) {
    if (sawSeparator) {
      play.ScummVmArguments.push_back(argument);
    } else if (argument == "--" && !argumentTexts.empty()) {
      sawSeparator = true;
    } else {
      argumentTexts.push_back(argument.c_str());
    }
  }

  CLI::App app{
      "Writes each room's starting AGI logic (src/logicN.txt and logic.NNN) from room files, "
      "byte for byte as the Quillet window's Generate writes it.",
      "quillet-gen"};
  app.set_version_flag("--version", "quillet-gen " QUILLET_VERSION);
  // The same options on every system: on Windows CLI11 would otherwise take "/x" for an option,
  // and a path written with forward slashes for an unknown one.
  app.allow_windows_style_options(false);
  // Unknown options are collected in app.remaining() instead of failing the parse, which lets
  // UnknownOptions suggest a name for each.
  app.allow_extras();
  GenerateRequest request;
  bool noSavedSettings = false;
  auto* game = app.add_option("--game", request.GameFolder,
                              "game folder: writes DIR/logic.NNN and DIR/src/logicN.txt as the "
                              "options ask (GenerateSource, GenerateCompiledCode, WriteToFile)");
  game->type_name("DIR");
  app.add_option("--source-out", request.SourceOut, "write the room's source text here")
      ->type_name("FILE");
  app.add_option("--compiled-out", request.CompiledOut, "write the room's compiled logic here")
      ->type_name("FILE");
  auto* toStdout = app.add_flag("--stdout", request.SourceToStdout,
                                "write the room's source text to standard output");
  app.add_flag("--force", request.Force, "replace output files that already exist");
  app.add_flag("--no-saved-settings", noSavedSettings,
               "use the default options and define names, not the window's saved ones");
  auto* addToGame = app.add_flag(
      "--add-to-game", request.AddToGame,
      "also add each room's compiled logic to the AGI game in the --game folder (its volume "
      "files and logic directory; the old directory is kept as LOGDIR.bak or <id>DIR.bak)");
  addToGame->needs(game);
  app.add_flag("--check", request.CheckOnly, "read and check the rooms, write nothing");
  app.add_flag("--strict", request.Strict,
               "make the checks' warnings (against AGI's screen, the game folder and the other "
               "rooms given) errors: nothing is written when there is one");
  app.add_flag("-v,--verbose", request.Verbose, "list every file written");
  std::optional<std::string> playRoom;
  auto* playOption =
      app.add_option("--play", playRoom,
                     "play the room in ScummVM: a scratch copy of the --game folder with the room "
                     "in it starts in the room, after the game's own start-up (its first room and "
                     "intro are skipped); arguments after -- go to ScummVM")
          ->type_name("ROOM.toml");
  std::optional<int> fromRoom;
  // Room 0 can be given, so the optional, not a special number, tells whether --from was used.
  app.add_option("--from", fromRoom,
                 "with --play: the room ego comes from (default: the first ego position's room, "
                 "or a room no rule names)")
      ->type_name("K")
      ->check(CLI::Range(0, 255))
      ->needs(playOption);
  app.add_option("--scummvm", play.ScummVm,
                 "with --play: the ScummVM program (default: the saved setting, then scummvm on "
                 "the PATH, /usr/games/scummvm, the ScummVM Flatpak)")
      ->type_name("PATH")
      ->needs(playOption);
  bool drawMap = false;
  std::string mapOutput;
  auto* mapFlag = app.add_flag("--map", drawMap,
                               "write the map of the rooms (and, with --game, of the game's other "
                               "logics) to the -o file instead of generating; reads the game "
                               "folder only");
  auto* mapFile = app.add_option("-o,--output", mapOutput,
                                 "the map file: SVG, or DOT or JSON when its name ends in .dot "
                                 "or .json")
                      ->type_name("FILE");
  // Each needs the other, so a map is never asked for without a file to write it to, and -o is
  // refused in a run that draws none.
  mapFile->needs(mapFlag);
  mapFlag->needs(mapFile);
  app.add_option("rooms", request.RoomFiles, "room files (TOML)")->type_name("ROOM.toml");
  // CLI11 applies an exclusion in both directions, so stating it on one side is enough. Options
  // named by text are looked up at once and must already have been added, which is why these rules
  // come after the definitions.
  game->excludes("--source-out")->excludes("--compiled-out")->excludes(toStdout);
  // The need for --game is what allows main to dereference request.GameFolder for --play without
  // testing it.
  playOption->needs(game)
      ->excludes("--source-out")
      ->excludes("--compiled-out")
      ->excludes(toStdout)
      ->excludes("--check")
      ->excludes("--force")
      ->excludes(addToGame)
      ->excludes(mapFlag);
  // --game, --force and --verbose stay allowed with --map, since WriteMap is given all three.
  for (const char* generateOnly :
       {"--source-out", "--compiled-out", "--stdout", "--check", "--strict", "--add-to-game"}) {
    mapFlag->excludes(generateOnly);
  }

  // The help and version exceptions derive from ParseError, so their handlers must come first;
  // otherwise both requests would be reported as usage errors.
  try {
    app.parse(static_cast<int>(argumentTexts.size()), argumentTexts.data());
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return quillet::cli::kExitSuccess;
  } catch (const CLI::CallForVersion&) {
    std::cout << app.version() << '\n';
    return quillet::cli::kExitSuccess;
  } catch (const CLI::ParseError& error) {
    return UsageError(app, error.what());
  }
  if (!app.remaining().empty()) {
    return UsageError(app, UnknownOptions(app, app.remaining()));
  }

  // A "--" with nothing after it is refused here too, since the separator itself is what counts.
  if (sawSeparator && !playRoom) {
    return UsageError(app, "the arguments after -- are ScummVM's, for --play");
  }
  if (playRoom) {
    // The room to play is the value of --play itself. In "--play a.toml b.toml" the second name
    // lands in RoomFiles and is refused.
    if (!request.RoomFiles.empty()) {
      return UsageError(app, "--play takes its one room file, and no other");
    }
    play.RoomFile = *playRoom;
    play.GameFolder = *request.GameFolder;
    play.FromRoom = fromRoom;
    quillet::GeneratorOptions options;
    quillet::DefineNameTable names;
    // With --no-saved-settings the saved ScummVM program is not read either, so play.SavedScummVm
    // keeps its initial value. A program given by --scummvm is held apart in play.ScummVm.
    if (!noSavedSettings) {
      LoadSettings(options, names, &play.SavedScummVm);
    }
    return quillet::cli::PlayRoom(play, options, names, std::cout, std::cerr);
  }

  if (request.RoomFiles.empty()) {
    return UsageError(app, "no room file given");
  }
  // Every path the messages and the listing name is spelt with one kind of separator.
  for (std::optional<std::string>* path :
       {&request.GameFolder, &request.SourceOut, &request.CompiledOut}) {
    // A path that was not given must stay unset, because the checks below take a set path as a
    // request to write there.
    if (*path) {
      **path = quillet::platform::WithNativeSeparators(std::move(**path));
    }
  }
  for (std::string& room : request.RoomFiles) {
    room = quillet::platform::WithNativeSeparators(std::move(room));
  }
  if (drawMap) {
    // The values fill WriteMap's request by position, so their order must match its fields.
    // Returning here, before LoadSettings, keeps the saved options and define names out of the
    // map.
    return quillet::cli::WriteMap({request.RoomFiles, request.GameFolder,
                                   quillet::platform::WithNativeSeparators(std::move(mapOutput)),
                                   request.Force, request.Verbose},
                                  std::cout, std::cerr);
  }
  // These three outputs each name a single destination, so two rooms would compete for it. With
  // --game each room has files of its own, named by its number.
  const bool singleRoomOutput = request.SourceOut || request.CompiledOut || request.SourceToStdout;
  if (singleRoomOutput && request.RoomFiles.size() != 1) {
    return UsageError(app, "--source-out, --compiled-out and --stdout take exactly one room file");
  }
  // --check writes nothing and is therefore the one mode that needs no destination.
  if (!singleRoomOutput && !request.GameFolder && !request.CheckOnly) {
    return UsageError(app,
                      "say where to write: --game, --source-out, --compiled-out or --stdout "
                      "(or --check)");
  }
  // Reported before any room is read. The command line itself is right, so the usage text is not
  // printed and the status is not the usage one. With --check nothing would be written, so a
  // closed output does not matter.
  if (request.SourceToStdout && stdoutWasClosed && !request.CheckOnly) {
    std::cerr << "quillet-gen: standard output: cannot be written: it is closed\n";
    return quillet::cli::kExitBadInput;
  }

  // Loaded only after the command line has passed the checks above, so a usage error is not
  // preceded by warnings about saved settings. With --no-saved-settings the default-constructed
  // values are used.
  quillet::GeneratorOptions options;
  quillet::DefineNameTable names;
  if (!noSavedSettings) {
    LoadSettings(options, names);
  }
  return quillet::cli::GenerateRooms(request, options, names, std::cout, std::cerr);
}
