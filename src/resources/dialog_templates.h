#pragma once

#include <span>

#include "platform/dialog_template.h"

// Every dialog and property page of the program as data, and the numbers its behaviours address
// controls by. Control numbers are unique across all dialogs except OK (1) and Cancel (2).
namespace quillet::resources {

// Dialog numbers.
inline constexpr int kMainDialog = 101;
inline constexpr int kEgoPositionDialog = 102;
inline constexpr int kEdgeCodeAdvancedDialog = 103;
inline constexpr int kDefineNameEditorDialog = 104;
inline constexpr int kEditDefineNameDialog = 105;
inline constexpr int kEntryLookDialog = 107;
inline constexpr int kUnescapedQuotesDialog = 109;
inline constexpr int kFirstRoomDialog = 110;
inline constexpr int kCommentsPage = 111;
inline constexpr int kSourceCodePage = 112;
inline constexpr int kCompiledCodePage = 113;
inline constexpr int kQuotesPage = 114;
inline constexpr int kEscapedQuotesDialog = 115;
inline constexpr int kAboutDialog = 119;
inline constexpr int kPlayRoomDialog = 140;

// The buttons every modal dialog ends with; Esc and the close box arrive as kIdCancel.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// Main window (101). Generate is its OK, Exit its Cancel.
inline constexpr int kIdGenerate = kIdOk;
inline constexpr int kIdExit = kIdCancel;
inline constexpr int kIdLogicNumberLabel = 1000;
inline constexpr int kIdLogicNumber = 1001;
inline constexpr int kIdPicNumberLabel = 1002;
inline constexpr int kIdPicNumber = 1003;
inline constexpr int kIdUseRoomNoForPic = 1004;
inline constexpr int kIdHorizon = 1005;
inline constexpr int kIdHorizonLabel = 1006;
inline constexpr int kIdLeftEdgeRoom = 1007;
inline constexpr int kIdRightEdgeRoom = 1008;
inline constexpr int kIdEgoPositionList = 1010;
inline constexpr int kIdBottomEdgeRoom = 1011;
inline constexpr int kIdHorizonEdgeRoom = 1012;
inline constexpr int kIdAdvanced = 1013;
inline constexpr int kIdDrawEgoInitially = 1014;
inline constexpr int kIdFirstRoom = 1015;
inline constexpr int kIdEntryAndLooking = 1019;
inline constexpr int kIdFirstRoomControls = 1020;
inline constexpr int kIdAddEgoPosition = 1021;
inline constexpr int kIdEditEgoPosition = 1022;
inline constexpr int kIdDeleteEgoPosition = 1023;
inline constexpr int kIdDeleteAllEgoPositions = 1024;
inline constexpr int kIdOptions = 1055;
inline constexpr int kIdLogicTitle = 1084;
inline constexpr int kIdGamePath = 1085;
inline constexpr int kIdBrowse = 1086;

// The system-menu command that opens the About box (119).
inline constexpr int kAboutSystemCommand = 1;

// Ego Position Control (102).
inline constexpr int kIdComingFromRoom = 1025;
inline constexpr int kIdEgoPosX = 1026;
inline constexpr int kIdEgoPosY = 1027;
inline constexpr int kIdIgnorePreviousRoom = 1028;

// Edge Code Advanced Controls (103). Edge e (0 left, 1 right, 2 bottom, 3 horizon) owns check box
// kIdIncludeEmptyCodeLeft + e and message field kIdEdgeMessageLeft + e.
inline constexpr int kIdIncludeEmptyCodeLeft = 1029;
inline constexpr int kIdIncludeEmptyCodeRight = 1030;
inline constexpr int kIdIncludeEmptyCodeBottom = 1031;
inline constexpr int kIdIncludeEmptyCodeHorizon = 1032;
inline constexpr int kIdEdgeMessageLeft = 1033;
inline constexpr int kIdEdgeMessageRight = 1034;
inline constexpr int kIdEdgeMessageBottom = 1035;
inline constexpr int kIdEdgeMessageHorizon = 1036;

// Define Name Editor (104) and Edit Define Name (105).
inline constexpr int kIdDefineNameType = 1038;
inline constexpr int kIdDefineNameList = 1039;
inline constexpr int kIdEditSelectedDefineName = 1042;
inline constexpr int kIdNewDefineName = 1044;
inline constexpr int kIdOldDefineName = 1045;

// Entry and Looking Controls (107).
inline constexpr int kIdEntryMessage = 1046;
inline constexpr int kIdLookMessage = 1047;
inline constexpr int kIdLookWordGroup = 1048;

// The two quote questions (109 unescaped, 115 escaped) share their controls.
inline constexpr int kIdQuoteFieldName = 1056;
inline constexpr int kIdQuoteFirstAction = 1057;   // answer 100
inline constexpr int kIdQuoteSecondAction = 1058;  // answer 101
inline constexpr int kIdQuoteEditMyself = 1059;    // answer 2
inline constexpr int kIdQuoteDontAskAgain = 1060;

// First Room Controls (110).
inline constexpr int kIdStartX = 1061;
inline constexpr int kIdStartY = 1062;
inline constexpr int kIdStatusLineOn = 1063;
inline constexpr int kIdAcceptInput = 1064;

// Comments page (111).
inline constexpr int kIdGenerateHeader = 1079;
inline constexpr int kIdGenerateBasicComments = 1080;
inline constexpr int kIdGenerateVerboseComments = 1081;
inline constexpr int kIdGenerateTODOComments = 1082;
inline constexpr int kIdGenerateWarningComments = 1083;
inline constexpr int kIdHeaderCommentStyle = 1049;
inline constexpr int kIdOneLineCommentStyle = 1050;
inline constexpr int kIdCommentSample = 1051;

// Source Code page (112).
inline constexpr int kIdTabsOrSpaces = 1052;
inline constexpr int kIdIndenterCount = 1053;
inline constexpr int kIdCurlyBraceStyle = 1054;
inline constexpr int kIdUseDefineNames = 1067;
inline constexpr int kIdOpenDefineNameEditor = 1037;
inline constexpr int kIdWriteToFile = 1069;
inline constexpr int kIdWriteToClipboard = 1070;
inline constexpr int kIdGenerateSource = 1066;

// Compiled Code page (113).
inline constexpr int kIdGenerateCompiledCode = 1087;
inline constexpr int kIdAllowEmptyCodeBlocks = 1071;

// Quotes page (114): each group's buttons in the order of the values they stand for (0, 1, 2).
inline constexpr int kIdUnescapedQuoteEscape = 1073;
inline constexpr int kIdUnescapedQuoteRemove = 1074;
inline constexpr int kIdUnescapedQuotePrompt = 1075;
inline constexpr int kIdEscapedQuoteRemoveBackslash = 1076;
inline constexpr int kIdEscapedQuoteLeaveBackslash = 1077;
inline constexpr int kIdEscapedQuotePrompt = 1078;

// Play Room (140).
inline constexpr int kIdPlayFromRoom = 1140;

// The template of a dialog or property page (a page's caption is the text of its tab). An unknown
// number is a programming error: it throws std::out_of_range naming the number.
const platform::DialogTemplate& DialogTemplateById(int id);

// Every dialog number that has a template, in ascending order.
std::span<const int> AllDialogTemplateIds();

}  // namespace quillet::resources
