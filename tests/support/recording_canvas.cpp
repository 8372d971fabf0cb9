/*
 * Writes each drawing call as one line of text in a shared log, prefixed with the canvas's name.
 * The state setters (SetCurrent, SetForeColor, SetFont, SetDrawWidth) log nothing. They only store
 * values, which show up in later Print, Line and Circle entries. Cls resets the current position
 * and logs itself. RecordingCanvases hands six named canvases and five TargetTile canvases to a
 * Game, then clears the log. CallsStartingWith filters the log by prefix.
 */
#include "support/recording_canvas.h"

#include "platform/num_val.h"

namespace korvu::test {

namespace {

std::string N(double v) {
  return NumText(v);
}
std::string C(Rgb c) {
  return "rgb(" + N(c.r) + "," + N(c.g) + "," + N(c.b) + ")";
}
std::string Op(RasterOp op) {
  switch (op) {
    case RasterOp::Copy:
      return "copy";
    case RasterOp::And:
      return "and";
    case RasterOp::Or:
      return "or";
    case RasterOp::Xor:
      return "xor";
    case RasterOp::Lighten:
      return "lighten";
  }
  // Reached only for a value outside the five listed operations.
  return "?";
}

}  // namespace

void RecordingCanvas::Add(const std::string& call) {
  m_log->push_back(m_name + " " + call);
}

void RecordingCanvas::Cls() {
  // The current position goes back to 0,0, so a Print straight after Cls is logged at 0,0.
  m_x = m_y = 0;
  Add("Cls");
}
void RecordingCanvas::SetBackColor(Rgb colour) {
  Add("BackColor " + C(colour));
}
void RecordingCanvas::SetCurrent(double x, double y) {
  m_x = x;
  m_y = y;
}
void RecordingCanvas::SetForeColor(Rgb colour) {
  m_colour = colour;
}
void RecordingCanvas::SetFont(const Font& font) {
  m_font = font;
}
void RecordingCanvas::SetDrawWidth(int pixels) {
  m_width = pixels;
}

// A print names its place, colour and font: "PBox Print 7 at 3530,1520 rgb(255,255,255) Rockwell
// 20.25".
void RecordingCanvas::Print(std::string_view text) {
  Add("Print " + std::string(text) + " at " + N(m_x) + "," + N(m_y) + " " + C(m_colour) + " " +
      m_font.face + " " + N(m_font.points) + (m_font.bold ? " bold" : ""));
}

double RecordingCanvas::TextWidth(std::string_view text) {
  // A fixed 100 per byte, so "250" measures 300, which keeps layout figures predictable in tests.
  return static_cast<double>(text.size()) * 100;
}

void RecordingCanvas::Line(double x1, double y1, double x2, double y2, Rgb colour, LineKind kind) {
  const char* what = kind == LineKind::Line ? "Line" : kind == LineKind::Box ? "Box" : "FilledBox";
  Add(std::string(what) + " " + N(x1) + "," + N(y1) + "-" + N(x2) + "," + N(y2) + " " + C(colour) +
      " w" + N(m_width));
}

void RecordingCanvas::Circle(double x, double y, double radius, Rgb colour, double start,
                             double end) {
  Add("Circle " + N(x) + "," + N(y) + " r" + N(radius) + " " + C(colour) + " w" + N(m_width) +
      (start == 0 && end == 0 ? std::string() : " arc " + N(start) + ".." + N(end)));
}

void RecordingCanvas::PSet(double x, double y, Rgb colour) {
  Add("PSet " + N(x) + "," + N(y) + " " + C(colour));
}

void RecordingCanvas::Polygon(std::span<const PointTw> points, Rgb fill, Rgb edge) {
  std::string call = "Polygon";
  for (const PointTw& p : points)
    call += " " + N(p.x) + "," + N(p.y);
  Add(call + " fill " + C(fill) + " edge " + C(edge));
}

void RecordingCanvas::PaintPicture(PictureRef picture, double x, double y, RasterOp op) {
  Add("Picture " + PictureText(picture) + " at " + N(x) + "," + N(y) + " " + Op(op));
}

void RecordingCanvas::PaintPicture(PictureRef picture, double x, double y, double w, double h,
                                   RasterOp op) {
  Add("Picture " + PictureText(picture) + " at " + N(x) + "," + N(y) + " size " + N(w) + "x" +
      N(h) + " " + Op(op));
}

void RecordingCanvas::PaintPicture(PictureRef picture, double x, double y, double w, double h,
                                   double sx, double sy, double sw, double sh, RasterOp op) {
  Add("Picture " + PictureText(picture) + " at " + N(x) + "," + N(y) + " size " + N(w) + "x" +
      N(h) + " from " + N(sx) + "," + N(sy) + " " + N(sw) + "x" + N(sh) + " " + Op(op));
}

void RecordingCanvas::Blit(const Canvas& source, RectPx to, RectPx from, RasterOp op) {
  // A source that is not a RecordingCanvas is named "?". The entry lists the source rectangle
  // before the target, the reverse of the parameter order.
  const auto* recorded = dynamic_cast<const RecordingCanvas*>(&source);
  Add("Blit " + (recorded ? recorded->name() : std::string("?")) + " " + N(from.x) + "," +
      N(from.y) + " " + N(from.w) + "x" + N(from.h) + " to " + N(to.x) + "," + N(to.y) + " " +
      N(to.w) + "x" + N(to.h) + " " + Op(op));
}

RecordingCanvases::RecordingCanvases(Game& game) {
  // TargetTile is left empty here and filled by the loop. Each canvas sits behind a unique_ptr, so
  // its address stays fixed as the vector grows.
  GameCanvases canvases{&PBox, &PBox2, &LvBox, &LVPic, &LVMix, &GOBox, {}};
  for (int i = 0; i < 5; ++i) {
    TargetTile.push_back(std::make_unique<RecordingCanvas>("TargetTile" + std::to_string(i), log));
    canvases.TargetTile[i] = TargetTile.back().get();
  }
  game.SetCanvases(canvases);
  // Any entries made while SetCanvases ran are dropped, so a test's log starts empty.
  log->clear();
}

std::vector<std::string> CallsStartingWith(const DrawLog& log, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& call : log) {
    // rfind at position 0 tests for a prefix; an empty prefix matches every call.
    if (call.rfind(prefix, 0) == 0) out.push_back(call);
  }
  return out;
}

}  // namespace korvu::test
