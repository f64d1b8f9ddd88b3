#pragma once

#include "platform/windows/windows_api.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui.h"

namespace quillet::platform::win32 {

// What choosing a file or folder gave: a path the core can keep (Windows-1252 bytes), nothing
// (the user cancelled), or a path whose letters it cannot keep.
struct ChosenPath {
  std::optional<std::string> Path;
  bool Unnameable = false;
};

// The common file dialog (GetOpenFileName, GetSaveFileName) for one kind of file, with that kind
// and "All files" as its filters. Opening wants an existing file; saving asks before an existing
// file is replaced and adds the kind's extension to a bare name. The current folder stays where
// it was, whatever folder the user visits: the define name list is saved there on exit.
ChosenPath ChooseFileName(HWND owner, FileChoice choice, std::string_view title,
                          const FileKind& kind, std::string_view startPath);

// The shell's folder browser: only file-system folders, no root, no callback. An item without a
// file-system path gives an empty path.
ChosenPath ChooseFolder(HWND owner, std::string_view title);

}  // namespace quillet::platform::win32
