#include "platform/qt/property_sheet_dialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QIcon>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/dialog_fonts.h"
#include "platform/qt/guarded_call.h"
#include "platform/qt/latin1.h"

namespace quillet::platform::qt {

namespace {

// The sheet's own window has no controls of its own.
constexpr DialogTemplate kSheetFrame{0, "", "", 0, 0, 0, kModalFrame, {}};

}  // namespace

PropertySheetDialog::PropertySheetDialog(std::string_view caption,
                                         std::span<const PropertyPage> pages, QWidget* parent,
                                         Window* owner, const IconSource& icons)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      sheetWindow_(*this, kSheetFrame, nullptr, icons),
      icons_(icons),
      tabs_(new QTabWidget(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setWindowTitle(ToQt(caption));
  sheetWindow_.SetOwner(owner);
  sheetWindow_.SetEnder([this](int result) { done(result); });
  if (!pages.empty()) {
    setFont(DialogFont(pages.front().Template->FontName, pages.front().Template->FontPointSize));
  }

  for (const PropertyPage& page : pages) {
    auto* host = new QWidget;
    host->setFont(DialogFont(page.Template->FontName, page.Template->FontPointSize));
    const DialogUnits units = DialogUnits::Of(host->font());
    host->setFixedSize(units.ToPixelsX(page.Template->Width),
                       units.ToPixelsY(page.Template->Height));
    tabs_->addTab(host, ToQt(page.Template->Caption));
    pages_.push_back({page, host, nullptr});
  }

  buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
  // No pictures on OK and Cancel, as on a Windows property sheet, whatever the style gives.
  for (QAbstractButton* button : buttons_->buttons()) {
    button->setIcon(QIcon());
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(buttons_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->activate();  // the sheet has its final size before the first page centres it

  connect(tabs_, &QTabWidget::currentChanged, this, &PropertySheetDialog::TabChosen);
  // Shortcuts of the sheet's window come before any control's own use of the keys (a drop-down
  // list would take Ctrl+Tab for its keyboard search).
  const struct {
    QKeySequence Keys;
    int Delta;
  } steps[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
      {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
  };
  for (const auto& step : steps) {
    auto* shortcut = new QShortcut(step.Keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    const int delta = step.Delta;
    connect(shortcut, &QShortcut::activated, this, [this, delta] { StepTab(delta); });
  }
  connect(buttons_, &QDialogButtonBox::accepted, this, &PropertySheetDialog::OkPressed);
  connect(buttons_, &QDialogButtonBox::rejected, this, &PropertySheetDialog::reject);
}

PropertySheetDialog::~PropertySheetDialog() = default;

QtWindow* PropertySheetDialog::Page(int index) const {
  if (index < 0 || index >= static_cast<int>(pages_.size())) {
    return nullptr;
  }
  return pages_[static_cast<std::size_t>(index)].Window.get();
}

void PropertySheetDialog::Start() {
  if (!pages_.empty() && shown_ < 0) {
    ShowPage(0);
  }
}

int PropertySheetDialog::Run() {
  if (pages_.empty()) {
    return kCancelCommand;
  }
  Start();
  if (!sheetWindow_.Ended()) {
    exec();
  }
  return sheetWindow_.Ended() ? sheetWindow_.Result() : kCancelCommand;
}

bool PropertySheetDialog::LeaveShownPage() {
  Slot& slot = pages_[static_cast<std::size_t>(shown_)];
  slot.Window->ForgetCodeFocus();
  const bool left = GuardedCall([&] { return slot.Page.Behaviour->OnKillActive(*slot.Window); });
  if (!left) {
    KeepFocusThePageGave();
  }
  return left;
}

void PropertySheetDialog::KeepFocusThePageGave() {
  QWidget* given = pages_[static_cast<std::size_t>(shown_)].Window->CodeFocus();
  if (given == nullptr) {
    return;
  }
  // A box the page showed hands the activation back later, and the tab bar or the OK button the
  // user pressed takes the focus on its own: the page's choice is applied again after them.
  const QPointer<QWidget> target(given);
  target->setFocus(Qt::OtherFocusReason);
  QTimer::singleShot(0, this, [target] {
    if (target != nullptr && target->isVisible()) {
      target->activateWindow();
      target->setFocus(Qt::OtherFocusReason);
    }
  });
}

void PropertySheetDialog::StepTab(int delta) {
  const int count = tabs_->count();
  if (count < 2 || shown_ < 0) {
    return;
  }
  const int target = ((shown_ + delta) % count + count) % count;
  if (!LeaveShownPage()) {
    return;
  }
  ShowPage(target);
  pages_[static_cast<std::size_t>(target)].Window->FocusDefaultControl();
}

void PropertySheetDialog::ShowPage(int index) {
  Slot& slot = pages_[static_cast<std::size_t>(index)];
  if (slot.Window == nullptr) {
    // Built while its tab is still hidden, so its controls show with it.
    slot.Window =
        std::make_unique<QtWindow>(*slot.Host, *slot.Page.Template, slot.Page.Behaviour, icons_);
    slot.Window->SetOwner(&sheetWindow_);
    slot.Window->SetTopLevel(&sheetWindow_);
    slot.Window->Initialise();
  }
  switching_ = true;
  tabs_->setCurrentIndex(index);
  switching_ = false;
  shown_ = index;
  GuardedCall([&] { slot.Page.Behaviour->OnSetActive(*slot.Window); });
}

void PropertySheetDialog::TabChosen(int index) {
  if (switching_ || index == shown_ || shown_ < 0) {
    return;
  }
  // The tab bar has already moved: show the page being left again while it is asked.
  switching_ = true;
  tabs_->setCurrentIndex(shown_);
  switching_ = false;
  if (LeaveShownPage()) {
    ShowPage(index);
  }
}

void PropertySheetDialog::OkPressed() {
  if (!LeaveShownPage()) {
    return;
  }
  for (Slot& slot : pages_) {
    if (slot.Window != nullptr) {
      GuardedCall([&] { slot.Page.Behaviour->OnOk(*slot.Window); });
    }
  }
  sheetWindow_.End(kOkCommand);
}

void PropertySheetDialog::reject() {
  sheetWindow_.End(kCancelCommand);
}

}  // namespace quillet::platform::qt
