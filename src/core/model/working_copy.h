#pragma once

#include <utility>

namespace quillet {

// Result codes of an editing dialog: OK and Cancel (also Esc and the close box).
inline constexpr int kDialogOk = 1;
inline constexpr int kDialogCancel = 2;

// The protocol of every editing dialog: the record is copied into the dialog's own working
// instance, the dialog edits only that instance, and only OK copies it back. Anything else
// (Cancel, the close box, an OK handler that stopped half way) leaves the record as it was.
template <class Record, class RunDialog>
int EditThroughWorkingCopy(Record& record, Record& working, RunDialog&& runDialog) {
  working.CopyFrom(record);
  const int result = std::forward<RunDialog>(runDialog)(working);
  if (result == kDialogOk) {
    record.CopyFrom(working);
  }
  return result;
}

}  // namespace quillet
