#include "platform/win32/file_chooser.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <vector>

#include "platform/windows/windows_text.h"

namespace quillet::platform::win32 {

namespace {

// Room for the longest path the wide file calls take.
constexpr std::size_t kFileNameChars = 32768;

ChosenPath FromWide(const wchar_t* path) {
  std::optional<std::string> bytes = Windows1252FromWide(path);
  if (!bytes) {
    return {std::nullopt, true};
  }
  return {std::move(bytes), false};
}

// "Room files (*.toml)", "*.toml", "All files (*.*)", "*.*", each ended by a zero, and one more.
std::wstring FilterOf(const FileKind& kind) {
  std::wstring filter =
      WideFromWindows1252(kind.Description) + L" (" + WideFromWindows1252(kind.Pattern) + L")";
  filter.push_back(L'\0');
  filter += WideFromWindows1252(kind.Pattern);
  filter.push_back(L'\0');
  filter += L"All files (*.*)";
  filter.push_back(L'\0');
  filter += L"*.*";
  filter.push_back(L'\0');
  return filter;
}

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

ChosenPath ChooseFileName(HWND owner, FileChoice choice, std::string_view title,
                          const FileKind& kind, std::string_view startPath) {
  const bool saving = choice == FileChoice::Save;
  const std::wstring wideTitle = WideFromWindows1252(title);
  const std::wstring filter = FilterOf(kind);
  const std::wstring extension = WideFromWindows1252(kind.Extension);
  std::vector<wchar_t> name(kFileNameChars, L'\0');
  std::wstring folder;
  const std::wstring start = WideFromWindows1252(startPath);
  if (!start.empty()) {
    if (IsFolder(start)) {
      folder = start;
    } else {
      const std::size_t separator = start.find_last_of(L"\\/");
      folder = separator == std::wstring::npos ? std::wstring() : start.substr(0, separator + 1);
      if (saving) {
        const std::wstring file =
            separator == std::wstring::npos ? start : start.substr(separator + 1);
        file.copy(name.data(), std::min(file.size(), name.size() - 1));
      }
    }
  }

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = wideTitle.c_str();
  dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                 (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  const BOOL chosen = saving ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen) {
    return {};
  }
  return FromWide(name.data());
}

ChosenPath ChooseFolder(HWND owner, std::string_view title) {
  const std::wstring wideTitle = WideFromWindows1252(title);
  wchar_t displayName[MAX_PATH] = {};
  BROWSEINFOW browse{};
  browse.hwndOwner = owner;
  browse.pidlRoot = nullptr;
  browse.pszDisplayName = displayName;
  browse.lpszTitle = wideTitle.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&browse);
  if (item == nullptr) {
    return {};
  }
  // MAX_PATH characters with the terminator: a path that keeps to the core's 260-character rule
  // once its separator is added.
  wchar_t path[MAX_PATH] = {};
  const bool converted = SHGetPathFromIDListW(item, path) != FALSE;
  CoTaskMemFree(item);
  if (!converted) {
    return {std::string(), false};
  }
  return FromWide(path);
}

}  // namespace quillet::platform::win32
