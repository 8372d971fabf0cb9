// A canvas that draws nothing, for headless play and benchmarks of the rules alone.
#pragma once

#include "platform/canvas.h"

namespace korvu {

class NullCanvas final : public Canvas {
 public:
  void Cls() override {}
  void SetBackColor(Rgb) override {}
  void SetCurrent(double, double) override {}
  void SetForeColor(Rgb) override {}
  void SetFont(const Font& font) override { m_points = font.points; }
  void SetDrawWidth(int) override {}
  void Print(std::string_view) override {}
  // A rough width (about half an em per character) so centred texts land near their place.
  double TextWidth(std::string_view text) override {
    return static_cast<double>(text.size()) * m_points * 10.0;
  }
  void Line(double, double, double, double, Rgb, LineKind) override {}
  void Circle(double, double, double, Rgb, double, double) override {}
  void PSet(double, double, Rgb) override {}
  void Polygon(std::span<const PointTw>, Rgb, Rgb) override {}
  void PaintPicture(PictureRef, double, double, RasterOp) override {}
  void PaintPicture(PictureRef, double, double, double, double, RasterOp) override {}
  void PaintPicture(PictureRef, double, double, double, double, double, double, double, double,
                    RasterOp) override {}
  void Blit(const Canvas&, RectPx, RectPx, RasterOp) override {}

 private:
  double m_points = 8.25;
};

}  // namespace korvu
