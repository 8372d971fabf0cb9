/*
 * Lets a simulator read and set the game's state and the player's profile by field name, as JSON
 * text. Each field is a FieldDef: a name, a getter that renders JSON, and an optional setter that
 * parses text and returns an error text, empty on success. State fields live in Play, Show or Host
 * and are reached through Game by In and RoomOf; profile fields come from the stored-variable and
 * per-level tables. Both tables are built once, on first use, and their order is both the JSON key
 * order and the lookup order for setters.
 */
#include "korvu_sim/fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/num_val.h"
#include "profile/profile_fields.h"

namespace korvu::sim {

namespace {

// Only spaces and tabs are stripped; an all-blank text gives "".
std::string Trim(const std::string& text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return "";
  const auto end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

// from_chars refuses a leading '+', so it is stepped over. The whole trimmed text must be consumed
// and the result finite: " +2.5 " gives 2.5, while "2.5x" and "inf" are refused.
bool ParseReal(const std::string& text, double& out) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  const char* first = t.data();
  if (*first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), out);
  return ec == std::errc() && ptr == t.data() + t.size() && std::isfinite(out);
}

// The 9e15 bound stays below 2^53, so every accepted whole number is exact in a double. "1e3"
// passes as 1000, "3.5" fails.
bool ParseWhole(const std::string& text, double& out) {
  return ParseReal(text, out) && out == std::floor(out) && std::fabs(out) < 9e15;
}

// Tokens are split on whitespace, so empty text gives an empty list and true. On a bad token it
// returns false, and out keeps the tokens read before it.
bool ParseList(const std::string& text, std::vector<double>& out, bool whole) {
  std::istringstream in(text);
  std::string token;
  out.clear();
  while (in >> token) {
    double v;
    if (!(whole ? ParseWhole(token, v) : ParseReal(token, v))) return false;
    out.push_back(v);
  }
  return true;
}

template <typename Range>
std::string JsonArray(const Range& values) {
  // A size above 1 means "[" already has an element, so the comma goes before every value but the
  // first. Values pass through JsonNumber, so a non-finite one becomes null.
  std::string out = "[";
  for (const auto& v : values) {
    if (out.size() > 1) out += ",";
    out += JsonNumber(static_cast<double>(v));
  }
  return out + "]";
}

std::string JsonColour(Rgb c) {
  return JsonArray(std::vector<int>{c.r, c.g, c.b});
}

// A null set marks the field read-only; the setters' callers check it before calling.
template <typename Record>
struct FieldDef {
  std::string name;
  std::function<std::string(const Record&)> json;
  // Returns an error text, empty on success.
  std::function<std::string(Record&, const std::string&)> set;
};

// A numeric field; whole numbers only unless the member is a double.
template <typename Record, typename T>
FieldDef<Record> Number(const std::string& name, T Record::*member) {
  // Floating members take any finite real. Other members need a whole number; bool also needs 0 or
  // 1, and int a magnitude up to 2e9. For example, "1.5" for an int member fails ParseWhole and
  // returns "not a number: 1.5".
  return {name, [member](const Record& r) { return JsonNumber(static_cast<double>(r.*member)); },
          [member](Record& r, const std::string& value) -> std::string {
            double v;
            const bool ok =
                std::is_floating_point_v<T> ? ParseReal(value, v) : ParseWhole(value, v);
            if (!ok) return "not a number: " + value;
            if constexpr (std::is_same_v<T, bool>) {
              if (v != 0 && v != 1) return "expected 0 or 1: " + value;
            }
            if constexpr (std::is_same_v<T, int>) {
              if (std::fabs(v) > 2e9) return "out of range: " + value;
            }
            r.*member = static_cast<T>(v);
            return "";
          }};
}

// A whole-number field the engine keeps within lo..hi (it indexes tables or pictures with it);
// other values are refused.
template <typename Record, typename T>
FieldDef<Record> Ranged(const std::string& name, T Record::*member, double lo, double hi) {
  // Keeps Number's getter but replaces its setter, so even a floating member must get a whole
  // number. Bounds are inclusive: "4" for SelFlash (0..3) returns "SelFlash must lie in 0..3: 4".
  FieldDef<Record> field = Number(name, member);
  field.set = [member, lo, hi, name](Record& r, const std::string& value) -> std::string {
    double v;
    if (!ParseWhole(value, v)) return "not a number: " + value;
    if (v < lo || v > hi) {
      return name + " must lie in " + JsonNumber(lo) + ".." + JsonNumber(hi) + ": " + value;
    }
    r.*member = static_cast<T>(v);
    return "";
  };
  return field;
}

// Keys come in a fixed order; the best hand goes out as a JSON string.
std::string LevelUpJson(const LevelUpFigures& f) {
  return "{\"LvScore\":" + JsonNumber(static_cast<double>(f.LvScore)) +
         ",\"LvBestScore\":" + JsonNumber(static_cast<double>(f.LvBestScore)) +
         ",\"LvBestHand\":" + JsonString(f.LvBestHand) + ",\"Rating\":" + JsonNumber(f.Rating) +
         "}";
}

template <typename Record>
FieldDef<Record> Text(const std::string& name, std::string Record::*member) {
  // The value is stored exactly as given, without trimming, and is never refused.
  return {name, [member](const Record& r) { return JsonString(r.*member); },
          [member](Record& r, const std::string& value) -> std::string {
            r.*member = value;
            return "";
          }};
}

template <typename Record, typename Array>
FieldDef<Record> NumberArray(const std::string& name, Array Record::*member, bool whole) {
  // The list must hold exactly as many numbers as the array has elements. Nothing is written until
  // the whole list has passed, so a refused value leaves the array unchanged.
  return {name, [member](const Record& r) { return JsonArray(r.*member); },
          [member, whole](Record& r, const std::string& value) -> std::string {
            std::vector<double> v;
            if (!ParseList(value, v, whole) || v.size() != (r.*member).size()) {
              return "expected " + std::to_string((r.*member).size()) + " numbers";
            }
            for (std::size_t i = 0; i < v.size(); ++i) {
              (r.*member)[i] = static_cast<typename Array::value_type>(v[i]);
            }
            return "";
          }};
}

// An end of the selection: its two digits, or "" for none.
FieldDef<Play> CellRef(const std::string& name, std::optional<Cell> Play::*member) {
  return {name, [member](const Play& s) { return JsonString(CellRefText(s.*member)); },
          [member](Play& s, const std::string& value) -> std::string {
            // A blank value is never an error; a non-blank one that ParseCellRef refuses is, and
            // leaves the member as it was.
            const std::string v = Trim(value);
            const std::optional<Cell> cell = ParseCellRef(v);
            if (!v.empty() && !cell) return "not a cell reference: " + value;
            s.*member = cell;
            return "";
          }};
}

FieldDef<Show> Colour(const std::string& name, Rgb Show::*member) {
  return {name, [member](const Show& s) { return JsonColour(s.*member); },
          [member](Show& s, const std::string& value) -> std::string {
            std::vector<double> v;
            // All three channels are checked against 0..255 before any is stored, so "10 300 5"
            // changes nothing.
            if (!ParseList(value, v, true) || v.size() != 3) return "expected three numbers";
            for (double c : v) {
              if (c < 0 || c > 255) return "colour channel out of range";
            }
            s.*member = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2])};
            return "";
          }};
}

// Grid is indexed [column][row], so the loops turn it into one JSON string per row, with cells
// separated by spaces, each its tile code followed by its marker text.
std::string GridRows(const Play& s) {
  std::string out = "[";
  for (int r = 0; r < kRows; ++r) {
    std::string row;
    for (int c = 0; c < kCols; ++c) {
      if (c > 0) row += ' ';
      row += s.Grid[c][r].Code() + MarkerText(s.GridSpcl[c][r]);
    }
    out += (r > 0 ? "," : "") + JsonString(row);
  }
  return out + "]";
}

// Same row-by-row layout as GridRows, but each row is an array of numbers.
std::string DropRows(const Play& s) {
  std::string out = "[";
  for (int r = 0; r < kRows; ++r) {
    std::vector<double> row;
    for (int c = 0; c < kCols; ++c)
      row.push_back(s.GridDrop[c][r]);
    out += (r > 0 ? "," : "") + JsonArray(row);
  }
  return out + "]";
}

// A field of one of the game's rooms, read and set through the game.
template <typename Room, typename G>
auto& RoomOf(G& game) {
  // if constexpr picks the room at compile time: Play directly, Show through the painter, and any
  // other room the host. The auto& return keeps the const of a const Game.
  if constexpr (std::is_same_v<Room, Play>) {
    return game.play;
  } else if constexpr (std::is_same_v<Room, Show>) {
    return game.painter().show();
  } else {
    return game.host;
  }
}

template <typename Room>
FieldDef<Game> In(FieldDef<Room> field) {
  // The room's getter and setter are copied into the lambdas. A null setter stays null, so a
  // read-only room field stays read-only on Game.
  FieldDef<Game> out{field.name,
                     [json = field.json](const Game& game) { return json(RoomOf<Room>(game)); },
                     nullptr};
  if (field.set) {
    out.set = [set = field.set](Game& game, const std::string& value) {
      return set(RoomOf<Room>(game), value);
    };
  }
  return out;
}

const std::vector<FieldDef<Game>>& StateFields() {
  // Built on the first call, through a static local, and shared after that.
  static const std::vector<FieldDef<Game>> fields = [] {
    std::vector<FieldDef<Game>> f = {
        In(Number("AbleAction", &Play::AbleAction)),
        In(Number("CheckMe", &Play::CheckMe)),
        In(CellRef("CSelStart", &Play::CSelStart)),
        In(CellRef("CSelEnd", &Play::CSelEnd)),
        In(Ranged("ShowMsg", &Play::ShowMsg, 0, kBoxCount)),
        In(FieldDef<Play>{"MsgQ", [](const Play& s) { return JsonArray(s.MsgQ); },
         [](Play& s, const std::string& value) -> std::string {
           std::vector<double> v;
           // Empty text gives an empty queue. Every code must lie in 1..kBoxCount before the queue
           // is replaced as a whole.
           if (!ParseList(value, v, true)) return "expected message codes";
           for (double code : v) {
             if (code < 1 || code > kBoxCount) return "a message code lies in 1..8";
           }
           s.MsgQ.assign(v.begin(), v.end());
           return "";
         }}),
        In(Number("GameOver", &Play::GameOver)),
        In(Number("DoingBurns", &Play::DoingBurns)),
        In(Number("GameTime", &Play::GameTime)),
        In(Number("Score", &Play::Score)),
        In(Number("HandsMade", &Play::HandsMade)),
        In(Ranged("Lv", &Play::Lv, 1, 2e9)),
        In(Number("NLv", &Play::NLv)),
        In(Number("Exp", &Play::Exp)),
        In(Number("LvScore", &Play::LvScore)),
        In(Number("LvBestScore", &Play::LvBestScore)),
        In(Text("LvBestHand", &Play::LvBestHand)),
        In(Number("HasExcellent", &Play::HasExcellent)),
        In(Number("GridHS", &Play::GridHS)),
        In(Number("TScore", &Play::TScore)),
        In(Number("TXVal", &Play::TXVal)),
        In(Number("TYVal", &Play::TYVal)),
        In(Text("BitTiles", &Show::BitTiles)),
        In(Number("BitLenX", &Show::BitLenX)),
        In(Number("BitLenY", &Show::BitLenY)),
        In(Number("BitX", &Show::BitX)),
        In(Number("BitY", &Show::BitY)),
        In(Number("BitVX", &Show::BitVX)),
        In(Number("BitVY", &Show::BitVY)),
        In(Text("BestFile", &Play::BestFile)),
        In(Number("NewHs", &Play::NewHs)),
        In(Number("CoolDown", &Play::CoolDown)),
        In(Number("LvBurns", &Play::LvBurns)),
        In(FieldDef<Play>{"BurnList",
         [](const Play& s) {
           // Read-only; each burn entry goes out as its Text().
           std::string out = "[";
           for (const auto& e : s.BurnList)
             out += (out.size() > 1 ? "," : "") + JsonString(e.Text());
           return out + "]";
         },
         nullptr}),
        In(Number("EchoProg", &Play::EchoProg)),
        In(FieldDef<Play>{"EchoMultiplier", [](const Play& s) { return JsonNumber(s.EchoMultiplier); },
         [](Play& s, const std::string& value) -> std::string {
           double v;
           if (!ParseReal(value, v)) return "not a number: " + value;
           // The parsed number passes through Round15 rather than being stored as parsed.
           s.EchoMultiplier = Round15(v);
           return "";
         }}),
        In(Number("EchoPrevScore", &Play::EchoPrevScore)),
        In(Number("EchoPrevLen", &Play::EchoPrevLen)),
        In(Text("EchoPrevHand", &Play::EchoPrevHand)),
        // "x" before the number while a fresh target waits for its first refresh.
        {"TargetProg",
         [](const Game& game) {
           // Defined straight on Game, because it joins Play's TargetProg with Show's
           // TargetPending: pending 7 goes out as the string "x7", otherwise as the number 7.
           return game.painter().show().TargetPending ? JsonString("x" + std::to_string(game.play.TargetProg))
                                  : JsonNumber(game.play.TargetProg);
         },
         [](Game& game, const std::string& value) -> std::string {
           std::string v = Trim(value);
           // A leading 'x' sets pending. ParseWhole trims again, so "x 7" and "7" both give 7,
           // with pending true and false.
           const bool pending = !v.empty() && v[0] == 'x';
           double n;
           if (!ParseWhole(pending ? v.substr(1) : v, n) || std::fabs(n) > 1e6) {
             return "not a target number: " + value;
           }
           game.play.TargetProg = static_cast<int>(n);
           game.painter().show().TargetPending = pending;
           return "";
         }},
        In(FieldDef<Play>{"TString", [](const Play& s) { return JsonString(s.TString.Text()); },
         [](Play& s, const std::string& value) -> std::string {
           // The text goes to TargetHand::FromText; no error is returned for any value.
           s.TString = TargetHand::FromText(value);
           return "";
         }}),
        In(Number("DragX", &Host::DragX)),
        In(Number("DragY", &Host::DragY)),
        In(Number("SAQframe", &Host::SAQVisible)),
        In(Number("ScreenVisible", &Host::ScreenVisible)),
        In(Number("Timer1", &Host::Timer1Enabled)),
        In(Number("Timer2", &Host::Timer2Enabled)),
        In(Number("EchoTimer", &Host::EchoTimerEnabled)),
        In(Number("PrevGridHS", &Play::PrevGridHS)),
        In(Number("LastNMove", &Play::LastNMove)),
        In(NumberArray("Last5Score", &Play::Last5Score, false)),
        In(NumberArray("Last5HS", &Play::Last5HS, true)),
        In(Number("LastBurnHands", &Play::LastBurnHands)),
        In(Number("GlowFrame", &Show::GlowFrame)),
        In(Number("GOFrame", &Show::GOFrame)),
        In(NumberArray("ColOff", &Show::ColOff, false)),
        In(Number("BurnFrame", &Show::BurnFrame)),
        In(Ranged("SelFlash", &Show::SelFlash, 0, 3)),
        In(Number("ShownScore", &Show::ShownScore)),
        In(Number("TScoreFrame", &Show::TScoreFrame)),
        In(Number("TScoreOf", &Show::TScoreOf)),
        In(Number("GaugeExp", &Show::GaugeExp)),
        In(Number("GaugeNLv", &Show::GaugeNLv)),
        In(Number("GaugeFlash", &Show::GaugeFlash)),
        In(Number("ShownTarget", &Show::ShownTarget)),
        In(Number("TargetAnim", &Show::TargetAnim)),
        In(FieldDef<Show>{"BoxPhase", [](const Show& s) { return JsonArray(s.BoxPhase); },
         [](Show& s, const std::string& value) -> std::string {
           std::vector<double> v;
           // The count must match BoxPhase's size and every phase lie in 0..5 before the array is
           // copied.
           if (!ParseList(value, v, true) || v.size() != s.BoxPhase.size()) {
             return "expected " + std::to_string(s.BoxPhase.size()) + " phases";
           }
           for (double p : v) {
             if (p < 0 || p > 5) return "a box phase lies in 0..5";
           }
           std::copy(v.begin(), v.end(), s.BoxPhase.begin());
           return "";
         }}),
        // The levels' figures are fixed when they are gained; these are read-only.
        In(FieldDef<Play>{"LvUpQueue",
         [](const Play& s) {
           // Read-only; each queued level-up goes out as an object from LevelUpJson.
           std::string out = "[";
           for (const auto& figures : s.LvUpQueue)
             out += (out.size() > 1 ? "," : "") + LevelUpJson(figures);
           return out + "]";
         },
         nullptr}),
        In(FieldDef<Show>{"LvUpRating",
         [](const Show& s) { return s.LvUpShown ? JsonNumber(s.LvUpShown->Rating) : JsonString(""); },
         nullptr}),
        In(Ranged("GOPhase", &Show::GOPhase, 0, 15)),
        In(Text("ScoreLabel", &Show::ScoreLabel)),
        In(Text("EchoLabel", &Show::EchoLabel)),
        In(Colour("EchoLabelColour", &Show::EchoLabelColour)),
        In(Text("TLabel", &Show::TLabel)),
        In(Number("TLabelLeft", &Show::TLabelLeft)),
        In(Colour("TLabelColour", &Show::TLabelColour)),
        In(NumberArray("TargetTileTop", &Show::TargetTileTop, false)),
        In(Text("Caption", &Show::Caption)),
        In(FieldDef<Host>{"VisibleBoardWidth", [](const Host& s) { return JsonNumber(s.VisibleBoardWidth); },
         [](Host& s, const std::string& value) -> std::string {
           double v;
           // A real number, inclusive bounds: 5000 and 7500 are taken, 4999.5 is refused.
           if (!ParseReal(value, v) || v < 5000 || v > 7500) return "expected 5000 to 7500";
           s.VisibleBoardWidth = v;
           return "";
         }}),
    };
    return f;
  }();
  return fields;
}

// Uses GridRows' layout, but each cell is its stored text.
std::string SavedGrid(const Board<std::string>& grid) {
  std::string out = "[";
  for (int r = 0; r < kRows; ++r) {
    std::string row;
    for (int c = 0; c < kCols; ++c)
      row += (c > 0 ? " " : "") + grid[c][r];
    out += (r > 0 ? "," : "") + JsonString(row);
  }
  return out + "]";
}

// A stored variable of the file's table: numbers, 0-or-1 flags and texts.
FieldDef<Profile> Stored(const ProfileField& field) {
  // The lambdas capture a reference into kProfileFields, not a copy of the entry. WithStored calls
  // the generic lambda with the member's value, so each branch is chosen by the member's type:
  // strings as JSON strings, all others as numbers.
  return {std::string(field.name),
          [&field](const Profile& p) {
            return WithStored(p, field.member, [](const auto& value) {
              if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return JsonString(value);
              } else {
                return JsonNumber(static_cast<double>(value));
              }
            });
          },
          [&field](Profile& p, const std::string& text) -> std::string {
            return WithStored(p, field.member, [&](auto& value) -> std::string {
              using Value = std::decay_t<decltype(value)>;
              // Texts are taken verbatim, bools need 0 or 1, and any other member takes a finite
              // real converted to its type.
              if constexpr (std::is_same_v<Value, std::string>) {
                value = text;
              } else if constexpr (std::is_same_v<Value, bool>) {
                double v;
                if (!ParseWhole(text, v)) return "not a number: " + text;
                if (v != 0 && v != 1) return "expected 0 or 1: " + text;
                value = v == 1;
              } else {
                double v;
                if (!ParseReal(text, v)) return "not a number: " + text;
                value = v;
              }
              return "";
            });
          }};
}

const std::vector<FieldDef<Profile>>& ProfileFields() {
  using P = Profile;
  static const std::vector<FieldDef<P>> fields = [] {
    // ProfileName comes first, then each stored variable, then each per-level array as reals, then
    // two read-only saved grids.
    std::vector<FieldDef<P>> f = {Text<P>("ProfileName", &P::ProfileName)};
    for (const ProfileField& field : kProfileFields)
      f.push_back(Stored(field));
    for (const LevelField& levels : kLevelFields)
      f.push_back(NumberArray(std::string(levels.name), levels.member, false));
    f.push_back({"SGGrid", [](const P& p) { return SavedGrid(p.Saved.SGGrid); }, nullptr});
    f.push_back({"SGGridSpcl", [](const P& p) { return SavedGrid(p.Saved.SGGridSpcl); }, nullptr});
    return f;
  }();
  return fields;
}

template <typename Record>
std::string ToJson(const std::vector<FieldDef<Record>>& fields, const Record& record) {
  // The object is left open so callers can append keys; an empty table yields "{".
  std::string out = "{";
  for (const auto& field : fields) {
    if (out.size() > 1) out += ",";
    out += JsonString(field.name) + ":" + field.json(record);
  }
  return out;
}

// "LvRecords(3)" names one element of a per-level array.
bool SplitIndex(const std::string& name, std::string& base, int& index) {
  // "LvRecords(3)" gives base "LvRecords" and index 3. The npos test runs first, so back() is
  // never reached on an empty name. Inner text must be whole ("3.5" fails), and a name without '('
  // returns false for plain lookup.
  const auto open = name.find('(');
  if (open == std::string::npos || name.back() != ')') return false;
  double v;
  if (!ParseWhole(name.substr(open + 1, name.size() - open - 2), v)) return false;
  base = name.substr(0, open);
  index = static_cast<int>(v);
  return true;
}

}  // namespace

std::string JsonNumber(double value) {
  // JSON has no NaN or infinity, so a non-finite value is written as null.
  if (!std::isfinite(value)) return "null";
  return NumText(value);
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string StateJson(const Game& game) {
  std::string out = ToJson(StateFields(), game);
  // Grid and GridDrop are not in the field table, so they are appended here before the object is
  // closed.
  out += ",\"Grid\":" + GridRows(game.play) + ",\"GridDrop\":" + DropRows(game.play);
  return out + "}";
}

std::string ProfileJson(const Profile& profile) {
  return ToJson(ProfileFields(), profile) + "}";
}

std::string SetStateField(Game& game, const std::string& name, const std::string& value) {
  // Linear search by exact name; the first match is used. A read-only field and an unknown name
  // each give their own error text.
  for (const auto& field : StateFields()) {
    if (field.name != name) continue;
    if (!field.set) return "field cannot be set: " + name;
    return field.set(game, value);
  }
  return "unknown field: " + name;
}

std::string SetProfileField(Profile& profile, const std::string& name, const std::string& value) {
  std::string base;
  int index = 0;
  // Indexed names are handled before the table and never fall through to it. A parenthesised name
  // that is not a per-level array is unknown, and the index must lie in 0..kLevelSlots-1. One
  // element takes any finite real, while the bare name sets the whole array through NumberArray.
  if (SplitIndex(name, base, index)) {
    for (const LevelField& levels : kLevelFields) {
      if (base != levels.name) continue;
      if (index < 0 || index >= kLevelSlots) return "index out of range: " + name;
      double v;
      if (!ParseReal(value, v)) return "not a number: " + value;
      (profile.*levels.member)[index] = v;
      return "";
    }
    return "unknown profile variable: " + name;
  }
  for (const auto& field : ProfileFields()) {
    if (field.name != name) continue;
    if (!field.set) return "variable cannot be set: " + name;
    return field.set(profile, value);
  }
  return "unknown profile variable: " + name;
}

}  // namespace korvu::sim
