#include "resources/dialog_template_tables.h"
#include "resources/dialog_templates.h"

// The four pages of the options sheet. A page's caption is its tab's text. Each group of settings
// has a caption followed by an etched line, and its controls indented under it.
namespace quillet::resources::tables {
namespace {

using namespace platform;
using enum ControlKind;

constexpr int kPageWidth = 292;
constexpr int kPageHeight = 220;

constexpr ControlTemplate kCommentsControls[] = {
    {kUnaddressedControl, Label,
     "Using the options below, you can customize the comments that the Quillet will add to the "
     "code it generates for you.",
     7, 7, 278, 16},
    {kUnaddressedControl, Label, "Comment frequency", 7, 29, 64, 8},
    {kUnaddressedControl, EtchedLine, "", 73, 33, 212, 1},
    {kIdGenerateHeader, CheckBox, "&Header", 14, 42, 70, 10},
    {kIdGenerateBasicComments, CheckBox, "&Basic comments", 104, 42, 76, 10},
    {kIdGenerateVerboseComments, CheckBox, "&Verbose comments", 194, 42, 82, 10},
    {kIdGenerateTODOComments, CheckBox, "&TODO comments", 14, 55, 76, 10},
    {kIdGenerateWarningComments, CheckBox, "&Warning comments", 104, 55, 82, 10},
    {kUnaddressedControl, Label, "Comment style", 7, 73, 48, 8},
    {kUnaddressedControl, EtchedLine, "", 59, 77, 226, 1},
    {kUnaddressedControl, Label, "Hea&der comment:", 14, 89, 66, 8},
    {kIdHeaderCommentStyle, DropDownList, "", 84, 87, 120, 14},
    {kUnaddressedControl, Label, "&One line comments:", 14, 107, 66, 8},
    {kIdOneLineCommentStyle, DropDownList, "", 84, 105, 120, 14},
    {kUnaddressedControl, Label, "Sample", 7, 125, 24, 8},
    {kUnaddressedControl, EtchedLine, "", 35, 129, 250, 1},
    // Wide enough for the longest sample line, 53 characters of the 9-point fixed-pitch font,
    // beside the scroll bar, so no line wraps.
    {kIdCommentSample, Edit, "", 7, 137, 278, 76,
     kMultiline | kReadOnly | kVScroll | kFixedPitch | kSunken},
};

constexpr ControlTemplate kSourceCodeControls[] = {
    {kUnaddressedControl, Label,
     "Using the options below, you can customize the source code that the Quillet creates for "
     "you.",
     7, 7, 278, 16},
    {kUnaddressedControl, Label, "Indention", 7, 29, 32, 8},
    {kUnaddressedControl, EtchedLine, "", 43, 33, 242, 1},
    {kUnaddressedControl, Label, "&Tabs or spaces:", 14, 44, 56, 8},
    {kIdTabsOrSpaces, DropDownList, "", 128, 42, 64, 14},
    {kUnaddressedControl, Label, "&Number per level of indention:", 14, 62, 108, 8},
    {kIdIndenterCount, Edit, "", 128, 60, 28, 14, kDigitsOnly},
    {kUnaddressedControl, Label, "If/Else", 7, 80, 24, 8},
    {kUnaddressedControl, EtchedLine, "", 35, 84, 250, 1},
    {kUnaddressedControl, Label, "Open &brace:", 14, 95, 42, 8},
    {kIdCurlyBraceStyle, DropDownList, "", 128, 93, 64, 14},
    {kUnaddressedControl, Label, "Define names", 7, 113, 44, 8},
    {kUnaddressedControl, EtchedLine, "", 55, 117, 230, 1},
    {kIdUseDefineNames, CheckBox, "Use &define names", 14, 128, 76, 10},
    {kIdOpenDefineNameEditor, Button, "Edit define n&ames...", 128, 126, 80, 14},
    {kUnaddressedControl, Label, "Location", 7, 146, 29, 8},
    {kUnaddressedControl, EtchedLine, "", 40, 150, 245, 1},
    {kIdWriteToFile, CheckBox, "Write to &file", 14, 160, 60, 10},
    {kIdWriteToClipboard, CheckBox, "Write to &clipboard", 128, 160, 78, 10},
    {kUnaddressedControl, Label, "General", 7, 178, 27, 8},
    {kUnaddressedControl, EtchedLine, "", 38, 182, 247, 1},
    {kIdGenerateSource, CheckBox, "&Generate source code", 14, 192, 90, 10},
};

constexpr ControlTemplate kCompiledCodeControls[] = {
    {kUnaddressedControl, Label,
     "Using the options below, you can customize how the Quillet generates compiled logic "
     "resources for you.",
     7, 7, 278, 16},
    {kUnaddressedControl, Label, "General", 7, 29, 27, 8},
    {kUnaddressedControl, EtchedLine, "", 38, 33, 247, 1},
    {kIdGenerateCompiledCode, CheckBox, "&Generate compiled code", 14, 43, 96, 10},
    {kIdAllowEmptyCodeBlocks, CheckBox, "Allow em&pty code blocks in compiled logics", 14, 57, 170,
     10},
    // Indented to line up with the check box's text, which it explains.
    {kUnaddressedControl, Label,
     "NOTE: compiled logics with empty code blocks cannot be imported into versions of Fernloft "
     "prior to version 1.36",
     26, 70, 259, 24},
};

// Each group's buttons in the order of the values they stand for; the control after each group
// starts a group of its own, which ends the buttons' group.
constexpr ControlTemplate kQuotesControls[] = {
    {kUnaddressedControl, Label,
     "Using the options below, you can customize how the Quillet interprets your meaning when you "
     "type quotes in an input box.",
     7, 7, 278, 16},
    {kUnaddressedControl, Label, "AGI Messages", 7, 29, 47, 8},
    {kUnaddressedControl, EtchedLine, "", 55, 33, 230, 1},
    {kUnaddressedControl, Label,
     "When the Quillet asks you for input that is to be included in the generated files as an AGI "
     "message, and your response contains a quote without a backslash in front of it:",
     14, 41, 271, 24},
    {kIdUnescapedQuoteEscape, RadioButton, "Always put a &backslash in front of the quote for me",
     21, 68, 200, 10, kGroup},
    {kIdUnescapedQuoteRemove, RadioButton, "Always &remove quotes without backslashes", 21, 81, 165,
     10},
    {kIdUnescapedQuotePrompt, RadioButton, "&Prompt me each time it happens", 21, 94, 125, 10},
    {kUnaddressedControl, Label, "Regular Text", 7, 113, 42, 8, kGroup},
    {kUnaddressedControl, EtchedLine, "", 53, 117, 232, 1},
    {kUnaddressedControl, Label,
     "When the Quillet asks you for input that is to be included in the generated source file as "
     "a comment, and your response contains a quote with a backslash in front of it:",
     14, 125, 271, 24},
    {kIdEscapedQuoteRemoveBackslash, RadioButton, "Always re&move the backslash for me", 21, 152,
     140, 10, kGroup},
    {kIdEscapedQuoteLeaveBackslash, RadioButton, "Always lea&ve the backslash where it is", 21, 165,
     155, 10},
    {kIdEscapedQuotePrompt, RadioButton, "Promp&t me each time it happens", 21, 178, 125, 10},
};

constexpr ControlHelp kCommentsHelp[] = {
    {kIdGenerateHeader,
     "Start the source with a header comment: the logic number and the room's title."},
    {kIdGenerateBasicComments, "Say briefly what each part of the logic does."},
    {kIdGenerateVerboseComments, "Explain each part at length, for authors new to AGI."},
    {kIdGenerateTODOComments, "Mark the places where the room's own code belongs."},
    {kIdGenerateWarningComments,
     "Point out what may not work as meant (an edge that leads nowhere, for one)."},
    {kIdHeaderCommentStyle, "How the header comment is drawn."},
    {kIdOneLineCommentStyle,
     "How comments of one line are marked: // or [ are AGI's own comment marks."},
    {kIdCommentSample, "What comments look like with these choices."},
};

constexpr ControlHelp kSourceCodeHelp[] = {
    {kIdTabsOrSpaces, "Indent the source with spaces or with tab characters."},
    {kIdIndenterCount, "How many spaces or tabs make one level of indentation."},
    {kIdCurlyBraceStyle,
     "Where the { that opens an if block goes: on the next line or on the if line."},
    {kIdUseDefineNames,
     "Name variables, flags and objects with the define names (from defines.txt) instead of v0, "
     "f2, o0."},
    {kIdOpenDefineNameEditor, "Change the define names the source uses."},
    {kIdWriteToFile, "Write the source to src/logicN.txt in the game folder."},
    {kIdWriteToClipboard, "Put the source on the clipboard, to paste into a logic editor."},
    {kIdGenerateSource, "Make the AGI logic source at all."},
};

constexpr ControlHelp kCompiledCodeHelp[] = {
    {kIdGenerateCompiledCode, "Write the compiled logic resource logic.NNN into the game folder."},
    {kIdAllowEmptyCodeBlocks,
     "Keep if blocks with nothing in them in the compiled logic (older editors refuse them)."},
};

constexpr ControlHelp kQuotesHelp[] = {
    {kIdUnescapedQuoteEscape,
     "In a message, a quote without a backslash gets one, so AGI prints the quote."},
    {kIdUnescapedQuoteRemove, "In a message, quotes without a backslash are taken out."},
    {kIdUnescapedQuotePrompt, "Ask what to do each time a message holds such a quote."},
    {kIdEscapedQuoteRemoveBackslash,
     "In a comment (the title), the backslash in front of a quote is taken out."},
    {kIdEscapedQuoteLeaveBackslash,
     "In a comment (the title), the backslash stays in front of the quote."},
    {kIdEscapedQuotePrompt, "Ask what to do each time such a text holds one."},
};

}  // namespace

constinit const DialogTemplate kCommentsPageTemplate{
    .Id = kCommentsPage,
    .Caption = "Comments",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = kPageWidth,
    .Height = kPageHeight,
    .Style = kPropertyPage,
    .Controls = kCommentsControls,
    .Help = kCommentsHelp,
};

constinit const DialogTemplate kSourceCodePageTemplate{
    .Id = kSourceCodePage,
    .Caption = "Source Code",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = kPageWidth,
    .Height = kPageHeight,
    .Style = kPropertyPage,
    .Controls = kSourceCodeControls,
    .Help = kSourceCodeHelp,
};

constinit const DialogTemplate kCompiledCodePageTemplate{
    .Id = kCompiledCodePage,
    .Caption = "Compiled Code",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = kPageWidth,
    .Height = kPageHeight,
    .Style = kPropertyPage,
    .Controls = kCompiledCodeControls,
    .Help = kCompiledCodeHelp,
};

constinit const DialogTemplate kQuotesPageTemplate{
    .Id = kQuotesPage,
    .Caption = "Quotes",
    .FontName = kDialogFont,
    .FontPointSize = kDialogFontPoints,
    .Width = kPageWidth,
    .Height = kPageHeight,
    .Style = kPropertyPage,
    .Controls = kQuotesControls,
    .Help = kQuotesHelp,
};

}  // namespace quillet::resources::tables
