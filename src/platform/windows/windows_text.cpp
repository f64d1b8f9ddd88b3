#include "platform/windows/windows_text.h"

#include <limits>

#include "platform/windows/windows_api.h"

namespace quillet::platform::win32 {

namespace {

constexpr UINT kWindows1252 = 1252;

// The conversion calls count in int; texts of the records are far shorter.
bool FitsTheApi(std::size_t length) {
  return length <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

}  // namespace

std::wstring WideFromWindows1252(std::string_view text) {
  if (text.empty() || !FitsTheApi(text.size())) {
    return {};
  }
  const int length = static_cast<int>(text.size());
  const int wideLength = ::MultiByteToWideChar(kWindows1252, 0, text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
  ::MultiByteToWideChar(kWindows1252, 0, text.data(), length, wide.data(), wideLength);
  return wide;
}

std::optional<std::string> Windows1252FromWide(std::wstring_view text) {
  if (text.empty()) {
    return std::string();
  }
  if (!FitsTheApi(text.size())) {
    return std::nullopt;
  }
  const int length = static_cast<int>(text.size());
  // Without best-fit mapping every character missing from the code page becomes the default
  // character and is reported, instead of turning silently into a look-alike ("ā" into "a").
  BOOL usedDefault = FALSE;
  const int narrowLength = ::WideCharToMultiByte(kWindows1252, WC_NO_BEST_FIT_CHARS, text.data(),
                                                 length, nullptr, 0, nullptr, &usedDefault);
  if (narrowLength <= 0 || usedDefault) {
    return std::nullopt;
  }
  std::string narrow(static_cast<std::size_t>(narrowLength), '\0');
  ::WideCharToMultiByte(kWindows1252, WC_NO_BEST_FIT_CHARS, text.data(), length, narrow.data(),
                        narrowLength, nullptr, &usedDefault);
  if (usedDefault) {
    return std::nullopt;
  }
  return narrow;
}

std::string Windows1252FromWideLossy(std::wstring_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (const wchar_t character : text) {
    const std::optional<std::string> byte = Windows1252FromWide(std::wstring_view(&character, 1));
    narrow.push_back(byte && byte->size() == 1 ? byte->front() : '?');
  }
  return narrow;
}

bool HasWindows1252Byte(wchar_t character) {
  const std::optional<std::string> byte = Windows1252FromWide(std::wstring_view(&character, 1));
  return byte && byte->size() == 1;
}

}  // namespace quillet::platform::win32
