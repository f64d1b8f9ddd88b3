// The settings file's text is written by hand and read by QSettings: every value must read back as
// exactly what was written, whatever characters it holds.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QVariantMap>

#include "platform/qt/ini_text.h"
#include "temp_folder.h"

namespace quillet {
namespace {

// Turns maps of values into settings text with IniText and checks the result in two ways: by
// letting QSettings parse it and by comparing it with literal text. ReadBack serves the first way:
// it writes the text to a file in a temporary folder, opens that file as INI and copies what
// QSettings finds into a map, which the test then compares by key, value and type.
QVariantMap ReadBack(const std::string& text) {
  const testing::TempFolder folder;
  const std::string path = folder / "settings.conf";
  testing::WriteFileBytes(path, text);
  const QSettings settings(QFile::decodeName(path.c_str()), QSettings::IniFormat);
  EXPECT_EQ(settings.status(), QSettings::NoError) << text;
  QVariantMap values;
  for (const QString& key : settings.allKeys()) {
    values.insert(key, settings.value(key));
  }
  return values;
}

QString EveryCharacterUpTo(char16_t last) {
  QString text;
  // The last character must lie below 0xFFFF: c is 16 bits wide, so it could never pass that value
  // and the loop would not end. With 0xFF the text holds 256 characters, the NUL at its start
  // included.
  for (char16_t c = 0; c <= last; ++c) {
    text.append(QChar(c));
  }
  return text;
}

TEST(IniTextTest, EveryValueReadsBackAsWritten) {
  QByteArray everyByte;
  for (int b = 0; b < 256; ++b) {
    everyByte.append(static_cast<char>(b));
  }
  const QVariantMap values = {
      {"Version2.0/IndenterCount", QStringLiteral("2")},
      {"Version2.0/Negative", QStringLiteral("-1")},
      {"Version2.0/DefineNameList", QStringLiteral("/home/ann/games/___deflist.dat")},
      {"Version2.0/Empty", QString()},
      {"Version2.0/Quotes", QStringLiteral("my games, \"best\"; one = two ")},
      {"Version2.0/Spaces", QStringLiteral("  lead and trail  ")},
      {"Version2.0/Backslashes", QStringLiteral("C:\\games\\\\x41\\")},
      {"Version2.0/At", QStringLiteral("@ByteArray(not bytes)")},
      {"Version2.0/DoubleAt", QStringLiteral("@@")},
      {"Version2.0/Latin1", EveryCharacterUpTo(0xFF)},
      {"Version2.0/HexAfterControl", QStringLiteral("\x01"
                                                    "AbF9 \x7f"
                                                    "e")},
      {"Version2.0/Wide", QString::fromUtf8("jeu-caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae")},
      {"Version2.0/Bytes", everyByte},
      {"Version2.0/NoBytes", QByteArray()},
      {"Version2.0/Inner/Deep", QStringLiteral("x")},
      {"Version1.0/Kept", QStringLiteral("1")},
      {"TopLevel", QStringLiteral("no group")},
      {"General/Called General", QStringLiteral("a group, not the top")},
      {QString::fromUtf8("Gr\xc3\xbcppe %/K\xc3\xa9y [1]"), QStringLiteral("escaped names")},
  };
  const QVariantMap read = ReadBack(platform::qt::IniText(values));
  // A map keeps its keys sorted, so this finds lost, added or misspelt keys whatever order the
  // file lists them in.
  EXPECT_EQ(read.keys(), values.keys());
  for (auto value = values.cbegin(); value != values.cend(); ++value) {
    EXPECT_EQ(read.value(value.key()), value.value()) << value.key().toStdString();
    // An empty byte array must come back as a byte array, not as an empty string.
    EXPECT_EQ(read.value(value.key()).typeId(), value.value().typeId())
        << value.key().toStdString();
  }
}

TEST(IniTextTest, NumbersAndPlainPathsStandUnquotedAndOtherTypesAreLeftOut) {
  const std::string text = platform::qt::IniText({
      {"Version2.0/LookWordGroup", QStringLiteral("20")},
      {"Version2.0/DefineNameList", QStringLiteral("/home/ann/___deflist.dat")},
      {"Version2.0/List", QStringList{"a", "b"}},
  });
  // The map sorts its keys, so DefineNameList comes first although LookWordGroup was given first.
  // The string list leaves no line behind.
  EXPECT_EQ(text,
            "[Version2.0]\n"
            "DefineNameList=/home/ann/___deflist.dat\n"
            "LookWordGroup=20\n"
            "\n");
}

}  // namespace
}  // namespace quillet
