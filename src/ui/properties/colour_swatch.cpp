/*
 * Draws the colour fields of the property dialogs and connects them to the colour picker.
 * ColorSelectChooser wraps a modal CColorSelect in a ColourChooser that captures the profile by
 * reference, so the profile must outlive every swatch that holds the chooser. A swatch paints its
 * colour in a sunken frame with a raised drop button beside it. A left click runs the chooser and
 * stores an accepted result.
 */
#include "ui/properties/colour_swatch.h"

#include <QMouseEvent>
#include <QPainter>
#include <array>

#include "qtdraw/qt_device_context.h"
#include "render/edge_lines.h"
#include "ui/properties/color_select.h"

namespace korvix {

namespace {

constexpr korvix::Colour kButtonFace = Grey(240);
constexpr std::array<korvix::Colour, 2> kSunkenTopLeft = {Grey(160), Grey(105)};
constexpr std::array<korvix::Colour, 2> kSunkenBottomRight = {Grey(255), Grey(227)};
constexpr std::array<korvix::Colour, 2> kRaisedTopLeft = {Grey(227), Grey(255)};
constexpr std::array<korvix::Colour, 2> kRaisedBottomRight = {Grey(105), Grey(160)};
constexpr int kButtonInset = 2;
constexpr std::array<int, 4> kArrowRows = {7, 5, 3, 1};
constexpr int kArrowRise = 2;

void DrawDropArrow(DeviceContext& dc, const Rect& button) {
  const int centre = (button.left + button.right) / 2;
  // Starting 2 pixels above the middle keeps the 4-row triangle roughly centred vertically.
  const int top = (button.top + button.bottom) / 2 - kArrowRise;
  for (std::size_t row = 0; row < kArrowRows.size(); ++row) {
    const int half = kArrowRows[row] / 2;
    const int y = top + static_cast<int>(row);
    // The rows are 7, 5, 3 and 1 pixels wide, each one pixel lower than the last, which draws a
    // downward triangle; row 0 covers centre-3 to centre+3, since the rectangle's right edge is
    // exclusive.
    dc.FillRect({centre - half, y, centre + half + 1, y + 1}, Grey(0));
  }
}

}  // namespace

ColourChooser ColorSelectChooser(Profile& profile) {
  return [&profile](QWidget* parent, int colour) -> std::optional<int> {
    CColorSelect picker(parent, colour, profile);
    // Any result other than Accepted, such as Cancel or Escape, yields no value, and the swatch
    // keeps its colour.
    if (picker.exec() != QDialog::Accepted) return std::nullopt;
    return picker.Color();
  };
}

ColourSwatch::ColourSwatch(ColourChooser chooser, QWidget* parent) : QWidget(parent), m_chooser(std::move(chooser)) {
  setFocusPolicy(Qt::ClickFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ColourSwatch::SetColour(int colour) {
  m_colour = colour;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QtDeviceContext dc(*this);
  const Rect swatch{0, 0, width(), height()};
  // A disabled swatch belongs to nothing, so it shows no colour.
  const korvix::Colour face = isEnabled() ? static_cast<korvix::Colour>(m_colour) : Grey(255);
  DrawEdgedFace(dc, swatch, face, kSunkenTopLeft, kSunkenBottomRight);
  // The drop button is as tall as the swatch less both insets: 16 pixels at the 20-pixel height
  // hint.
  const int side = Height(swatch) - 2 * kButtonInset;
  // The left edge is one more pixel to the left, so the button is side+1 wide and sits
  // kButtonInset from the right edge.
  const Rect button{swatch.right - kButtonInset - side - 1, swatch.top + kButtonInset, swatch.right - kButtonInset,
                    swatch.bottom - kButtonInset};
  DrawEdgedFace(dc, button, kButtonFace, kRaisedTopLeft, kRaisedBottomRight);
  DrawDropArrow(dc, button);
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  // The picker opens over the top-level window, preset to the swatch's colour, and SetColour
  // repaints once a colour is accepted.
  if (const std::optional<int> chosen = m_chooser(window(), m_colour)) SetColour(*chosen);
}

}  // namespace korvix
