/*
 * Draws Data, Text and Input Windows, which share one layout. LayoutValueWindow splits the object
 * rectangle into title, value and units boxes, using the font cell width and the grid size.
 * DrawValueAndFrame paints the sunken value box and its text, then the raised outer frame with the
 * value box cut out of the clip, and DrawLabel writes the captions on either side. Input Windows
 * also draw an edit button and change their colours and text while their run state says they are
 * editing. The ValueArea functions return just the value box from the same layout, so it matches
 * what is drawn.
 */
#include "render/value_windows.h"

#include <string>

#include "render/bevel.h"
#include "render/box3d.h"
#include "render/font_cell.h"
#include "render/selection.h"

namespace korvix {

namespace {

constexpr Colour kInputBoxColour = Grey(192);
constexpr Colour kInputBoxEditingColour = Rgb(255, 255, 0);
constexpr Colour kInputValueColour = Rgb(0, 0, 128);
constexpr Colour kInputPendingColour = Grey(204);
constexpr Colour kInputTypedColour = Grey(0);
constexpr Colour kEditCaptionColour = Grey(192);

// Font heights are FontSizeCode times the view's font factor times these tenths, so the value text
// comes out larger than the title and units.
constexpr int kValueTenths = 10;
constexpr int kTextWindowValueTenths = 9;
constexpr int kTitleTenths = 6;
constexpr int kUnitsTenths = 5;
constexpr int kEditCaptionTenths = 5;

// Truncates toward zero: 3.6 gives 3 and -3.6 gives -3.
int Trunc(double value) { return static_cast<int>(value); }

int CellWidth(const ViewState& view, int sizecode) { return FontCellSize(sizecode).cx * view.m_fontfactor; }

Font FontOf(std::string_view face, const ViewState& view, int sizecode, int tenths) {
  return {std::string(face), FontSizeCode(sizecode) * view.m_fontfactor * tenths};
}

constexpr TextFormat kOneLine = TextFormat::SingleLine | TextFormat::VCentre | TextFormat::NoPrefix;

struct ValueLook {
  Colour box;
  Colour text;
  std::string_view value;
  TextFormat align;
  int tenths;
};

// The sunken value box with its text, then the raised frame around it.
void DrawValueAndFrame(DrawingContext& context, const Rect& object, const ValueWindowBoxes& boxes, int sizecode,
                       const ValueLook& look) {
  DeviceContext& dc = context.dc;
  const ViewState& view = context.view;
  const Rect& value = boxes.value;
  DrawBevelSunken(view, value.left, value.top, value.right, value.bottom, dc, look.box);
  {
    // The text is inset by 0.4 of a cell on each side; a cell of 10 gives 4 pixels.
    const int side = Trunc(0.4 * CellWidth(view, sizecode));
    SelectedFont font(dc, FontOf(kFaceArialUnicode, view, sizecode, look.tenths));
    SelectedTextColour colour(dc, look.text);
    SelectedBackgroundMode mode(dc, BackgroundMode::Transparent);
    dc.DrawText(look.value, {value.left + side, value.top, value.right - side, value.bottom}, look.align | kOneLine);
  }
  // Cutting the value box out of the clip keeps the raised frame off the sunken box; SavedState
  // restores the clip afterwards.
  SavedState saved(dc);
  dc.ExcludeClipRect(value);
  DrawBevelRaised(view, object.left, object.top, object.right, object.bottom, dc);
}

void DrawLabel(DrawingContext& context, std::string_view text, const Rect& box, int sizecode, int tenths,
               Colour colour) {
  DeviceContext& dc = context.dc;
  SelectedFont font(dc, FontOf(kFaceTimesNewRoman, context.view, sizecode, tenths));
  SelectedTextColour textcolour(dc, colour);
  SelectedBackgroundMode mode(dc, BackgroundMode::Transparent);
  dc.DrawText(text, box, TextFormat::Centre | kOneLine);
}

template <class Record>
void DrawDataOrTextWindow(DrawingContext& context, const Record& r, const Rect& object, const ValueLook& look) {
  // Data and Text Windows size their title box by prefixwidth, where Input Windows use titlewidth.
  const ValueWindowBoxes boxes = LayoutValueWindow(context.view, object, r.sizecode, r.prefixwidth, r.widthfactor);
  DrawValueAndFrame(context, object, boxes, r.sizecode, look);
  const Colour labels = static_cast<Colour>(r.fontcolor);
  DrawLabel(context, r.prefix, boxes.title, r.sizecode, kTitleTenths, labels);
  DrawLabel(context, r.suffix, boxes.units, r.sizecode, kUnitsTenths, labels);
}

void DrawEditButton(DrawingContext& context, int index, int sizecode, bool held) {
  DeviceContext& dc = context.dc;
  const Rect button = context.geometry.ObjectRectInputWindowEditButton(index);
  Draw3DBox(context.view, button, dc, held ? 1 : 0, kSchemeBlue);
  // While held, the caption moves one pixel right and down so the button looks pressed.
  const int shift = held ? 1 : 0;
  DrawLabel(context, kEditButtonCaption, Offset(button, shift, shift), sizecode, kEditCaptionTenths,
            kEditCaptionColour);
}

}  // namespace

ValueWindowBoxes LayoutValueWindow(const ViewState& view, const Rect& object, int sizecode, int titlechars,
                                   double widthfactor) {
  const int c = CellWidth(view, sizecode);
  // The title and value widths are each a number of cells, passed through SnapExtent with the
  // view's grid size.
  const int titlewidth = SnapExtent(CellExtent(c, titlechars), view.m_gridsize);
  const int valuewidth = SnapExtent(CellExtent(c, widthfactor), view.m_gridsize);
  const int side = Trunc(0.1 * c);
  // The value box stands 13% of the height in from top and bottom: a height of 40 gives 5, since
  // 5.2 truncates.
  const int cap = Trunc(0.13 * Height(object));
  const int valueleft = object.left + titlewidth;
  const int valueright = valueleft + valuewidth;
  // The units box takes whatever width is left up to the object's right edge, so it is empty once
  // the title and value fill the object.
  return {{object.left + side, object.top, valueleft - side, object.bottom},
          {valueleft, object.top + cap, valueright, object.bottom - cap},
          {valueright + side, object.top, object.right - side, object.bottom}};
}

// Uses the same layout as DrawDataWindow, so the area found here matches the drawn value box.
Rect ValueAreaDataWindow(const CKorvixDoc& doc, const ViewState& view, ObjectGeometry& geometry, int index) {
  const DataWindowRecord& r = doc.m_datawindows[index];
  return LayoutValueWindow(view, geometry.ObjectRect(ScreenObjectKind::DataWindow, index), r.sizecode, r.prefixwidth,
                           r.widthfactor)
      .value;
}

Rect ValueAreaTextWindow(const CKorvixDoc& doc, const ViewState& view, ObjectGeometry& geometry, int index) {
  const TextWindowRecord& r = doc.m_textwindows[index];
  return LayoutValueWindow(view, geometry.ObjectRect(ScreenObjectKind::TextWindow, index), r.sizecode, r.prefixwidth,
                           r.widthfactor)
      .value;
}

void DrawDataWindow(DrawingContext& context, int index) {
  const DataWindowRecord& r = context.doc.m_datawindows[index];
  const Rect object = context.geometry.ObjectRect(ScreenObjectKind::DataWindow, index);
  DrawDataOrTextWindow(context, r, object,
                       {static_cast<Colour>(r.runcolor2), static_cast<Colour>(r.runcolor1), r.valuetext,
                        TextFormat::Right, kValueTenths});
}

void DrawTextWindow(DrawingContext& context, int index) {
  const TextWindowRecord& r = context.doc.m_textwindows[index];
  const Rect object = context.geometry.ObjectRect(ScreenObjectKind::TextWindow, index);
  DrawDataOrTextWindow(context, r, object,
                       {static_cast<Colour>(r.curbgcolor), static_cast<Colour>(r.curtextcolor), r.valuetext,
                        TextFormat::Centre, kTextWindowValueTenths});
}

void DrawInputWindow(DrawingContext& context, int index, const InputWindowRunState& state) {
  const InputWindowRecord& r = context.doc.m_inputwindows[index];
  const Rect object = context.geometry.ObjectRect(ScreenObjectKind::InputWindow, index);
  const ValueWindowBoxes boxes = LayoutValueWindow(context.view, object, r.sizecode, r.titlewidth, r.widthfactor);
  // While editing, the edit text shows in the editing box colour, in the pending colour until
  // typing starts; otherwise the record's stored value shows in the normal input colours.
  const ValueLook look =
      state.editing != 0
          ? ValueLook{kInputBoxEditingColour, state.editpending != 0 ? kInputPendingColour : kInputTypedColour,
                      state.edittext, TextFormat::Right, kValueTenths}
          : ValueLook{kInputBoxColour, kInputValueColour, r.valuetext, TextFormat::Right, kValueTenths};
  DrawValueAndFrame(context, object, boxes, r.sizecode, look);
  DrawLabel(context, r.title, boxes.title, r.sizecode, kTitleTenths, static_cast<Colour>(r.inputcolor));
  // The edit button is drawn last, over the frame already painted.
  DrawEditButton(context, index, r.sizecode, state.editbuttonheld != 0);
}

}  // namespace korvix
