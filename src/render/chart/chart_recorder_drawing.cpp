/*
 * Paints one Chart Recorder, either on screen or, when the scheme is a printed one, on a page
 * without its buttons and step arrows. DrawChartRecorder sets the order: any pending trace update
 * first, then the legend cards from last field to first, the button strip, the face and the top
 * band. The band holds the date, time and Time/Div readouts; after it come the group captions and,
 * if not done already, the traces. The value boxes, cards and buttons cut themselves out of the
 * clip once drawn, so the face fill after them lands only in the gaps. The value boxes, plot and
 * band readouts store their rectangles in the object's run state.
 */
#include "render/chart/chart_recorder_drawing.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "render/bevel.h"
#include "render/box3d.h"
#include "render/chart/chart_plot_drawing.h"
#include "render/chart/chart_texts.h"
#include "render/edge_lines.h"
#include "render/fitted_font.h"
#include "render/font_cell.h"
#include "render/selection.h"

namespace korvix {

namespace {

// These are the fill, light and shadow of the legend's step arrows; the three below colour the
// navigation icons.
constexpr Colour kArrowColour = Rgb(51, 51, 153);
constexpr Colour kArrowLight = Rgb(204, 204, 255);
constexpr Colour kArrowShadow = Rgb(0, 0, 51);
constexpr Colour kIconFill = Rgb(51, 153, 51);
constexpr Colour kIconOutline = Rgb(51, 102, 51);
constexpr Colour kIconLight = Rgb(204, 255, 204);

constexpr char kUnitDivCaption[] = "Unit/Div";
constexpr char kPositionCaption[] = "Position";
constexpr char kSecDivSuffix[] = " Sec/Div";
constexpr char kMarginLetter[] = "X";
constexpr char kCursorModeCaption[] = "Cursor Mode";
constexpr char kCursor1Caption[] = "Cursor1";
constexpr char kCursor2Caption[] = "Cursor2";
constexpr char kTimeDivCaption[] = "Time/Div";
constexpr char kNoneLabel[] = "None";
constexpr char kTimeLabel[] = "Time";
constexpr char kUnitsLabel[] = "Units";
constexpr char kDownLabel[] = "-";
constexpr char kUpLabel[] = "+";
constexpr char kPrintLabel[] = "Print";

// Drops the fraction toward zero, for card positions taken as fractions of the cell height.
int Trunc(double value) { return static_cast<int>(value); }

// Filled in DrawChartRecorder: the font cell's width and height, each times the view's Font Size
// factor, and the scheme's plot frame depth.
struct Cell {
  int cw;
  int ch;
  int pw;
};

enum class Icon { ToStart, StepBack, StepForward, ToEnd };

// A triangle pointing left or right with its point at tipx, filled and
// outlined, with a lit upper edge.
void Triangle(DeviceContext& dc, int tipx, int basex, int midy, int half) {
  const std::array<Point, 3> points{Point{tipx, midy}, Point{basex, midy - half}, Point{basex, midy + half}};
  SelectedPen pen(dc, SolidPen(1, kIconOutline));
  SelectedBrush brush(dc, SolidBrush(kIconFill));
  dc.Polygon(points);
  // The light line runs along the base at basex, stopping one pixel short of each base corner so
  // the outline keeps them.
  SelectedPen light(dc, SolidPen(1, kIconLight));
  dc.MoveTo({basex, midy - half + 1});
  dc.LineTo({basex, midy + half - 1});
}

void Bar(DeviceContext& dc, int x, int midy, int half) {
  SelectedPen pen(dc, SolidPen(1, kIconOutline));
  SelectedBrush brush(dc, SolidBrush(kIconFill));
  // The bar is max(half / 2, 2) wide and spans the triangle's height; ToStart and ToEnd place it
  // so it meets the triangle's tip.
  dc.Rectangle({x, midy - half, x + std::max(half / 2, 2), midy + half + 1});
}

void DrawNavigationButton(DrawingContext& context, const Rect& rect, int pressed, Icon icon) {
  DeviceContext& dc = context.dc;
  Draw3DBox(context.view, rect, dc, pressed, kSchemeGray);
  // A pressed button moves its icon one pixel down and to the right.
  const int shift = pressed != 0 ? 1 : 0;
  const int midx = (rect.left + rect.right) / 2 + shift;
  const int midy = (rect.top + rect.bottom) / 2 + shift;
  // For a button 20 pixels high, half is 4. ToStart then draws its bar from midx - 6 to midx - 4
  // and its triangle from a tip at midx - 4 to a base at midx + 4. StepBack's tip is at midx - 3.
  const int half = std::max(Height(rect) / 5, 2);
  switch (icon) {
    case Icon::ToStart:
      Bar(dc, midx - half - std::max(half / 2, 2), midy, half);
      Triangle(dc, midx - half, midx + half, midy, half);
      break;
    case Icon::StepBack: Triangle(dc, midx - half / 2 - 1, midx + half / 2 + 1, midy, half); break;
    case Icon::StepForward: Triangle(dc, midx + half / 2 + 1, midx - half / 2 - 1, midy, half); break;
    case Icon::ToEnd:
      Triangle(dc, midx + half, midx - half, midy, half);
      Bar(dc, midx + half, midy, half);
      break;
  }
  // Cut out so the face fill drawn later leaves the button untouched.
  dc.ExcludeClipRect(rect);
}

void DrawLabelButton(DrawingContext& context, const Rect& rect, int pressed, const std::string& label) {
  DeviceContext& dc = context.dc;
  Draw3DBox(context.view, rect, dc, pressed, kSchemeGray);
  const int shift = pressed != 0 ? 1 : 0;
  SelectedTextColour colour(dc, Grey(0));
  // The font and background mode are the ones DrawStrip selected before these calls.
  dc.DrawText(label, Offset(rect, shift, shift), kOneLineCentred);
  dc.ExcludeClipRect(rect);
}

// An arrow fills its square as rows of lines, apex up or down, with a lit
// and a shaded edge.
void DrawArrow(DeviceContext& dc, const Rect& square, bool up, int pressed) {
  const int shift = pressed != 0 ? 1 : 0;
  const Rect s = Offset(square, shift, shift);
  // Half grows linearly from 0 at the apex row to halfmax at the far row. In a 9 by 9 square, rows
  // is 8 and halfmax is 4, so row 7 gets half 4 * 7 / 7 = 4.
  const int rows = std::max(Height(s) - 1, 1);
  const int mid = (s.left + s.right - 1) / 2;
  const int halfmax = (Width(s) - 1) / 2;
  for (int j = 0; j < rows; ++j) {
    const int half = rows > 1 ? halfmax * j / (rows - 1) : halfmax;
    const int y = up ? s.top + j : s.bottom - 1 - j;
    {
      // The pen is held only for the row's line; the edge pixels take their colours directly.
      SelectedPen pen(dc, SolidPen(1, kArrowColour));
      dc.MoveTo({mid - half, y});
      dc.LineTo({mid + half + 1, y});
    }
    // Up arrows are lit on the left and shaded on the right; down arrows are the other way round.
    dc.SetPixel({mid - half, y}, up ? kArrowLight : kArrowShadow);
    dc.SetPixel({mid + half, y}, up ? kArrowShadow : kArrowLight);
  }
}

void DrawLegendCard(DrawingContext& context, ChartRecorderGeometry& geometry, int index, int f, const Rect& obj,
                    const Rect& plot, const Cell& cell, const ChartScheme& scheme) {
  DeviceContext& dc = context.dc;
  const ChartRecorderRecord& r = context.doc.m_chartrecorders[index];
  const ChartRecorderField& field = r.fields[f];
  ChartRecorderRunState& state = context.states.ChartRecorders()[index];
  const auto slot = static_cast<std::size_t>(f);
  const int cw = cell.cw;
  const int ch = cell.ch;
  const int row = ChartLegendRow(field);
  // Cards stack at 2.1 cell heights per row and are 1.85 high. With ch 16, row 1 spans plot.top +
  // 33 to plot.top + 63, and each of its three lines is 9 pixels.
  const Rect card{plot.right + cw / 3, plot.top + Trunc(row * 2.1 * ch), obj.right - cw / 3 - 1,
                  plot.top + Trunc(1.85 * ch + row * 2.1 * ch)};
  const int line = Trunc(0.6 * ch);
  const Rect title{card.left, card.top, card.right, card.top + line};
  const Rect unitline{card.left + cw / 4, card.top + line, card.right - cw / 4 - 1, card.top + 2 * line};
  const Rect positionline{unitline.left, unitline.bottom, unitline.right, unitline.bottom + line};
  // The arrows stand in the middle of the legend column, where the value
  // boxes would reach over their tips by a pixel or two: a box starts where
  // they end. Printed, the card has no arrows.
  const Rect arrows = geometry.ChartFieldUpperUpRect(index, f);
  const auto valueBox = [&](const Rect& l) {
    // A value box is 3 cell widths plus the frame depth wide, flush with its line's right end.
    // Vertically it is inset ch / 8 - pw from the line's top and bottom.
    const int left = l.right - (3 * cw + cell.pw);
    return Rect{scheme.printed ? left : std::max(left, arrows.right), l.top + ch / 8 - cell.pw, l.right,
                l.bottom - ch / 8 + cell.pw};
  };
  // Stored on every paint, so the boxes follow the current cell size and layout.
  state.unitdivboxes[slot] = valueBox(unitline);
  state.positionboxes[slot] = valueBox(positionline);
  {
    SelectedFont font(dc, ChartValueFont(r, context.view));
    SelectedTextColour colour(dc, scheme.valuetext);
    SelectedBackgroundMode mode(dc, BackgroundMode::Transparent);
    // The boxes are drawn before the card and cut from the clip, so the card's fill and rounded
    // outline pass around them.
    for (const auto& [box, text] :
         {std::pair{state.unitdivboxes[slot], &field.unitdiv}, {state.positionboxes[slot], &field.position}}) {
      if (scheme.valueboxedges) {
        SelectedPen pen(dc, SolidPen(1, scheme.valuebox));
        DrawEdgedFace(dc, box, scheme.valuebox, scheme.valueboxedges->topleft, scheme.valueboxedges->bottomright);
      } else {
        DrawBevelSunken(context.view, box.left, box.top, box.right, box.bottom, dc, scheme.valuebox);
      }
      dc.DrawText(*text, box, kOneLineCentred);
      dc.ExcludeClipRect(box);
    }
  }
  // The face fills the card's corners, which the rounded rectangle leaves open.
  dc.FillRect(card, scheme.face);
  {
    SelectedPen pen(dc, SolidPen(1, scheme.cardoutline));
    SelectedBrush brush(dc, SolidBrush(scheme.card));
    dc.RoundRect(card, {cw, cw});
  }
  {
    SelectedFont font(dc, ChartTitleFont(r, context.view));
    SelectedBackgroundMode mode(dc, BackgroundMode::Transparent);
    {
      // A title colour set in the scheme overrides the field's own colour.
      SelectedTextColour colour(dc, scheme.cardtitle.value_or(static_cast<Colour>(field.colour)));
      dc.DrawText(field.label, title, kOneLineCentred);
    }
    // A caption wider than the room left of the arrows is drawn smaller
    // rather than under them; both captions keep one size.
    const int captionright = scheme.printed ? state.unitdivboxes[slot].left : arrows.left;
    const Rect unitcaption{unitline.left, unitline.top, captionright, unitline.bottom};
    const Rect positioncaption{positionline.left, positionline.top, captionright, positionline.bottom};
    // Measured in the title font still selected, before SelectFittedFont shrinks it to fit the
    // wider caption into the room.
    const std::string_view wider = dc.GetTextExtent(kUnitDivCaption).cx > dc.GetTextExtent(kPositionCaption).cx
                                       ? kUnitDivCaption
                                       : kPositionCaption;
    SelectFittedFont(dc, ChartTitleFont(r, context.view), wider, Width(unitcaption));
    SelectedTextColour colour(dc, Grey(0));
    dc.DrawText(kUnitDivCaption, unitcaption, kOneLineLeft);
    dc.DrawText(kPositionCaption, positioncaption, kOneLineLeft);
  }
  if (!scheme.printed) {
    // Each arrow takes its pressed state from the field, so a held arrow draws shifted by a pixel.
    DrawArrow(dc, geometry.ChartFieldUpperUpRect(index, f), true, field.unitdivuppressed);
    DrawArrow(dc, geometry.ChartFieldUpperDownRect(index, f), false, field.unitdivdownpressed);
    DrawArrow(dc, geometry.ChartFieldLowerUpRect(index, f), true, field.positionuppressed);
    DrawArrow(dc, geometry.ChartFieldLowerDownRect(index, f), false, field.positiondownpressed);
  }
  // The whole card, arrows included, leaves the clip, so the face fill drawn afterwards passes
  // around it.
  dc.ExcludeClipRect(card);
}

void DrawStrip(DrawingContext& context, ChartRecorderGeometry& geometry, int index) {
  const ChartRecorderRecord& r = context.doc.m_chartrecorders[index];
  const ChartRecorderRunState& state = context.states.ChartRecorders().At(index);
  // Navigation buttons draw no text, so the strip font is selected only afterwards, for the label
  // buttons.
  DrawNavigationButton(context, geometry.ChartToStartButtonRect(index), state.tostartpressed, Icon::ToStart);
  DrawNavigationButton(context, geometry.ChartStepBackButtonRect(index), state.stepbackpressed, Icon::StepBack);
  DrawNavigationButton(context, geometry.ChartStepForwardButtonRect(index), state.stepforwardpressed,
                       Icon::StepForward);
  DrawNavigationButton(context, geometry.ChartToEndButtonRect(index), state.toendpressed, Icon::ToEnd);
  DeviceContext& dc = context.dc;
  SelectedFont font(dc, ChartTextFont(r, context.view));
  SelectedBackgroundMode mode(dc, BackgroundMode::Transparent);
  // The three cursor mode buttons show as pressed according to the record's cursor mode; the
  // others use the run state's held flags.
  DrawLabelButton(context, geometry.ChartCursorModeRect(index), r.cursornone, kNoneLabel);
  DrawLabelButton(context, geometry.ChartCursorModeButton1Rect(index), r.cursortime, kTimeLabel);
  DrawLabelButton(context, geometry.ChartCursorModeButton2Rect(index), r.cursorunits, kUnitsLabel);
  DrawLabelButton(context, geometry.ChartCursor1Rect(index), state.cursor1downpressed, kDownLabel);
  DrawLabelButton(context, geometry.ChartCursor1ButtonRect(index), state.cursor1uppressed, kUpLabel);
  DrawLabelButton(context, geometry.ChartCursor2Rect(index), state.cursor2downpressed, kDownLabel);
  DrawLabelButton(context, geometry.ChartCursor2ButtonRect(index), state.cursor2uppressed, kUpLabel);
  DrawLabelButton(context, geometry.ChartTimeDivRect(index), state.timedivdownpressed, kDownLabel);
  DrawLabelButton(context, geometry.ChartTimeDivButtonRect(index), state.timedivuppressed, kUpLabel);
  DrawLabelButton(context, geometry.ChartPrintButtonRect(index), state.printpressed, kPrintLabel);
}

void DrawFace(DrawingContext& context, const Rect& obj, const ChartScheme& scheme) {
  DeviceContext& dc = context.dc;
  SelectedPen pen(dc, SolidPen(1, scheme.face));
  const ChartEdges& edges = scheme.FaceEdges(DoubleEdges(context.view));
  // Drawn after the cards and buttons have cut themselves out of the clip, so the face fills only
  // the space around them.
  DrawEdgedFace(dc, obj, scheme.face, edges.topleft, edges.bottomright);
}

void DrawBand(DrawingContext& context, const ChartRecorderRecord& r, ChartRecorderRunState& state, const Rect& obj,
              const Rect& plot, ViewWindow* window, const ChartScheme& scheme) {
  DeviceContext& dc = context.dc;
  SelectedFont font(dc, ChartTextFont(r, context.view));
  SelectedTextColour colour(dc, scheme.bandtext);
  SelectedBackgroundMode mode(dc, BackgroundMode::Transparent);
  const std::string timedivtext = r.timediv + kSecDivSuffix;
  const int datewidth = dc.GetTextExtent(r.windowdate).cx;
  const int timewidth = dc.GetTextExtent(r.windowtime).cx;
  const int timedivwidth = dc.GetTextExtent(timedivtext).cx;
  const int middle = (plot.left + plot.right) / 2;
  state.daterect = {plot.left, obj.top, plot.left + datewidth, plot.top};
  // Left is middle - timewidth / 2 and right adds the full width, so an odd width keeps its size:
  // 7 pixels at middle 100 span 97 to 104.
  state.timerect = {middle - timewidth / 2, obj.top, middle - timewidth / 2 + timewidth, plot.top};
  const Rect timedivrect{plot.right - timedivwidth, obj.top, plot.right, plot.top};
  // The readout is clipped to what was invalidated for it, which is where
  // the old one stood: a longer old text is cleared, and a longer new one
  // shown whole, at the next paint.
  if (window != nullptr && !IsEmpty(state.timedivrect) && Width(timedivrect) != Width(state.timedivrect)) {
    const int x = dc.GetTextExtent(kMarginLetter).cx;
    window->InvalidateRect(Inflated(state.timedivrect, x, 0), false);
  }
  // Stored only after the comparison, so the next paint compares against this width.
  state.timedivrect = timedivrect;
  dc.DrawText(r.windowdate, state.daterect, kOneLineLeft);
  dc.DrawText(r.windowtime, state.timerect, kOneLineCentred);
  dc.DrawText(timedivtext, state.timedivrect, kOneLineLeft);
}

void DrawGroupCaptions(DrawingContext& context, ChartRecorderGeometry& geometry, int index, const Rect& plot) {
  const ChartRecorderRecord& r = context.doc.m_chartrecorders[index];
  DeviceContext& dc = context.dc;
  SelectedFont font(dc, ChartTextFont(r, context.view));
  SelectedTextColour colour(dc, Grey(0));
  SelectedBackgroundMode mode(dc, BackgroundMode::Transparent);
  // A caption wider than its group overhangs it evenly rather than being cut.
  const auto caption = [&](const char* text, const Rect& first, const Rect& last) {
    const int middle = (first.left + last.right) / 2;
    // For a 40-pixel group and a 60-pixel caption, half is max(40, 62) / 2 + 1 = 32, giving the
    // caption 64 pixels centred on the group.
    const int half = std::max(last.right - first.left, dc.GetTextExtent(text).cx + 2) / 2 + 1;
    // Each caption sits between the plot's bottom and its buttons' top.
    dc.DrawText(text, {middle - half, plot.bottom, middle + half, first.top}, kOneLineCentred);
  };
  caption(kCursorModeCaption, geometry.ChartCursorModeRect(index), geometry.ChartCursorModeButton2Rect(index));
  caption(kCursor1Caption, geometry.ChartCursor1Rect(index), geometry.ChartCursor1ButtonRect(index));
  caption(kCursor2Caption, geometry.ChartCursor2Rect(index), geometry.ChartCursor2ButtonRect(index));
  caption(kTimeDivCaption, geometry.ChartTimeDivRect(index), geometry.ChartTimeDivButtonRect(index));
}

}  // namespace

void DrawChartRecorder(DrawingContext& context, ChartRecorderGeometry& geometry, int index, const Rect& obj,
                       const ChartMemory* memory, ChartTraces& traces, MessageSink* messages, ViewWindow* window,
                       const ChartScheme& scheme) {
  const ChartRecorderRecord& r = context.doc.m_chartrecorders[index];
  ChartRecorderRunState& state = context.states.ChartRecorders()[index];
  DeviceContext& dc = context.dc;
  // The Font Size factor scales every cell below, so printing can enlarge the chart by raising it.
  const int Z = context.view.m_fontfactor;
  const Size size = FontCellSize(r.sizecode);
  const Cell cell{size.cx * Z, size.cy * Z, scheme.PlotFrameDepth(DoubleEdges(context.view))};
  // Printed, the plot is laid out from the page rectangle and cell size; on screen it comes from
  // the geometry.
  const Rect plot = scheme.printed ? PrintedChartPlotRect(obj, cell.cw, cell.ch) : geometry.ChartPlotRect(index);
  // The plot together with its one-pixel ring; the tests below use it to decide what still needs
  // drawing.
  state.plotrect = Inflated(plot, 1, 1);
  SavedState saved(dc);
  // A pending update of the traces goes first, and nothing after it may
  // paint over them. Only the area itself is cut out: the paint starts on a
  // fresh image, where the face must still fill the pixel ring around it.
  const bool updated = state.redrawtraces != 0;
  if (updated) {
    CR_DrawData(context, index, plot, memory, traces, messages, scheme);
    dc.ExcludeClipRect(plot);
  }
  if (!dc.RectVisible(obj)) return;

  bool onlytime = false;
  {
    SavedState timeonly(dc);
    dc.ExcludeClipRect(state.timerect);
    // The ring round an updated area is left to the face fill, which the
    // time readout's repaint makes as well.
    if (updated) dc.ExcludeClipRect(state.plotrect);
    // If nothing of the object stays visible once the time readout is cut out, the paint is only
    // for that readout, and only the face and band are redrawn.
    onlytime = !dc.RectVisible(obj);
  }
  if (!onlytime) {
    // A card is cut out of the clip once drawn: of two fields given the same
    // row, the later one shows, as if drawn over the earlier.
    for (int f = r.fields.Count() - 1; f >= 0; --f)
      DrawLegendCard(context, geometry, index, f, obj, plot, cell, scheme);
    if (!scheme.printed) DrawStrip(context, geometry, index);
  }
  // The face goes in before the band, whose readouts draw transparently over it.
  DrawFace(context, obj, scheme);
  DrawBand(context, r, state, obj, plot, window, scheme);
  if (onlytime) return;
  if (!scheme.printed) DrawGroupCaptions(context, geometry, index, plot);
  // Traces not already drawn by a pending update go last, and only when the plot and its ring are
  // in the clip.
  if (!updated && dc.RectVisible(state.plotrect)) CR_DrawData(context, index, plot, memory, traces, messages, scheme);
}

}  // namespace korvix
