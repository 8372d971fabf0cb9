// A canvas that writes down every call, for tests of what the engine draws and in which order.
// Canvases can share one log so the order across surfaces shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "platform/canvas.h"

namespace korvu::test {

using DrawLog = std::vector<std::string>;

class RecordingCanvas final : public Canvas {
 public:
  RecordingCanvas(std::string name, std::shared_ptr<DrawLog> log)
      : m_name(std::move(name)), m_log(std::move(log)) {}

  void Cls() override;
  void SetBackColor(Rgb colour) override;
  void SetCurrent(double x, double y) override;
  void SetForeColor(Rgb colour) override;
  void SetFont(const Font& font) override;
  void SetDrawWidth(int pixels) override;
  void Print(std::string_view text) override;
  double TextWidth(std::string_view text) override;
  void Line(double x1, double y1, double x2, double y2, Rgb colour, LineKind kind) override;
  void Circle(double x, double y, double radius, Rgb colour, double start, double end) override;
  void PSet(double x, double y, Rgb colour) override;
  void Polygon(std::span<const PointTw> points, Rgb fill, Rgb edge) override;
  void PaintPicture(PictureRef picture, double x, double y, RasterOp op) override;
  void PaintPicture(PictureRef picture, double x, double y, double w, double h,
                    RasterOp op) override;
  void PaintPicture(PictureRef picture, double x, double y, double w, double h, double sx,
                    double sy, double sw, double sh, RasterOp op) override;
  void Blit(const Canvas& source, RectPx to, RectPx from, RasterOp op) override;

  const std::string& name() const { return m_name; }

 private:
  void Add(const std::string& call);

  std::string m_name;
  std::shared_ptr<DrawLog> m_log;
  double m_x = 0, m_y = 0;
  Rgb m_colour;
  Font m_font;
  int m_width = 1;
};

// Every canvas of the game, recording into one log.
struct RecordingCanvases {
  explicit RecordingCanvases(Game& game);
  std::shared_ptr<DrawLog> log = std::make_shared<DrawLog>();
  RecordingCanvas PBox{"PBox", log}, PBox2{"PBox2", log}, LvBox{"LvBox", log}, LVPic{"LVPic", log},
      LVMix{"LVMix", log}, GOBox{"GOBox", log};
  std::vector<std::unique_ptr<RecordingCanvas>> TargetTile;
};

// Calls of the log that start with a prefix (for example "PBox Print").
std::vector<std::string> CallsStartingWith(const DrawLog& log, const std::string& prefix);

}  // namespace korvu::test
