// The device context's bitmaps, and the pictures and layers a drawing is
// kept in between paints.
#include "qtdraw/qt_device_context.h"

#include <QImage>

#include <algorithm>

#include "qtdraw/qt_pens.h"

namespace korvix {

namespace {

// Pixels that a drawing left untouched are transparent; every other pixel is
// opaque, so copying the picture is exact on any background. The image
// starts offset from the origin it is drawn at.
class QtPicture final : public OffscreenPicture {
public:
  QtPicture(QImage image, QPoint offset, int dpi) : m_image(std::move(image)), m_offset(offset), m_dpi(dpi) {}
  std::size_t Bytes() const override { return static_cast<std::size_t>(m_image.sizeInBytes()); }
  const QImage& Image() const { return m_image; }
  QPoint Offset() const { return m_offset; }
  int Dpi() const { return m_dpi; }

private:
  QImage m_image;
  QPoint m_offset;
  int m_dpi;
};

// The pixels of an area kept from one paint to the next.
struct QtLayer final : OffscreenPicture {
  QtLayer(QImage kept, int keptdpi) : image(std::move(kept)), dpi(keptdpi) {}
  std::size_t Bytes() const override { return static_cast<std::size_t>(image.sizeInBytes()); }
  QImage image;
  int dpi;
};

// A layer costs four bytes a pixel for as long as its object is shown; an
// area larger than this (a page zoomed far in) is drawn directly instead.
constexpr qint64 kMaxLayerPixels = qint64{2048} * 2048;

// Pixels around a picture's rectangle beyond half its larger side.
constexpr int kPictureMargin = 16;
constexpr int kRowsPerBlend = 64;

}  // namespace

void QtDeviceContext::DrawBitmap(const Bitmap& bitmap, Point origin) {
  if (!ApplyClip(QRect(origin.x, origin.y, bitmap.Width(), bitmap.Height()))) return;
  const QImage image(reinterpret_cast<const uchar*>(bitmap.Pixels()), bitmap.Width(), bitmap.Height(),
                     static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
  m_painter.drawImage(QPoint(origin.x, origin.y), image);
}

// The drawing runs twice: over the background, which gives every pixel the
// shade that a glyph's soft edge takes there, and over nothing, which tells
// which pixels it touched at all. Drawings may reach beyond their rectangle
// (a scale's labels beside its gauge), so both run over a wider area and the
// picture keeps what was touched; a drawing that reaches the edge of that
// area is not kept.
std::unique_ptr<OffscreenPicture> QtDeviceContext::MakePicture(const Rect& rect, Colour background,
                                                               const std::function<void(DeviceContext&)>& draw) {
  if (IsEmpty(rect)) return nullptr;
  const int margin = std::max(Width(rect), Height(rect)) / 2 + kPictureMargin;
  const Rect area = Inflated(rect, margin, margin);
  const Point origin{area.left, area.top};
  QImage over(Width(area), Height(area), QImage::Format_RGB32);
  over.fill(ToQColor(background));
  QImage touched(Width(area), Height(area), QImage::Format_ARGB32_Premultiplied);
  touched.fill(Qt::transparent);
  for (QImage* image : {&over, &touched}) {
    QtDeviceContext dc(*image, origin, QRegion(ToQRect(area)), m_dpi);
    draw(dc);
  }
  const int width = touched.width();
  const int height = touched.height();
  int left = width;
  int right = -1;
  int top = height;
  int bottom = -1;
  for (int y = 0; y < height; ++y) {
    const auto* shade = reinterpret_cast<const QRgb*>(over.constScanLine(y));
    auto* pixel = reinterpret_cast<QRgb*>(touched.scanLine(y));
    for (int x = 0; x < width; ++x) {
      if (qAlpha(pixel[x]) == 0) continue;
      pixel[x] = shade[x] | 0xFF000000u;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0 || left == 0 || top == 0 || right == width - 1 || bottom == height - 1) return nullptr;
  const QRect bounds(QPoint(left, top), QPoint(right, bottom));
  const QPoint offset(left - margin, top - margin);
  return std::make_unique<QtPicture>(touched.copy(bounds), offset, m_dpi);
}

bool QtDeviceContext::DrawOnLayer(std::unique_ptr<OffscreenPicture>& layer, const Rect& rect,
                                  const std::function<void(DeviceContext& dc, bool fresh)>& draw) {
  if (IsEmpty(rect) || static_cast<qint64>(Width(rect)) * Height(rect) > kMaxLayerPixels) return false;
  auto* own = dynamic_cast<QtLayer*>(layer.get());
  const bool fresh = own == nullptr || own->image.size() != QSize(Width(rect), Height(rect)) || own->dpi != m_dpi;
  if (fresh) {
    auto made = std::make_unique<QtLayer>(QImage(Width(rect), Height(rect), QImage::Format_RGB32), m_dpi);
    own = made.get();
    layer = std::move(made);
  }
  {
    const QRect area = ToQRect(rect);
    QtDeviceContext dc(own->image, {rect.left, rect.top}, QRegion(area), m_dpi);
    draw(dc, fresh);
  }
  if (ApplyClip(ToQRect(rect))) m_painter.drawImage(QPoint(rect.left, rect.top), own->image);
  return true;
}

bool QtDeviceContext::DrawPicture(const OffscreenPicture& picture, Point origin) {
  const auto* own = dynamic_cast<const QtPicture*>(&picture);
  if (own == nullptr || own->Dpi() != m_dpi) return false;
  const QImage& image = own->Image();
  const QPoint at = QPoint(origin.x, origin.y) + own->Offset();
  if (!ApplyClip(QRect(at, image.size()))) return true;
  // Qt hands a blend of more than about 96 rows to its thread pool; for
  // pictures this size waking the pool costs more than the copy itself.
  for (int top = 0; top < image.height(); top += kRowsPerBlend) {
    const int rows = std::min(kRowsPerBlend, image.height() - top);
    m_painter.drawImage(at + QPoint(0, top), image, QRect(0, top, image.width(), rows));
  }
  return true;
}

}  // namespace korvix
