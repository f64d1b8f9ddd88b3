#include "platform/qt/ini_text.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

namespace quillet::platform::qt {

namespace {

bool IsHexDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool IsPlainKeyChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c == u'-' || c == u'.';
}

// A key or section name as QSettings escapes it: letters, digits and "_-." as they are, a group
// separator as a backslash, anything else as %XX, or %UXXXX past Latin-1.
void AppendKey(std::string& out, const QString& key) {
  for (const QChar qc : key) {
    const char16_t c = qc.unicode();
    if (c == u'/') {
      out += '\\';
    } else if (IsPlainKeyChar(c)) {
      out += static_cast<char>(c);
    } else if (c <= 0xFF) {
      out += '%';
      out += QByteArray::number(c, 16).rightJustified(2, '0').toUpper().toStdString();
    } else {
      out += "%U";
      out += QByteArray::number(c, 16).rightJustified(4, '0').toUpper().toStdString();
    }
  }
}

// A word of letters, digits and the few marks a plain path holds (every number Quillet keeps,
// most folder names) needs no quotes: none of them is special to the INI reader.
bool IsPlainWord(const QString& text) {
  if (text.isEmpty()) {
    return false;
  }
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    if (!(IsPlainKeyChar(c) || c == u'/' || c == u'+' || c == u':' || c == u'~')) {
      return false;
    }
  }
  return true;
}

// A value as a quoted string. Only printable ASCII stands as itself; every other character is a
// \x escape of its UTF-16 unit, so the text reads back the same whatever the reader takes raw
// bytes to be. A hex escape runs on while hex digits follow, so a hex digit after one is escaped
// too.
void AppendQuoted(std::string& out, const QString& text) {
  out += '"';
  bool afterHexEscape = false;
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    if (c < 0x20 || c > 0x7E || (afterHexEscape && IsHexDigit(c))) {
      out += "\\x";
      out += QByteArray::number(c, 16).toStdString();
      afterHexEscape = true;
      continue;
    }
    afterHexEscape = false;
    if (c == u'\\' || c == u'"') {
      out += '\\';
    }
    out += static_cast<char>(c);
  }
  out += '"';
}

// What QSettings makes of a value when it writes one: a text that starts with '@' gets another,
// so that it does not read as a typed value; a byte array is "@ByteArray(...)" with one character
// per byte.
bool AppendValue(std::string& out, const QVariant& value) {
  if (value.typeId() == QMetaType::QString) {
    const QString text = value.toString();
    if (IsPlainWord(text)) {
      out += text.toStdString();
    } else {
      AppendQuoted(out, text.startsWith(u'@') ? u'@' + text : text);
    }
    return true;
  }
  if (value.typeId() == QMetaType::QByteArray) {
    AppendQuoted(out,
                 QStringLiteral("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + u')');
    return true;
  }
  return false;
}

}  // namespace

std::string IniText(const QVariantMap& values) {
  // Section name -> its lines; the values without a group first, under [General].
  std::map<QString, std::vector<std::string>> sections;
  for (auto value = values.cbegin(); value != values.cend(); ++value) {
    const QString& key = value.key();
    const qsizetype slash = key.indexOf(u'/');
    const QString section = slash < 0 ? QString() : key.left(slash);
    std::string line;
    AppendKey(line, slash < 0 ? key : key.mid(slash + 1));
    line += '=';
    if (AppendValue(line, value.value())) {
      sections[section].push_back(std::move(line));
    }
  }
  std::string text;
  for (const auto& [section, lines] : sections) {
    if (section.isEmpty()) {
      text += "[General]\n";
    } else {
      std::string name;
      AppendKey(name, section);
      // A group that is really called General must not read as the values without a group.
      text += QString::fromStdString(name).compare(u"general", Qt::CaseInsensitive) == 0
                  ? "[%" + name + "]\n"
                  : "[" + name + "]\n";
    }
    for (const std::string& line : lines) {
      text += line;
      text += '\n';
    }
    text += '\n';
  }
  return text;
}

}  // namespace quillet::platform::qt
