/*
 * Provides a device context for tests that records each drawing call in `calls` instead of drawing
 * it. Record stamps each call with the pen, brush, font and text colour current at that moment.
 * The Select and Set calls only swap one field of a single State and return the old value, so
 * tests can check both what was drawn and what a helper left selected. SaveState pushes a copy of
 * the whole State, including its cut list, and RestoreState pops it, so cuts made inside a saved
 * block are gone once it is restored. Count and Only filter the record by Op for assertions.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "render/device_context.h"

namespace korvix {

// Keeps every drawing call with the pen, brush, font and text colour that
// were selected when it was made, so drawings can be checked call by call.
// Text measures 8 pixels a character and 16 a line, or what `measure` says
// when it is given. RectVisible answers
// `visible`, or with a `clip` whether a rectangle shows in it less the
// rectangles cut out since (the calls themselves are never clipped).
class RecordingDeviceContext final : public DeviceContext {
public:
  // Only the listed operations are recorded; MoveTo, the Select and Set calls, GetTextExtent,
  // RectVisible, SaveState and RestoreState change or read state without adding a Call.
  enum class Op {
    Rectangle,
    Ellipse,
    RoundRect,
    Polygon,
    FillRect,
    Line,
    Polyline,
    Arc,
    SetPixel,
    DrawText,
    TextOut,
    ExcludeClipRect,
    SubtractClipRegion,
    DrawBitmap,
    DrawFocusRect,
  };
  // Each op fills only its own fields and leaves the rest at their defaults; pen, brush, font and
  // text colour are stamped on every call.
  struct Call {
    Op op = Op::Rectangle;
    Rect rect{};                // figure bounds, fill, text or clip rectangle
    Size corner{};              // RoundRect
    Point from{};               // Line start, Arc start, text or bitmap origin
    Point to{};                 // Line end, Arc end
    std::vector<Point> points;  // Polygon, Polyline
    Colour colour = 0;          // FillRect, SetPixel
    Region region;              // SubtractClipRegion
    std::string text;
    TextFormat format = TextFormat::Left;
    // The extra width JustifiedTextOut was given to spread across the line.
    int extra = 0;
    Pen pen;
    Brush brush;
    Font font;
    Colour textcolour = 0;
  };

  std::vector<Call> calls;
  // When set, it is called with the currently selected font, so tests can make text size depend on
  // the font.
  std::function<Size(const Font&, std::string_view)> measure;
  // RectVisible's answer while no clip is set.
  bool visible = true;
  // Once set, RectVisible ignores `visible` and checks the rectangle against this clip and the
  // cuts.
  std::optional<Rect> clip;

  std::size_t Count(Op op) const {
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [op](const Call& c) { return c.op == op; }));
  }
  // The matching calls are copies, kept in the order they were made.
  std::vector<Call> Only(Op op) const {
    std::vector<Call> found;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(found), [op](const Call& c) { return c.op == op; });
    return found;
  }

  const Pen& CurrentPen() const { return m_state.pen; }
  const Brush& CurrentBrush() const { return m_state.brush; }
  const Font& CurrentFont() const { return m_state.font; }
  Colour CurrentTextColour() const { return m_state.textcolour; }
  // Lets a test check that every SaveState was matched by a RestoreState.
  std::size_t SavedDepth() const { return m_saved.size(); }

  Pen SelectPen(const Pen& pen) override { return Swap(m_state.pen, pen); }
  Brush SelectBrush(const Brush& brush) override { return Swap(m_state.brush, brush); }
  Font SelectFont(const Font& font) override { return Swap(m_state.font, font); }
  Colour SetTextColour(Colour colour) override { return Swap(m_state.textcolour, colour); }
  BackgroundMode SetBackgroundMode(BackgroundMode mode) override { return Swap(m_state.bkmode, mode); }
  Colour SetBackgroundColour(Colour colour) override { return Swap(m_state.bkcolour, colour); }

  void Rectangle(const Rect& rect) override { Record(Op::Rectangle).rect = rect; }
  void Ellipse(const Rect& bounds) override { Record(Op::Ellipse).rect = bounds; }
  void RoundRect(const Rect& rect, Size corner) override {
    Call& call = Record(Op::RoundRect);
    call.rect = rect;
    call.corner = corner;
  }
  void Polygon(std::span<const Point> points) override {
    Record(Op::Polygon).points.assign(points.begin(), points.end());
  }
  void FillRect(const Rect& rect, Colour colour) override {
    Call& call = Record(Op::FillRect);
    call.rect = rect;
    call.colour = colour;
  }
  void MoveTo(Point point) override { m_state.position = point; }
  // The line starts at the last MoveTo or LineTo point, or at a default Point if neither came
  // first; moving the position on lets successive LineTo calls form a chain.
  void LineTo(Point point) override {
    Call& call = Record(Op::Line);
    call.from = m_state.position;
    call.to = point;
    m_state.position = point;
  }
  void Polyline(std::span<const Point> points) override {
    Record(Op::Polyline).points.assign(points.begin(), points.end());
  }
  void Arc(const Rect& bounds, Point start, Point end) override {
    Call& call = Record(Op::Arc);
    call.rect = bounds;
    call.from = start;
    call.to = end;
  }
  void SetPixel(Point point, Colour colour) override {
    Call& call = Record(Op::SetPixel);
    call.from = point;
    call.colour = colour;
  }
  int DrawText(std::string_view text, const Rect& rect, TextFormat format) override {
    Call& call = Record(Op::DrawText);
    call.rect = rect;
    call.text = text;
    call.format = format;
    // The height comes from measuring the whole text as one line, so with the default measure it
    // is 16 however the text would wrap.
    return GetTextExtent(text).cy;
  }
  void JustifiedTextOut(Point origin, std::string_view text, int extra) override {
    Call& call = Record(Op::TextOut);
    call.from = origin;
    call.text = text;
    call.extra = extra;
  }
  Size GetTextExtent(std::string_view text) override {
    if (measure) return measure(m_state.font, text);
    // With no measure, "abc" measures 24 by 16.
    return {static_cast<int>(text.size()) * kCharWidth, kLineHeight};
  }
  void ExcludeClipRect(const Rect& rect) override {
    Record(Op::ExcludeClipRect).rect = rect;
    // Only cuts made through ExcludeClipRect are remembered for ShowsInClip; SubtractClipRegion is
    // recorded but adds no cut.
    m_state.cuts.push_back(rect);
  }
  void SubtractClipRegion(const Region& region) override { Record(Op::SubtractClipRegion).region = region; }
  bool RectVisible(const Rect& rect) override { return clip ? ShowsInClip(rect) : visible; }
  void SaveState() override { m_saved.push_back(m_state); }
  void RestoreState() override {
    // A RestoreState with nothing saved does nothing.
    if (m_saved.empty()) return;
    m_state = m_saved.back();
    m_saved.pop_back();
  }
  void DrawBitmap(const Bitmap&, Point origin) override { Record(Op::DrawBitmap).from = origin; }
  void DrawFocusRect(const Rect& rect) override { Record(Op::DrawFocusRect).rect = rect; }

  static constexpr int kCharWidth = 8;
  static constexpr int kLineHeight = 16;

private:
  struct State {
    Pen pen;
    Brush brush;
    Font font;
    Colour textcolour = 0;
    BackgroundMode bkmode = BackgroundMode::Opaque;
    // The background colour a fresh context starts with.
    Colour bkcolour = Grey(255);
    Point position;
    std::vector<Rect> cuts;
  };

  // The part of the rectangle inside the clip is split into cells at every
  // edge of a cut; it shows when one cell lies in no cut.
  bool ShowsInClip(const Rect& rect) const {
    // The rectangle intersected with the clip; an empty result can never show.
    const Rect area{std::max(rect.left, clip->left), std::max(rect.top, clip->top), std::min(rect.right, clip->right),
                    std::min(rect.bottom, clip->bottom)};
    if (IsEmpty(area)) return false;
    // The area's own edges start the grid, and only cut edges strictly inside the area are added.
    std::vector<int> xs{area.left, area.right};
    std::vector<int> ys{area.top, area.bottom};
    for (const Rect& cut : m_state.cuts) {
      for (const int x : {cut.left, cut.right})
        if (x > area.left && x < area.right) xs.push_back(x);
      for (const int y : {cut.top, cut.bottom})
        if (y > area.top && y < area.bottom) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // Sorting first lets unique drop repeated edges, so no cell has zero width.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Example: area 0..10 by 0..10 with one cut 0..5 by 0..10 gives xs {0, 5, 10} and ys {0, 10};
    // the cell 0..5 is covered but 5..10 is not, so the rectangle shows. With a cut covering the
    // whole area there is a single cell, it is covered, and the answer is false.
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
      for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        const Rect cell{xs[i], ys[j], xs[i + 1], ys[j + 1]};
        const bool covered = std::any_of(m_state.cuts.begin(), m_state.cuts.end(), [&](const Rect& cut) {
          // Because every cut edge inside the area is a grid line, a cut either contains a cell
          // whole or misses it, so checking containment per cut is enough.
          return cut.left <= cell.left && cut.top <= cell.top && cut.right >= cell.right && cut.bottom >= cell.bottom;
        });
        if (!covered) return true;
      }
    return false;
  }

  // Returns the value being replaced, as the real Select and Set calls do, so code that restores
  // the old selection works against this double.
  template <class T>
  static T Swap(T& slot, T value) {
    T previous = slot;
    slot = std::move(value);
    return previous;
  }

  // The reference points into `calls` and is valid only until the next call is recorded, so
  // callers fill in its fields at once.
  Call& Record(Op op) {
    Call& call = calls.emplace_back();
    call.op = op;
    call.pen = m_state.pen;
    call.brush = m_state.brush;
    call.font = m_state.font;
    call.textcolour = m_state.textcolour;
    return call;
  }

  State m_state;
  std::vector<State> m_saved;
};

}  // namespace korvix
