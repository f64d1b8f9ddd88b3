# One planted include of every kind docs/ARCHITECTURE.md forbids, a row each:
#   <name>|<target>|<file it is planted as>|<include>|<found on the target's include path>
# The include is q:<path> for #include "<path>", a:<path> for #include <path>. The last column
# says whether the target's include root holds the header ("no": the compiler cannot find it
# either) or not ("yes": a header of a target the target links only through another), or "-"
# where no include path is the point (a climb, a system header, a name without a folder).
set(QUILLET_PLANTED_FAULTS
  # The model and the generators reach no higher layer, and not each other.
  "ModelReachesAGenerator|quillet_model|names.cpp|q:sourcegen/logic_source.h|no"
  "ModelReachesAGeneratorThroughAFragment|quillet_model|names.inc|q:sourcegen/logic_source.h|no"
  "ModelReachesThePlatform|quillet_model|names.h|q:platform/files.h|no"
  "ModelReachesTheMainWindow|quillet_model|names.cpp|q:app/main_window.h|no"
  "ModelReachesADialog|quillet_model|names.cpp|q:dialogs/entry_look_dialog.h|no"
  "ModelClimbsOutOfItsFolder|quillet_model|names.cpp|q:../../platform/ui.h|-"
  "ModelClimbsInsideAPath|quillet_model|names.cpp|q:model/../../app/main_window.h|-"
  "ModelIncludesAWindowsHeader|quillet_model|names.cpp|a:windows.h|-"
  "ModelIncludesItsOwnHeaderByAName|quillet_model|names.cpp|q:limits.h|-"
  "GeneratorReachesThePlatform|quillet_sourcegen|text.cpp|q:platform/ui.h|no"
  "GeneratorReachesAnOptionsPage|quillet_sourcegen|text.cpp|q:options/comments_page.h|no"
  "GeneratorReachesTheOtherGenerator|quillet_compiled|emitter.cpp|q:sourcegen/logic_source.h|no"
  "GeneratorIncludesAQtHeader|quillet_compiled|emitter.cpp|a:QString|-"
  # Room files: the model and the platform's file calls, nothing above, no system header.
  "RoomFileReachesTheMainWindow|quillet_roomfile|reader.cpp|q:app/main_window.h|no"
  "RoomFileReachesAGenerator|quillet_roomfile|reader.cpp|q:sourcegen/logic_source.h|no"
  "RoomFileIncludesASystemHeader|quillet_roomfile|reader.cpp|a:sys/stat.h|-"
  "RoomFileClimbsToTheMainWindow|quillet_roomfile|reader.cpp|q:../app/main_window.h|-"
  # The platform's interfaces: nothing of ours above them, no backend, no system header.
  "PlatformReachesTheTemplates|quillet_platform|interface.h|q:resources/dialog_templates.h|no"
  "PlatformReachesTheMainWindow|quillet_platform|interface.h|q:app/main_window.h|no"
  "PlatformReachesABackend|quillet_platform|interface.h|q:platform/qt/qt_ui.h|no"
  "PlatformReachesTheModel|quillet_platform|interface.h|q:model/limits.h|no"
  "PlatformIncludesASystemHeader|quillet_platform|interface.cpp|a:sys/stat.h|-"
  "PosixCallsIncludeAWindowsHeader|quillet_posix|posix_call.cpp|a:windows.h|-"
  "PosixCallsReachTheMainWindow|quillet_posix|posix_call.cpp|q:app/main_window.h|no"
  "WindowsCallsReachTheModel|quillet_windows|windows_call.cpp|q:model/limits.h|no"
  # The game's own files: the platform's file calls, neither the room files nor the behaviour.
  "GameReachesTheRoomFiles|quillet_game|volume.cpp|q:roomfile/room_file.h|no"
  "GameReachesGenerate|quillet_game|volume.cpp|q:generate/generate.h|no"
  "GameReachesAGenerator|quillet_game|volume.cpp|q:compiled/logic_resource.h|no"
  "GameReachesTheTemplates|quillet_game|volume.cpp|q:resources/dialog_templates.h|no"
  "GameIncludesASystemHeader|quillet_game|volume.cpp|a:sys/stat.h|-"
  # The templates and the behaviour: the platform's interfaces, never what is behind them.
  "TemplatesReachABackend|quillet_resources|templates.cpp|q:platform/qt/template_builder.h|no"
  "DialogReachesTheQtBackend|quillet_dialogs|dialog.cpp|q:platform/qt/qt_ui.h|no"
  "DialogReachesTheMainWindow|quillet_dialogs|dialog.cpp|q:app/main_window.h|no"
  "DialogIncludesASiblingByAName|quillet_dialogs|dialog.cpp|q:number_field.h|-"
  "DefineNameEditorReachesTheOptions|quillet_definenames|editor.cpp|q:options/options_sheet.h|no"
  "OptionsReachGenerate|quillet_options|page.cpp|q:generate/generate.h|no"
  "GenerateReachesTheWindowsCalls|quillet_generate|step.cpp|q:platform/windows/windows_text.h|no"
  "GenerateReachesTheMainWindow|quillet_generate|step.cpp|q:app/main_window.h|no"
  "GenerateIncludesAPosixHeader|quillet_generate|step.cpp|a:unistd.h|-"
  "MainWindowReachesTheWin32Backend|quillet_app|window.cpp|q:platform/win32/win32_ui.h|no"
  "MainWindowReachesAGeneratorThroughGenerate|quillet_app|window.cpp|q:sourcegen/logic_source.h|yes"
  "MainWindowIncludesAQtHeader|quillet_app|window.cpp|a:QWidget|-"
  "CommandLineReachesTheMainWindow|quillet_cli|rooms.cpp|q:app/main_window.h|no"
  # The backends: the platform layer and the model's exceptions, not the behaviour.
  "QtBackendReachesGenerate|quillet_qt|qt_part.cpp|q:generate/generate.h|no"
  "QtBackendReachesTheTemplates|quillet_qt|qt_part.cpp|q:resources/dialog_templates.h|no"
  "Win32BackendReachesGenerate|quillet_win32|win32_part.cpp|q:generate/generate.h|no"
  "Win32BackendIncludesAQtHeader|quillet_win32|win32_part.cpp|a:QString|-"
  # The programs and the tools: what they use, nothing through it.
  "WindowProgramReachesADialog|quillet|main.cpp|q:dialogs/entry_look_dialog.h|yes"
  "CommandLineProgramReachesTheMainWindow|quillet-gen|main.cpp|q:app/main_window.h|no"
  "IconToolReachesTheQtBackend|quillet_export_icons|export_icons.cpp|q:platform/qt/icons.h|no"
  "IconFileToolIncludesAWindowsHeader|quillet_write_icon_file|write_icon_file.cpp|a:windows.h|-")
