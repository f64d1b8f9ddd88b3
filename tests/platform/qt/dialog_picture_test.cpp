// Pictures of built dialogs land in the build tree, drawn with real glyphs.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <set>

#include "dialog_picture.h"
#include "scripted_sample_dialog.h"

namespace quillet::testing {
namespace {

TEST(DialogPictureTest, WritesAPngOfTheDialogAsBuilt) {
  const QImage picture = WriteDialogPicture(sample::kSampleTemplate, "sample_dialog");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(390, 267));
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(PictureFolder()) + "/sample_dialog.png"));

  // Text is drawn (no font would leave the controls' faces plain): many shades of grey appear.
  std::set<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 2) {
    for (int x = 0; x < picture.width(); x += 2) {
      colours.insert(picture.pixel(x, y));
    }
  }
  EXPECT_GT(colours.size(), 10u);
}

}  // namespace
}  // namespace quillet::testing
