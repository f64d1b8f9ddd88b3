#pragma once

#include "platform/dialog_template.h"

// The templates themselves, one object per dialog, defined in the files named for their dialogs
// and constant-initialised, so the lookup table may point at them from any translation unit.
namespace quillet::resources::tables {

extern const platform::DialogTemplate kMainDialogTemplate;
extern const platform::DialogTemplate kAboutDialogTemplate;
extern const platform::DialogTemplate kEgoPositionDialogTemplate;
extern const platform::DialogTemplate kEdgeCodeAdvancedDialogTemplate;
extern const platform::DialogTemplate kDefineNameEditorDialogTemplate;
extern const platform::DialogTemplate kEditDefineNameDialogTemplate;
extern const platform::DialogTemplate kEntryLookDialogTemplate;
extern const platform::DialogTemplate kUnescapedQuotesDialogTemplate;
extern const platform::DialogTemplate kEscapedQuotesDialogTemplate;
extern const platform::DialogTemplate kFirstRoomDialogTemplate;
extern const platform::DialogTemplate kCommentsPageTemplate;
extern const platform::DialogTemplate kSourceCodePageTemplate;
extern const platform::DialogTemplate kCompiledCodePageTemplate;
extern const platform::DialogTemplate kQuotesPageTemplate;
extern const platform::DialogTemplate kPlayRoomDialogTemplate;

// The help of the buttons every editing dialog ends with.
inline constexpr std::string_view kOkHelp = "Keep what you entered and close.";
inline constexpr std::string_view kCancelHelp = "Close without keeping any change (also Esc).";

// Every dialog is drawn in this font unless its template says otherwise.
inline constexpr std::string_view kDialogFont = "MS Sans Serif";
inline constexpr int kDialogFontPoints = 8;

}  // namespace quillet::resources::tables
