#include "generate/generate_reading.h"

#include <cstdint>
#include <string>

#include "dialogs/quote_questions.h"
#include "generate/main_window_boxes.h"
#include "generate/main_window_fields.h"
#include "model/flags.h"
#include "model/limits.h"
#include "model/quote_rules.h"
#include "model/range_messages.h"
#include "resources/dialog_templates.h"

namespace quillet {

namespace {

using platform::Window;

// A number field of the main window, the record field it fills, and its range (from 0).
struct CheckedNumberField {
  int Control;
  std::int32_t LogicDescription::*Field;
  std::int32_t MaxValue;
  std::string_view RangeMessage;
};

constexpr CheckedNumberField kLogicNumberField = {resources::kIdLogicNumber,
                                                  &LogicDescription::LogicNumber, kMaxRoomNumber,
                                                  kLogicNumberRangeMessage};
constexpr CheckedNumberField kPicNumberField = {
    resources::kIdPicNumber, &LogicDescription::PicNumber, kMaxRoomNumber, kPicNumberRangeMessage};
constexpr CheckedNumberField kHorizonField = {resources::kIdHorizon, &LogicDescription::HorizonY,
                                              kMaxHorizonY, kHorizonRangeMessage};

// A number out of its range: the box, then the field focused with its text selected, so that the
// correction replaces the wrong value.
void RefuseNumber(platform::Ui& ui, Window& window, int control, std::string_view message) {
  ShowMainWindowMessage(ui, window, message);
  window.Focus(control);
  window.SelectAllText(control);
}

bool InRange(std::int32_t value, std::int32_t maxValue) {
  return value >= 0 && value <= maxValue;
}

bool ReadCheckedNumber(platform::Ui& ui, Window& window, const CheckedNumberField& field,
                       LogicDescription& logic) {
  logic.*field.Field = ReadMainNumberField(window, field.Control);
  if (!InRange(logic.*field.Field, field.MaxValue)) {
    RefuseNumber(ui, window, field.Control, field.RangeMessage);
    return false;
  }
  return true;
}

std::int32_t CheckState(const Window& window, int control) {
  return window.Checked(control) ? 1 : 0;
}

// The title is comment text: a backslash in front of a quote would show in the comment, so the
// user (or the policy) decides whether it goes.
bool ReadLogicTitle(platform::Ui& ui, Window& window, GeneratorOptions& options,
                    LogicDescription& logic) {
  logic.LogicTitle = window.Text(resources::kIdLogicTitle, kMaxTextChars);
  if (CountEscapedQuotes(logic.LogicTitle.view()) > 0) {
    switch (AskEscapedQuotes(ui, window, kLogicTitleFieldName, options)) {
      case kQuoteAnswerEditMyself:
        window.Focus(resources::kIdLogicTitle);
        return false;
      case kQuoteAnswerFirstAction: {
        std::string title = logic.LogicTitle.str();
        RemoveQuoteEscapes(title);
        logic.LogicTitle = title;
        break;
      }
      default:
        break;
    }
  }
  window.SetText(resources::kIdLogicTitle, logic.LogicTitle.view());
  return true;
}

// Only the first edge out of range is reported.
bool CheckGotoRooms(platform::Ui& ui, Window& window, const EdgeControls& edges) {
  for (const Edge edge : kEdges) {
    const std::int32_t room = edges.GotoRoom[edge];
    if (room != kNone && !InRange(room, kMaxRoomNumber)) {
      RefuseNumber(ui, window, kGotoRoomFields[edge], kGotoRoomRangeMessages[edge]);
      return false;
    }
  }
  return true;
}

}  // namespace

bool ReadMainWindowIntoDescription(platform::Ui& ui, Window& mainWindow, RoomDescription& room,
                                   GeneratorOptions& options) {
  LogicDescription& logic = room.Logic;
  if (!ReadCheckedNumber(ui, mainWindow, kLogicNumberField, logic)) {
    return false;
  }
  logic.UseRoomNoForPic = CheckState(mainWindow, resources::kIdUseRoomNoForPic);
  // The picture comes from room_no then: the field is not read and PicNumber keeps its value.
  if (!IsOn(logic.UseRoomNoForPic) && !ReadCheckedNumber(ui, mainWindow, kPicNumberField, logic)) {
    return false;
  }
  if (!ReadCheckedNumber(ui, mainWindow, kHorizonField, logic)) {
    return false;
  }
  logic.DrawEgoInitially = CheckState(mainWindow, resources::kIdDrawEgoInitially);
  logic.FirstRoom = CheckState(mainWindow, resources::kIdFirstRoom);
  if (!ReadLogicTitle(ui, mainWindow, options, logic)) {
    return false;
  }
  ReadGotoRooms(mainWindow, room.Edges);
  return CheckGotoRooms(ui, mainWindow, room.Edges);
}

}  // namespace quillet
