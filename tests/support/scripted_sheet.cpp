#include "scripted_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "scripted_ui.h"

namespace quillet::testing {

namespace {

// The sheet's own window has no controls; its caption comes from RunPropertySheet.
constexpr platform::DialogTemplate kSheetFrame{0, "", "", 0, 0, 0, platform::kModalFrame, {}};

// Room around the pages for the tabs and the OK and Cancel buttons, in pixels.
constexpr int kSheetExtraWidth = 14;
constexpr int kSheetExtraHeight = 64;

}  // namespace

ScriptedSheet::ScriptedSheet(ScriptedUi& ui, std::string_view caption,
                             std::span<const platform::PropertyPage> pages, platform::Window* owner)
    : ui_(ui),
      window_(std::make_unique<ScriptedDialog>(
          ui, kSheetFrame, nullptr, owner == nullptr ? nullptr : &owner->TopLevel(), nullptr)) {
  window_->SetCaption(caption);
  platform::Size largest{0, 0};
  for (const platform::PropertyPage& page : pages) {
    pages_.push_back({page, nullptr});
    const platform::Size size = ScriptedDialog::PixelSize(*page.Template);
    largest = {std::max(largest.Width, size.Width), std::max(largest.Height, size.Height)};
  }
  window_->SetFrame({0, 0, largest.Width + kSheetExtraWidth, largest.Height + kSheetExtraHeight});
}

void ScriptedSheet::Start() {
  if (pages_.empty()) {
    ADD_FAILURE() << "the property sheet \"" << Caption() << "\" has no pages";
    return;
  }
  Show(0);
}

ScriptedDialog& ScriptedSheet::ActivePage() {
  return *pages_[static_cast<std::size_t>(active_)].Window;
}

ScriptedDialog* ScriptedSheet::Page(int index) const {
  if (index < 0 || index >= PageCount()) {
    return nullptr;
  }
  return pages_[static_cast<std::size_t>(index)].Window.get();
}

bool ScriptedSheet::IsShown(const ScriptedDialog& page) const {
  return !ended_ && active_ >= 0 && Page(active_) == &page;
}

bool ScriptedSheet::UserMayAct(const char* action) const {
  if (ended_) {
    ADD_FAILURE() << "the property sheet \"" << Caption() << "\" has closed: the user cannot "
                  << action;
    return false;
  }
  return true;
}

bool ScriptedSheet::LeaveActivePage() {
  Slot& slot = pages_[static_cast<std::size_t>(active_)];
  return slot.Page.Behaviour->OnKillActive(*slot.Window);
}

void ScriptedSheet::Show(int index) {
  Slot& slot = pages_[static_cast<std::size_t>(index)];
  active_ = index;
  if (slot.Window == nullptr) {
    slot.Window = std::make_unique<ScriptedDialog>(ui_, *slot.Page.Template, slot.Page.Behaviour,
                                                   window_.get(), this);
    const platform::Rect sheet = window_->Frame();
    const platform::Rect page = slot.Window->Frame();
    slot.Window->SetFrame({sheet.X, sheet.Y, page.Width, page.Height});
    slot.Window->Start();
  }
  slot.Page.Behaviour->OnSetActive(*slot.Window);
}

bool ScriptedSheet::ChooseTab(int index) {
  if (!UserMayAct("choose a tab")) {
    return false;
  }
  if (index < 0 || index >= PageCount()) {
    ADD_FAILURE() << "the property sheet \"" << Caption() << "\" has no tab " << index;
    return false;
  }
  if (index == active_) {
    return true;
  }
  if (!LeaveActivePage() || ended_) {
    return false;
  }
  Show(index);
  return true;
}

bool ScriptedSheet::PressOk() {
  if (!UserMayAct("press OK")) {
    return false;
  }
  if (!LeaveActivePage() || ended_) {
    return false;
  }
  for (Slot& slot : pages_) {
    if (slot.Window != nullptr) {
      slot.Page.Behaviour->OnOk(*slot.Window);
    }
  }
  Finish(platform::kOkCommand);
  return true;
}

void ScriptedSheet::PressCancel() {
  if (UserMayAct("press Cancel")) {
    Finish(platform::kCancelCommand);
  }
}

bool ScriptedSheet::PressEnter() {
  if (!UserMayAct("press Enter")) {
    return false;
  }
  if (ActivePage().ClickFocusedPushButton()) {
    return true;
  }
  return PressOk();
}

void ScriptedSheet::ForceEnd(int result) {
  Finish(result);
}

void ScriptedSheet::Finish(int result) {
  ended_ = true;
  result_ = result;
  ui_.RecordOutcome(0, Caption(), result);
}

void ScriptedSheet::Close() {
  window_->Close();
  for (Slot& slot : pages_) {
    if (slot.Window != nullptr) {
      slot.Window->Close();
    }
  }
}

}  // namespace quillet::testing
