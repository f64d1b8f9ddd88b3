// The folder browser as the user meets it under the shell: a folder chosen in its tree comes back
// as the core's Windows-1252 bytes, and a folder whose name has letters outside them is refused
// with a box that says so, never handed on as a path that names something else.
#include <gtest/gtest.h>

#include "platform/windows/windows_api.h"
// After windows.h, whose types they use.
#include <commctrl.h>
#include <shlobj.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/win32/win32_ui.h"
#include "platform/windows/windows_text.h"
#include "win32_test_dialogs.h"

namespace quillet::testing {
namespace {

using platform::win32::Win32Ui;

// The folder the browser is to pick, as the names of the tree items from the desktop down, and
// the message boxes seen after it.
std::vector<std::wstring> g_route;
std::vector<std::wstring> g_boxes;
HHOOK g_watch = nullptr;

HTREEITEM ChildNamed(HWND tree, HTREEITEM parent, const std::wstring& name) {
  TreeView_Expand(tree, parent, TVE_EXPAND);
  for (HTREEITEM item = TreeView_GetChild(tree, parent); item != nullptr;
       item = TreeView_GetNextSibling(tree, item)) {
    wchar_t text[MAX_PATH] = {};
    TVITEMW entry{};
    entry.mask = TVIF_TEXT;
    entry.hItem = item;
    entry.pszText = text;
    entry.cchTextMax = MAX_PATH;
    TreeView_GetItem(tree, &entry);
    if (name == text) {
      return item;
    }
  }
  return nullptr;
}

BOOL CALLBACK FindTree(HWND child, LPARAM found) {
  if (ClassNameOf(child) == L"systreeview32") {
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
  }
  return TRUE;
}

// Picks the route's folder in the browser's tree and presses OK; answers any box after it.
LRESULT CALLBACK PickFolder(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    const auto window = reinterpret_cast<HWND>(wParam);
    HWND tree = nullptr;
    EnumChildWindows(window, &FindTree, reinterpret_cast<LPARAM>(&tree));
    if (tree != nullptr) {
      HTREEITEM item = TreeView_GetRoot(tree);
      for (const std::wstring& name : g_route) {
        item = item == nullptr ? nullptr : ChildNamed(tree, item, name);
      }
      if (item != nullptr) {
        TreeView_SelectItem(tree, item);
        PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
      } else {
        PostMessageW(GetDlgItem(window, IDCANCEL), BM_CLICK, 0, 0);
      }
    } else if (ClassNameOf(window) == L"#32770") {
      g_boxes.push_back(WindowTextOf(window));
      PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
    }
  }
  return CallNextHookEx(g_watch, code, wParam, lParam);
}

class FolderBrowserTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::wstring& made : made_) {
      RemoveDirectoryW(made.c_str());
    }
  }

  // Makes the folder on the desktop, the tree's root, and picks it in the browser.
  std::optional<std::string> Browse(const std::wstring& name) {
    wchar_t desktop[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT,
                                desktop))) {
      ADD_FAILURE() << "the prefix has no desktop folder";
      return std::nullopt;
    }
    desktop_ = desktop;
    const std::wstring path = desktop_ + L"\\" + name;
    EXPECT_TRUE(CreateDirectoryW(path.c_str(), nullptr)) << "the desktop is no folder";
    made_.push_back(path);
    g_route = {name};
    g_boxes.clear();
    Win32Ui ui(GetModuleHandleW(nullptr));
    g_watch = SetWindowsHookExW(WH_CBT, &PickFolder, nullptr, GetCurrentThreadId());
    std::optional<std::string> chosen =
        ui.BrowseForFolder(nullptr, "Choose your game's folder:", "");
    UnhookWindowsHookEx(g_watch);
    return chosen;
  }

  std::wstring desktop_;
  std::vector<std::wstring> made_;
};

TEST_F(FolderBrowserTest, AFolderNamedInWindows1252ComesBackAsItsBytes) {
  const std::optional<std::string> chosen = Browse(L"Caf\x00E9 forest");
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, platform::win32::Windows1252FromWideLossy(desktop_) + "\\Caf\xE9 forest");
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(FolderBrowserTest, AFolderWithOtherLettersIsRefusedWithABox) {
  const std::optional<std::string> chosen = Browse(L"\x041B\x0435\x0441");
  EXPECT_FALSE(chosen.has_value());
  EXPECT_EQ(g_boxes, std::vector<std::wstring>{L"error"});
}

// --- The file chooser, answered by typing a name into its file name box and pressing OK.

std::wstring g_typed;
std::wstring g_chooserTitle;

LRESULT CALLBACK TypeFileName(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    const auto window = reinterpret_cast<HWND>(wParam);
    // The file name box of the common file dialog (cmb13 in its Explorer form, edt1 before).
    constexpr int kFileNameCombo = 0x047C;
    constexpr int kFileNameEdit = 0x0480;
    const HWND name = GetDlgItem(window, kFileNameCombo) != nullptr
                          ? GetDlgItem(window, kFileNameCombo)
                          : GetDlgItem(window, kFileNameEdit);
    if (name != nullptr && g_chooserTitle.empty()) {
      g_chooserTitle = WindowTextOf(window);
      SetWindowTextW(name, g_typed.c_str());
      PostMessageW(window, WM_COMMAND, IDOK, 0);
    } else if (ClassNameOf(window) == L"#32770" && name == nullptr) {
      g_boxes.push_back(WindowTextOf(window));
      PostMessageW(window, WM_COMMAND, IDYES, 0);  // replace: yes; a refusal box takes it as OK
      PostMessageW(window, WM_COMMAND, IDOK, 0);
    }
  }
  return CallNextHookEx(g_watch, code, wParam, lParam);
}

class FileChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"quillet-chooser";
    CreateDirectoryW(folder_.c_str(), nullptr);
    GetCurrentDirectoryW(MAX_PATH, current_);
  }
  void TearDown() override {
    for (const std::wstring& file : files_) {
      DeleteFileW(file.c_str());
    }
    RemoveDirectoryW(folder_.c_str());
  }

  std::optional<std::string> Choose(platform::FileChoice choice, const std::wstring& typed) {
    g_typed = folder_ + L"\\" + typed;
    g_chooserTitle.clear();
    g_boxes.clear();
    Win32Ui ui(GetModuleHandleW(nullptr));
    g_watch = SetWindowsHookExW(WH_CBT, &TypeFileName, nullptr, GetCurrentThreadId());
    std::optional<std::string> chosen = ui.ChooseFile(
        nullptr, choice, choice == platform::FileChoice::Open ? "Open Room" : "Save Room As",
        kRoomFiles, platform::win32::Windows1252FromWideLossy(folder_));
    UnhookWindowsHookEx(g_watch);
    wchar_t after[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, after);
    EXPECT_EQ(std::wstring(after), std::wstring(current_)) << "the current folder stays";
    return chosen;
  }

  std::string InFolder(std::string_view name) const {
    return platform::win32::Windows1252FromWideLossy(folder_) + "\\" + std::string(name);
  }

  void Make(const std::wstring& name) {
    const std::wstring path = folder_ + L"\\" + name;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    CloseHandle(file);
    files_.push_back(path);
  }

  static constexpr platform::FileKind kRoomFiles{"Room files", "*.toml", "toml"};
  std::wstring folder_;
  wchar_t current_[MAX_PATH] = {};
  std::vector<std::wstring> files_;
};

TEST_F(FileChooserTest, OpeningGivesTheExistingFileChosen) {
  Make(L"forest path.toml");
  EXPECT_EQ(Choose(platform::FileChoice::Open, L"forest path.toml"), InFolder("forest path.toml"));
  EXPECT_EQ(g_chooserTitle, L"Open Room");
}

TEST_F(FileChooserTest, SavingAddsTheKindsExtensionToABareName) {
  EXPECT_EQ(Choose(platform::FileChoice::Save, L"forest path"), InFolder("forest path.toml"));
  EXPECT_EQ(g_chooserTitle, L"Save Room As");
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(FileChooserTest, AFileNameWithOtherLettersIsRefusedWithABox) {
  Make(L"\x041B\x0435\x0441.toml");
  EXPECT_EQ(Choose(platform::FileChoice::Open, L"\x041B\x0435\x0441.toml"), std::nullopt);
  EXPECT_EQ(g_boxes, std::vector<std::wstring>{L"error"});
}

}  // namespace
}  // namespace quillet::testing
