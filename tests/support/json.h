// Reads one field out of korvu-sim's JSON answers: the value's text, strings without quotes.
#pragma once

#include <string>

namespace korvu::test {

// Takes the first place where "name": appears anywhere in the text, so an earlier nested key of
// the same name wins. The quote and colon must be adjacent.
inline std::string JsonField(const std::string& json, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const auto at = json.find(key);
  if (at == std::string::npos) return "<missing " + name + ">";
  std::size_t i = at + key.size();
  if (json[i] == '"') {
    std::string out;
    for (++i; i < json.size() && json[i] != '"'; ++i) {
      // A backslash makes the next character literal, so \" keeps a quote and \n comes out as 'n'.
      if (json[i] == '\\' && i + 1 < json.size()) ++i;
      out += json[i];
    }
    return out;
  }
  int depth = 0;
  const std::size_t start = i;
  for (; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '[' || c == '{') ++depth;
    // Brackets opened inside the value are kept, so [1,2] is returned whole. A comma, newline or
    // closing bracket at depth 0 ends the value.
    if ((c == ']' || c == '}') && depth-- == 0) break;
    if (c == ',' && depth == 0) break;
    if (c == '\n') break;
  }
  return json.substr(start, i - start);
}

}  // namespace korvu::test
