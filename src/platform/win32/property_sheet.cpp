#include "platform/win32/property_sheet.h"

#include <commctrl.h>
#include <prsht.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/dialog_template_image.h"
#include "platform/win32/guarded_call.h"
#include "platform/win32/win32_ui.h"
#include "platform/win32/win32_window.h"
#include "platform/windows/windows_text.h"

namespace quillet::platform::win32 {

namespace {

// The sheet's own window has no controls of its own.
constexpr DialogTemplate kSheetFrame{0, "", "", 0, 0, 0, kModalFrame, {}};

struct Sheet;

// One page: its template image, behaviour and window, and the sheet it belongs to.
struct Page {
  Page(const PropertyPage& page, Sheet& owner)
      : Image(*page.Template),
        Behaviour(page.Behaviour),
        Window(*page.Template, page.Behaviour),
        Of(owner) {}
  DialogTemplateImage Image;
  PropertyPageBehaviour* Behaviour;
  Win32Window Window;
  Sheet& Of;
};

struct Sheet {
  explicit Sheet(Window* owner) : Frame(kSheetFrame, nullptr) { Frame.SetOwner(owner); }
  Win32Window Frame;
  bool Applied = false;
};

// The result of a notification, as a dialog procedure hands it back.
INT_PTR Answer(HWND page, LONG_PTR result) {
  SetWindowLongPtrW(page, DWLP_MSGRESULT, result);
  return TRUE;
}

INT_PTR Notified(Page& page, const NMHDR& header) {
  const HWND handle = page.Window.Handle();
  switch (header.code) {
    case PSN_SETACTIVE:
      GuardedCall([&] { page.Behaviour->OnSetActive(page.Window); });
      return Answer(handle, 0);
    case PSN_KILLACTIVE: {
      const bool leave = GuardedCall([&] { return page.Behaviour->OnKillActive(page.Window); });
      return Answer(handle, leave ? FALSE : TRUE);
    }
    case PSN_APPLY:
      GuardedCall([&] { page.Behaviour->OnOk(page.Window); });
      page.Of.Applied = true;
      return Answer(handle, PSNRET_NOERROR);
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK PageProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto* sheetPage = reinterpret_cast<const PROPSHEETPAGEW*>(lParam);
    auto* page = reinterpret_cast<Page*>(sheetPage->lParam);
    SetWindowLongPtrW(handle, DWLP_USER, sheetPage->lParam);
    if (page->Of.Frame.Handle() == nullptr) {
      page->Of.Frame.Attach(GetParent(handle));
    }
    page->Window.Attach(handle);
    return page->Window.Initialise() ? TRUE : FALSE;
  }
  auto* page = reinterpret_cast<Page*>(GetWindowLongPtrW(handle, DWLP_USER));
  if (page == nullptr) {
    return FALSE;
  }
  switch (message) {
    case WM_NOTIFY:
      return Notified(*page, *reinterpret_cast<const NMHDR*>(lParam));
    case WM_COMMAND:
      return page->Window.HandleCommand(wParam, lParam) ? TRUE : FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

int RunPropertySheet(HINSTANCE instance, std::string_view caption,
                     std::span<const PropertyPage> pages, Window* owner) {
  if (pages.empty()) {
    return kCancelCommand;
  }
  Sheet sheet(owner == nullptr ? nullptr : &owner->TopLevel());
  std::vector<std::unique_ptr<Page>> slots;
  std::vector<PROPSHEETPAGEW> sheetPages;
  for (const PropertyPage& page : pages) {
    slots.push_back(std::make_unique<Page>(page, sheet));
    Page& slot = *slots.back();
    slot.Window.SetOwner(&sheet.Frame);
    slot.Window.SetTopLevel(&sheet.Frame);
    PROPSHEETPAGEW sheetPage{};
    sheetPage.dwSize = sizeof(sheetPage);
    sheetPage.dwFlags = PSP_DLGINDIRECT;
    sheetPage.hInstance = instance;
    sheetPage.pResource = slot.Image.Get();
    sheetPage.pfnDlgProc = &PageProc;
    sheetPage.lParam = reinterpret_cast<LPARAM>(&slot);
    sheetPages.push_back(sheetPage);
  }

  const std::wstring title = WideFromWindows1252(caption);
  PROPSHEETHEADERW header{};
  header.dwSize = sizeof(header);
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_NOCONTEXTHELP;
  header.hwndParent = Win32Ui::HandleOf(owner);
  header.hInstance = instance;
  header.pszCaption = title.c_str();
  header.nPages = static_cast<UINT>(sheetPages.size());
  header.nStartPage = 0;
  header.ppsp = sheetPages.data();
  // The result tells whether changes were applied, in a way that differs between versions of the
  // common controls; PSN_APPLY reaching the pages is what OK means.
  PropertySheetW(&header);
  return sheet.Applied ? kOkCommand : kCancelCommand;
}

}  // namespace quillet::platform::win32
