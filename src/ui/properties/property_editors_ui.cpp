/*
 * Opens the property editor for a screen object of a given kind and index by looking it up in a
 * table ordered by kind. Most kinds get a modal dialog built from the object's fields through one
 * of three templates. The templates differ only in what the dialog constructor receives: nothing
 * extra, the project's name list, or the services an action slot needs. Image boxes have their own
 * modal path that also reads bitmaps. Chart recorders and button arrays run modeless in the editor
 * loop, each with a shared session that holds the dialog and its helpers and a pass of request,
 * enable and writeback steps.
 */
#include "ui/properties/property_editors_ui.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

#include "document/kind_traits.h"
#include "properties/button_array_configuration.h"
#include "properties/chart_recorder_properties.h"
#include "properties/name_list.h"
#include "qtdraw/bitmap_file.h"
#include "render/font_cell.h"
#include "ui/properties/button_array_dlg.h"
#include "ui/properties/button_properties_dlg.h"
#include "ui/properties/chart_recorder_dlg.h"
#include "ui/properties/data_window_dlg.h"
#include "ui/properties/dual_hand_gauge_dlg.h"
#include "ui/properties/event_counter_dlg.h"
#include "ui/properties/event_timer_dlg.h"
#include "ui/properties/gauge_dlg.h"
#include "ui/properties/image_box_dlg.h"
#include "ui/properties/input_window_dlg.h"
#include "ui/properties/pi_controller_dlg.h"
#include "ui/properties/pivot_tracker_dlg.h"
#include "ui/properties/push_button_dlg.h"
#include "ui/properties/rocker_switch_dlg.h"
#include "ui/properties/signal_lamp_dlg.h"
#include "ui/properties/slider_control_dlg.h"
#include "ui/properties/text_box_dlg.h"
#include "ui/properties/text_window_dlg.h"
#include "ui/properties/wind_vane_dlg.h"

namespace korvix {

// EditProperties hands the lambda the fields of the object at index, and the lambda returns
// whatever RunPropertyDialog returns for the modal dialog built over m_parent.
template <ScreenObjectKind K, class Dialog>
void CPropertyEditors::EditWithoutNames(int index) {
  EditProperties<K>(m_frame, index, [this](typename PropertyKind<K>::Fields& fields) {
    Dialog dialog(m_parent, m_messages, m_chooser, fields);
    return RunPropertyDialog(dialog, fields);
  });
}

// Same as above, except that the dialog also gets the project's name list, which is rebuilt from
// the document each time this editor opens.
template <ScreenObjectKind K, class Dialog>
void CPropertyEditors::EditWithNames(int index) {
  EditProperties<K>(m_frame, index, [this](typename PropertyKind<K>::Fields& fields) {
    Dialog dialog(m_parent, m_messages, m_chooser, fields, BuildNameList(m_frame.doc));
    return RunPropertyDialog(dialog, fields);
  });
}

// For kinds with an action slot: the message sink, the document, the reporter and a fresh name
// list reach the dialog as one brace-initialised group, with the chooser passed before the fields.
template <ScreenObjectKind K, class Dialog>
void CPropertyEditors::EditWithActionSlot(int index) {
  EditProperties<K>(m_frame, index, [this](typename PropertyKind<K>::Fields& fields) {
    Dialog dialog(m_parent, m_chooser, fields, {m_messages, m_frame.doc, m_reports, BuildNameList(m_frame.doc)});
    return RunPropertyDialog(dialog, fields);
  });
}

namespace {

// The two modeless property editors and what their requests share, alive
// until the editor ended.
struct ButtonArraySession {
  // Only the dialog is built here; config stays empty until the editor emplaces it, because its
  // button callback uses this dialog as the parent of each sub-button dialog.
  ButtonArraySession(QWidget* parent, MessageSink& messages, const ButtonArraySettings& settings)
      : dialog(parent, messages, settings) {}
  CButtonArrayDlg dialog;
  std::optional<ButtonArrayConfiguration> config;
};

struct ChartRecorderSession {
  // Members are initialised in declaration order, so dialog exists before plotfile is given it;
  // declaring plotfile first would hand it an unconstructed dialog.
  ChartRecorderSession(QWidget* parent, MessageSink& messages, const ColourChooser& chooser,
                       const ChartRecorderSettings& settings, EditorLoop& editors, MillisecondClock& clock)
      : dialog(parent, messages, chooser, settings), plotfile(parent, dialog, editors, messages, clock) {}
  CChartRecorderDlg dialog;
  ChartPlotRequests plotfile;
  // The field line whose colour the colour control shows.
  int remembered = -1;
};

// Pairs a kind with the member function that edits it; the kind is read only by the static_assert
// below, while the lookup goes by position alone.
struct KindEditor {
  ScreenObjectKind kind;
  void (CPropertyEditors::*edit)(int index);
};

// The one place that gives a kind its editor, in kind order.
constexpr std::array<KindEditor, kObjectKindCount> kKindEditors{{
    {ScreenObjectKind::TextBox, &CPropertyEditors::EditWithoutNames<ScreenObjectKind::TextBox, CTextBoxDlg>},
    {ScreenObjectKind::ImageBox, &CPropertyEditors::EditImageBoxProperties},
    {ScreenObjectKind::DataWindow, &CPropertyEditors::EditWithNames<ScreenObjectKind::DataWindow, CDataWindowDlg>},
    {ScreenObjectKind::TextWindow, &CPropertyEditors::EditWithoutNames<ScreenObjectKind::TextWindow, CTextWindowDlg>},
    {ScreenObjectKind::InputWindow,
     &CPropertyEditors::EditWithActionSlot<ScreenObjectKind::InputWindow, CInputWindowDlg>},
    {ScreenObjectKind::LevelGauge, &CPropertyEditors::EditWithNames<ScreenObjectKind::LevelGauge, CLevelGaugeDlg>},
    {ScreenObjectKind::DialGauge, &CPropertyEditors::EditWithNames<ScreenObjectKind::DialGauge, CDialGaugeDlg>},
    {ScreenObjectKind::MeterGauge, &CPropertyEditors::EditWithNames<ScreenObjectKind::MeterGauge, CMeterGaugeDlg>},
    {ScreenObjectKind::VerticalGauge, &CPropertyEditors::EditWithNames<ScreenObjectKind::VerticalGauge, CVertGaugeDlg>},
    {ScreenObjectKind::HorizontalGauge,
     &CPropertyEditors::EditWithNames<ScreenObjectKind::HorizontalGauge, CHorzGaugeDlg>},
    {ScreenObjectKind::DualHandGauge,
     &CPropertyEditors::EditWithNames<ScreenObjectKind::DualHandGauge, CDualHandGaugeDlg>},
    {ScreenObjectKind::WindVane, &CPropertyEditors::EditWithNames<ScreenObjectKind::WindVane, CWindVaneDlg>},
    {ScreenObjectKind::PivotTracker,
     &CPropertyEditors::EditWithNames<ScreenObjectKind::PivotTracker, CPivotTrackerDlg>},
    {ScreenObjectKind::SignalLamp, &CPropertyEditors::EditWithoutNames<ScreenObjectKind::SignalLamp, CSignalLampDlg>},
    {ScreenObjectKind::EventCounter,
     &CPropertyEditors::EditWithoutNames<ScreenObjectKind::EventCounter, CEventCounterDlg>},
    {ScreenObjectKind::EventTimer, &CPropertyEditors::EditWithoutNames<ScreenObjectKind::EventTimer, CEventTimerDlg>},
    {ScreenObjectKind::PushButton, &CPropertyEditors::EditWithActionSlot<ScreenObjectKind::PushButton, CPushButtonDlg>},
    {ScreenObjectKind::ButtonArray, &CPropertyEditors::ConfigureButtonArray},
    {ScreenObjectKind::RockerSwitch,
     &CPropertyEditors::EditWithNames<ScreenObjectKind::RockerSwitch, CRockerSwitchDlg>},
    {ScreenObjectKind::SliderControl,
     &CPropertyEditors::EditWithNames<ScreenObjectKind::SliderControl, CSliderControlDlg>},
    {ScreenObjectKind::PIController,
     &CPropertyEditors::EditWithNames<ScreenObjectKind::PIController, CPIControllerDlg>},
    {ScreenObjectKind::ChartRecorder, &CPropertyEditors::EditChartRecorderProperties},
}};

// A short table leaves entries of the first kind at the end, which this
// finds too; a member pointer is no constant to test under the sanitizers.
static_assert(
    [] {
      // Each entry's kind must map to its own position, because OpenPropertyEditor indexes by
      // KindIndex alone; a swapped, duplicated or missing row fails the build.
      for (std::size_t k = 0; k < kKindEditors.size(); ++k) {
        if (KindIndex(kKindEditors[k].kind) != static_cast<int>(k)) return false;
      }
      return true;
    }(),
    "every kind has its editor, at its kind's place");

}  // namespace

CPropertyEditors::CPropertyEditors(QWidget* parent, PropertyFrame frame, MessageSink& messages, ColourChooser chooser,
                                   EditorLoop& editors, EmailReporter& reports, ChartPlotAccess plots)
    : m_parent(parent),
      m_frame(frame),
      m_messages(messages),
      m_chooser(std::move(chooser)),
      m_editors(editors),
      m_reports(reports),
      m_plots(std::move(plots)) {}

// KindIndex(kind) must lie within 0 to kObjectKindCount - 1, the table's positions; the chosen
// member pointer is then called on this object.
void CPropertyEditors::OpenPropertyEditor(ScreenObjectKind kind, int index) {
  (this->*kKindEditors[static_cast<std::size_t>(KindIndex(kind))].edit)(index);
}

// EditImageBox gets ReadBitmapFile and the message sink as well as the dialog runner; the dialog
// itself is modal, like the templated ones.
void CPropertyEditors::EditImageBoxProperties(int index) {
  EditImageBox(
      m_frame, index,
      [this](ImageBoxFields& fields) {
        CImageBoxDlg dialog(m_parent, m_messages, m_chooser, fields);
        return RunPropertyDialog(dialog, fields);
      },
      &ReadBitmapFile, m_messages);
}

// The data fields change the document at once, the settings only with
// "Close"; either way the recorder grows to hold a legend card per field.
void CPropertyEditors::EditChartRecorderProperties(int index) {
  CKorvixDoc& doc = m_frame.doc;
  // r refers into the document's recorder list at index, and every request lambda below reads and
  // changes the recorder through this reference.
  ChartRecorderRecord& r = doc.m_chartrecorders[index];
  // The session is shared so that the end callback given to m_editors.Open can hold it; the
  // references taken from it just below stay valid as long as that callback is held.
  auto session = std::make_shared<ChartRecorderSession>(m_parent, m_messages, m_chooser, LoadChartRecorderSettings(r),
                                                        m_editors, m_clock);
  CChartRecorderDlg& dialog = session->dialog;
  ChartPlotRequests& plotfile = session->plotfile;
  int& remembered = session->remembered;
  dialog.ShowEditor();
  // Refills the label choices and the field list from the document; select is the line to select
  // afterwards, and every call here passes -1 for none.
  const auto refill = [&doc, &r, &dialog, index](int select) {
    dialog.FillNameControl(ChartRecorderNameOffers(doc, index));
    dialog.FillChartFieldList(ChartFieldLines(r), select);
  };
  // Runs after a field is added or removed: the list is refilled with no selection, the recorder's
  // chart memory at index is emptied and the document is marked as changed.
  const auto fieldschanged = [this, &doc, refill, index] {
    refill(-1);
    m_frame.chartmemories.EmptyChartMemory(index);
    doc.SetModifiedFlag();
  };
  const auto move = [&doc, &r, &dialog](int direction) {
    const int line = dialog.CurrentLine();
    if (!MoveChartField(r, line, direction)) return;
    dialog.FillChartFieldList(ChartFieldLines(r), line + direction);
    doc.SetModifiedFlag();
  };
  refill(-1);
  // The path is read from the dialog when a request runs, not when the editor opens, and its
  // labels are expanded through m_plots.
  const auto plotpath = [this, &dialog] { return m_plots.expandlabels(dialog.TrimmedPlotFile()); };
  ChartMemoryBooks& books = m_frame.page.m_runstates.ChartRecorders()[index];

  EditorPass pass;
  pass.requests = {
      {&dialog.m_add,
       [this, &r, &dialog, fieldschanged] {
         // The count is checked first, so a full recorder shows the message even when no label is
         // chosen.
         if (r.fields.Count() >= kMaxChartRecorderFields) {
           m_editors.ShowMessage(kEntryErrorCaption, kTooManyChartFieldsMessage, MessageIcon::Exclamation);
           return;
         }
         // A negative AvailableLine means that no offered label is chosen; in that case, or when
         // AddChartField refuses, the field list and the memory are left as they were.
         if (dialog.AvailableLine() >= 0 && AddChartField(r, dialog.AvailableLabel())) fieldschanged();
       }},
      {&dialog.m_remove,
       [&r, &dialog, fieldschanged] {
         // When RemoveChartField refuses, for example with no current line, nothing is refilled or
         // marked.
         if (RemoveChartField(r, dialog.CurrentLine())) fieldschanged();
       }},
      {&dialog.m_moveup, [move] { move(-1); }},
      {&dialog.m_movedown, [move] { move(1); }},
      {&dialog.m_save,
       [this, &plotfile, plotpath, &books, &r, index] { plotfile.Save(plotpath(), m_plots.memory(index), books, r); }},
      {&dialog.m_recall,
       [this, &plotfile, plotpath, &books, &r, &doc, &dialog, refill, index] {
         // The callback given to Recall clears the dialog's autostart, refills both lists, marks
         // the document and invalidates the recorder's rectangle with erasing.
         plotfile.Recall(plotpath(), m_plots.memory(index), books, r, [this, &doc, &dialog, refill, index] {
           dialog.ClearAutostart();
           refill(-1);
           doc.SetModifiedFlag();
           m_frame.window.InvalidateRect(ObjectGeometry(doc, m_frame.view, m_frame.page.m_runstates)
                                             .ObjectRect(ScreenObjectKind::ChartRecorder, index),
                                         true);
         });
       }},
  };
  // The colour follows the selection after the requests rather than before
  // them: a request that changes the selection is then shown in the same
  // pass, and a colour is only ever picked between passes.
  pass.enables = [&doc, &r, &dialog, &remembered] {
    // colour goes in as the swatch's current value and may come back changed, while remembered
    // lives in the session and carries the followed line from one pass to the next.
    int colour = dialog.m_colour->Colour();
    if (FollowChartFieldColour(r, dialog.CurrentLine(), remembered, colour)) doc.SetModifiedFlag();
    // The swatch is set only when the value differs, so a pass that changes nothing does not touch
    // the control.
    if (colour != dialog.m_colour->Colour()) dialog.m_colour->SetColour(colour);
    dialog.EnableControls();
  };
  // The settings are stored only when the dialog was accepted, but the height factor, the redraw
  // and the tracker move happen either way.
  pass.writeback = [this, &doc, &r, &dialog, index] {
    if (dialog.m_accepted) {
      StoreChartRecorderSettings(dialog.Settings(), r);
      doc.SetModifiedFlag();
    }
    ObjectGeometry rects(doc, m_frame.view, m_frame.page.m_runstates);
    // This is the font cell height for the recorder's size code, scaled by the view's font factor.
    // For example, a cell 16 pixels high at factor 2 gives 32.
    const int cellheight = FontCellSize(r.sizecode).cy * m_frame.view.m_fontfactor;
    const double heightfactor =
        ChartRecorderHeightFactor(r, Height(rects.ObjectRect(ScreenObjectKind::ChartRecorder, index)), cellheight);
    // The comparison is exact, so the document is marked only when the newly computed factor
    // differs from the stored one.
    if (heightfactor != r.heightfactor) {
      r.heightfactor = heightfactor;
      doc.SetModifiedFlag();
    }
    m_frame.window.InvalidateRect(m_frame.page.m_tracker.m_rect, true);
    const Rect rect = rects.ObjectRect(ScreenObjectKind::ChartRecorder, index);
    m_frame.window.InvalidateRect(rect, false);
    m_frame.page.m_tracker.m_rect = rect;
  };
  // The empty end callback holds the session by value, which keeps dialog, plotfile and remembered
  // alive for the lambdas that refer to them.
  m_editors.Open(dialog, std::move(pass), [session](EditorEnd) {});
}

// Sub-button changes are in the project as soon as each request is served;
// the array's own settings wait for "Close". The old and the new place are
// redrawn either way, since the pushed-down button changes too.
void CPropertyEditors::ConfigureButtonArray(int index) {
  CKorvixDoc& doc = m_frame.doc;
  auto session =
      std::make_shared<ButtonArraySession>(m_parent, m_messages, LoadButtonArraySettings(doc.m_buttonarrays[index]));
  CButtonArrayDlg& dialog = session->dialog;
  // config is emplaced after the dialog exists, because its second callback uses the dialog as the
  // parent of each sub-button dialog; its first callback shows its messages with an exclamation
  // icon.
  ButtonArrayConfiguration& config = session->config.emplace(
      doc, index,
      [this](const std::string& caption, const std::string& text) {
        m_editors.ShowMessage(caption, text, MessageIcon::Exclamation);
      },
      [this, &doc, &dialog](ArrayButtonFields& fields) {
        // Each sub-button is edited in its own modal dialog with the action slot services, and the
        // name list is rebuilt from the document on every edit.
        CButtonPropertiesDlg buttondialog(&dialog, m_chooser, fields, {m_messages, doc, m_reports, BuildNameList(doc)});
        return RunPropertyDialog(buttondialog, fields);
      });
  dialog.ShowEditor();
  dialog.FillButtonList(config.Titles(), -1);
  // Each configuration call returns the line to select, or nothing; the list is refilled only when
  // a line comes back, so a refused call leaves the list as it was.
  const auto serve = [&dialog, &config](std::optional<int> select) {
    if (select) dialog.FillButtonList(config.Titles(), *select);
  };

  EditorPass pass;
  pass.requests = {
      {&dialog.m_add, [serve, &config] { serve(config.Add()); }},
      {&dialog.m_edit, [serve, &config, &dialog] { serve(config.Edit(dialog.CurrentLine())); }},
      {&dialog.m_delete, [serve, &config, &dialog] { serve(config.Delete(dialog.CurrentLine())); }},
      {&dialog.m_moveup, [serve, &config, &dialog] { serve(config.MoveUp(dialog.CurrentLine())); }},
      {&dialog.m_movedown, [serve, &config, &dialog] { serve(config.MoveDown(dialog.CurrentLine())); }},
  };
  pass.enables = [&dialog] { dialog.EnableControls(); };
  pass.writeback = [this, &doc, &config, &dialog, index] {
    // Finish gets the dialog's settings only when m_apply is set, and nullopt otherwise.
    config.Finish(dialog.m_apply ? std::optional<ButtonArraySettings>(dialog.Settings()) : std::nullopt);
    // The tracker rectangle is read before it is replaced, as in the chart recorder's writeback.
    m_frame.window.InvalidateRect(m_frame.page.m_tracker.m_rect, true);
    const Rect rect =
        ObjectGeometry(doc, m_frame.view, m_frame.page.m_runstates).ObjectRect(ScreenObjectKind::ButtonArray, index);
    m_frame.window.InvalidateRect(rect, false);
    m_frame.page.m_tracker.m_rect = rect;
  };
  // As with the chart recorder, the end callback exists only to keep the session, and so config
  // and dialog, alive.
  m_editors.Open(dialog, std::move(pass), [session](EditorEnd) {});
}

}  // namespace korvix
