#include "sourcegen/command_text.h"

#include <cassert>

namespace quillet {

namespace {

std::string CallText(std::string_view name, std::initializer_list<std::string_view> args) {
  std::string text(name);
  text.push_back('(');
  bool first = true;
  for (const std::string_view arg : args) {
    if (!first) {
      text.append(", ");
    }
    text.append(arg);
    first = false;
  }
  text.push_back(')');
  return text;
}

}  // namespace

std::string CommandText(Command command, std::initializer_list<std::string_view> args) {
  const OpcodeInfo<Command>& info = Info(command);
  assert(args.size() == info.Args.size());
  return CallText(info.Name, args) + ";";
}

std::string TestText(Test test, std::initializer_list<std::string_view> args) {
  return CallText(Info(test).Name, args);
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted.append(text).push_back('"');
  return quoted;
}

}  // namespace quillet
