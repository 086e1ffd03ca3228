/*
 * Ties the page editor to the main window. The constructor registers the Place-Object, Edit and
 * Page menu items with the frame, and each handler calls CPageEditor or CEditMouse and then
 * Refresh. Refresh re-enables the commands through UpdateCommands and redraws the drag rectangles
 * from CEditMouse::Feedback on a transparent overlay over the viewport. OnViewEvent turns the
 * view's mouse, key, focus and resize events into editor calls and returns true when it consumed
 * one. The questions the Page menu asks come through PageDialogs, so other dialogs can be
 * supplied; Standard builds them from the toolkit's.
 */
#include "ui/shell/page_editor_ui.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFocusEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/kit/colorref.h"
#include "ui/kit/latin1.h"
#include "ui/shell/korvix_view.h"
#include "ui/shell/main_frame.h"

namespace korvix {

namespace {

// The kinds after which the Place-Object menu draws a line. The Pivot
// Tracker is put in at its place by start-up.
constexpr ScreenObjectKind kPlaceGroupEnds[] = {ScreenObjectKind::ImageBox, ScreenObjectKind::InputWindow,
                                                ScreenObjectKind::WindVane, ScreenObjectKind::EventTimer,
                                                ScreenObjectKind::SliderControl};

constexpr char kDeleteText[] = "&Delete";
constexpr char kCutText[] = "Cu&t";
constexpr char kCopyText[] = "&Copy";
constexpr char kPasteText[] = "&Paste";
constexpr char kBringToFrontText[] = "Bring to &Front";
constexpr char kSendToBackText[] = "Send to &Back";
constexpr char kPropertiesText[] = "P&roperties...";
constexpr char kPageAddText[] = "&Add a Page";
constexpr char kPageDeleteText[] = "&Delete this Page";
constexpr char kPageMoveText[] = "&Move this Page...";
constexpr char kPageFirstText[] = "&First Page";
constexpr char kPagePreviousText[] = "&Previous Page";
constexpr char kPageNextText[] = "&Next Page";
constexpr char kPageLastText[] = "&Last Page";
constexpr char kPageColorText[] = "Background &Color...";
constexpr char kPageBitmapText[] = "Background &Bitmap...";

constexpr char kDeletePageCaption[] = "Delete this Page";
constexpr char kDeletePageQuestion[] = "The page and every object on it will be deleted.\rDelete this page?";
constexpr char kMovePageTitle[] = "Move this Page";
constexpr char kMovePageLabel[] = "New page number:";
constexpr char kBitmapTitle[] = "Page Background Bitmap";
constexpr char kBitmapFilter[] = "Bitmap files (*.bmp);;All files (*)";

// Rounds the event's fractional position to whole viewport pixels.
Point PointOf(const QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  return {p.x(), p.y()};
}

// Only Shift and Control are passed on, so Alt or Meta add nothing. For example, Shift+Control
// gives kKeyShift | kKeyControl.
unsigned KeyFlags(Qt::KeyboardModifiers modifiers) {
  unsigned flags = 0;
  if (modifiers & Qt::ShiftModifier) flags |= kKeyShift;
  if (modifiers & Qt::ControlModifier) flags |= kKeyControl;
  return flags;
}

}  // namespace

// The dotted frames a move, a resize or a group drag shows while the
// button is held, drawn over the page without touching it.
// The focus rectangles of a drag over the viewport. The viewport owns it; it
// keeps its own copy of what it shows, so it never reads an editor that has
// gone before it.
class CPageEditorUi::Feedback final : public QWidget {
public:
  explicit Feedback(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to the viewport underneath, so the overlay never takes input the editor
    // needs.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Together with the translucent background, this keeps the page visible under the dotted
    // frames.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // Covers the whole viewport; Refresh and the Resize event reset this geometry whenever the
    // viewport changes.
    setGeometry(parent->rect());
    show();
  }

  void Show(const std::vector<Rect>& rects) {
    // Keeps its own copy of the rectangles; an empty list clears the overlay at the next paint.
    m_rects = rects;
    update();
  }

protected:
  void paintEvent(QPaintEvent*) override {
    if (m_rects.empty()) return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // Subtracting one keeps a one-pixel outline inside the rectangle. For example, a rectangle at
    // left 10 that is 20 wide has its right edge drawn at x 29, not 30.
    for (const Rect& r : m_rects) painter.drawRect(r.left, r.top, Width(r) - 1, Height(r) - 1);
  }

private:
  std::vector<Rect> m_rects;
};

PageDialogs PageDialogs::Standard() {
  PageDialogs dialogs;
  // Starts the spin box at the current page and limits the answer to 1..pages. For example, on
  // page 2 of 5 it starts at 2 and accepts 1 to 5; cancelling gives nullopt.
  dialogs.choosePosition = [](QWidget* parent, int page, int pages) -> std::optional<int> {
    bool ok = false;
    const int to = QInputDialog::getInt(parent, QString::fromLatin1(kMovePageTitle),
                                        QString::fromLatin1(kMovePageLabel), page, 1, pages, 1, &ok);
    if (!ok) return std::nullopt;
    return to;
  };
  dialogs.chooseColor = [](QWidget* parent, int color) -> std::optional<int> {
    // Opens on the page's stored color; an invalid result means the user cancelled.
    const QColor chosen = QColorDialog::getColor(ToQColor(color), parent);
    if (!chosen.isValid()) return std::nullopt;
    return ToColorRef(chosen);
  };
  dialogs.chooseBitmap = [](QWidget* parent, const std::string& file) -> std::optional<std::string> {
    // Opens at the page's current bitmap file; an empty name means the user cancelled.
    const QString chosen = QFileDialog::getOpenFileName(parent, QString::fromLatin1(kBitmapTitle), ToQString(file),
                                                        QString::fromLatin1(kBitmapFilter));
    if (chosen.isEmpty()) return std::nullopt;
    return FromQString(chosen);
  };
  return dialogs;
}

// m_editor is declared before m_mouse, so it is built first; m_mouse takes m_editor and depends on
// that order. m_view is taken from frame.View(), so the frame must already hold its view.
CPageEditorUi::CPageEditorUi(CMainFrame& frame, CKorvixDoc& doc, PageView& page, ViewWindow& window,
                             MessageSink& messages, ChartMemoryHook& chartmemories, PropertyEditors& editors,
                             PageDialogs dialogs)
    : m_frame(frame),
      m_view(*frame.View()),
      m_doc(doc),
      m_page(page),
      m_messages(messages),
      m_dialogs(std::move(dialogs)),
      m_editor(doc, m_view.State(), page, window, messages, chartmemories),
      m_mouse(doc, m_view.State(), page, window, m_editor, editors),
      m_feedback(new Feedback(m_view.viewport())) {
  AddPlaceMenu();
  AddEditMenu();
  AddPageMenu();
  // After the view's first update, this ends any leftover mouse operation, lets the editor make
  // its own start, then refreshes the commands and the overlay.
  m_view.AddInitialUpdateStep([this] {
    m_mouse.OnKillFocus();
    m_editor.OnInitialUpdate();
    Refresh();
  });
  // Each CommandUpdate from the frame re-enables this editor's items; the direct call sets their
  // states at once.
  connect(&m_frame, &CMainFrame::CommandUpdate, this, &CPageEditorUi::UpdateCommands);
  UpdateCommands();
}

// An editor that goes mid-drag leaves no rectangles behind.
CPageEditorUi::~CPageEditorUi() {
  // m_feedback is a QPointer: if the viewport, and with it the overlay, was destroyed first, it is
  // null and is skipped.
  if (m_feedback) m_feedback->Show({});
}

void CPageEditorUi::AddPlaceMenu() {
  // ForEachKind passes one tag per kind. K is a compile-time constant, so each handler captures
  // its own kind.
  ForEachKind([&](auto tag) {
    constexpr ScreenObjectKind K = decltype(tag)::value;
    auto place = [this] {
      // Refused while the project is locked or the Run-Loop runs, even if the item was still
      // enabled.
      if (!PlacingAllowed()) return;
      m_editor.Place(K);
      Refresh();
    };
    // The Pivot Tracker gets only a handler here; start-up puts its menu item in place by
    // position.
    if constexpr (K == ScreenObjectKind::PivotTracker) {
      m_frame.SetCommandHandler(PlaceCommand(K), place);
    } else {
      m_frame.AddCommand(kPlaceObjectMenu, PlaceCommand(K), std::string(KindTraits<K>::kName), place);
      // A separator follows each kind listed in kPlaceGroupEnds, grouping the kinds between them.
      for (ScreenObjectKind end : kPlaceGroupEnds)
        if (end == K) m_frame.AddSeparator(kPlaceObjectMenu);
    }
  });
}

void CPageEditorUi::AddEditMenu() {
  // Wraps an editor member so that it does nothing while the editor is locked; otherwise it runs
  // the member and refreshes.
  const auto unlocked = [this](void (CPageEditor::*command)()) {
    return [this, command] {
      if (m_editor.Locked()) return;
      (m_editor.*command)();
      Refresh();
    };
  };
  m_frame.AddCommand(kEditMenu, ID_EDIT_CUT, kCutText, unlocked(&CPageEditor::OnEditCut), QKeySequence::Cut);
  // Copy has no lock test, unlike Cut and Paste; UpdateCommands enables it by selection alone.
  m_frame.AddCommand(
      kEditMenu, ID_EDIT_COPY, kCopyText,
      [this] {
        m_editor.OnEditCopy();
        Refresh();
      },
      QKeySequence::Copy);
  m_frame.AddCommand(kEditMenu, ID_EDIT_PASTE, kPasteText, unlocked(&CPageEditor::OnEditPaste), QKeySequence::Paste);
  m_frame.AddCommand(kEditMenu, ID_EDIT_CLEAR, kDeleteText, unlocked(&CPageEditor::OnEditDelete), QKeySequence::Delete);
  m_frame.AddSeparator(kEditMenu);
  m_frame.AddCommand(kEditMenu, ID_EDIT_BRING_TO_FRONT, kBringToFrontText, unlocked(&CPageEditor::OnEditBringToFront));
  m_frame.AddCommand(kEditMenu, ID_EDIT_SEND_TO_BACK, kSendToBackText, unlocked(&CPageEditor::OnEditSendToBack));
  m_frame.AddSeparator(kEditMenu);
  // Properties has no lock test here; m_mouse.CanEditProperties decides whether the item is
  // enabled.
  m_frame.AddCommand(kEditMenu, ID_EDIT_PROPERTIES, kPropertiesText, [this] {
    m_mouse.OnEditProperties();
    Refresh();
  });
}

void CPageEditorUi::AddPageMenu() {
  // Unlike the wrapper in AddEditMenu, this does no lock test, so paging through the project still
  // works while it is locked.
  const auto run = [this](void (CPageEditor::*command)()) {
    return [this, command] {
      (m_editor.*command)();
      Refresh();
    };
  };
  m_frame.AddCommand(kPageMenu, ID_PAGE_ADD, kPageAddText, [this] {
    if (m_editor.Locked()) return;
    m_editor.OnPageAdd();
    Refresh();
  });
  // Delete, move and the two background commands go through helpers that check the lock and ask
  // the user first.
  m_frame.AddCommand(kPageMenu, ID_PAGE_DELETE, kPageDeleteText, [this] { OnPageDeleteAsked(); });
  m_frame.AddCommand(kPageMenu, ID_PAGE_MOVE, kPageMoveText, [this] { OnPageMoveAsked(); });
  m_frame.AddSeparator(kPageMenu);
  m_frame.AddCommand(kPageMenu, ID_PAGE_FIRST, kPageFirstText, run(&CPageEditor::OnPageFirst));
  m_frame.AddCommand(kPageMenu, ID_PAGE_PREVIOUS, kPagePreviousText, run(&CPageEditor::OnPagePrevious));
  m_frame.AddCommand(kPageMenu, ID_PAGE_NEXT, kPageNextText, run(&CPageEditor::OnPageNext));
  m_frame.AddCommand(kPageMenu, ID_PAGE_LAST, kPageLastText, run(&CPageEditor::OnPageLast));
  m_frame.AddSeparator(kPageMenu);
  m_frame.AddCommand(kPageMenu, ID_PAGE_BACKGROUND_COLOR, kPageColorText, [this] { OnPageColorAsked(); });
  m_frame.AddCommand(kPageMenu, ID_PAGE_BACKGROUND_BITMAP, kPageBitmapText, [this] { OnPageBitmapAsked(); });
}

void CPageEditorUi::OnPageDeleteAsked() {
  if (m_editor.Locked()) return;
  // Only an explicit Yes deletes the page; No or closing the box keeps it.
  if (m_messages.Show(kDeletePageCaption, kDeletePageQuestion, MessageIcon::Question, MessageButtons::YesNo) !=
      MessageResult::Yes)
    return;
  m_editor.OnPageDelete();
  Refresh();
}

void CPageEditorUi::OnPageMoveAsked() {
  if (m_editor.Locked()) return;
  // Pages are numbered from 1; the current page is the default answer and the page count is the
  // upper bound.
  const std::optional<int> to = m_dialogs.choosePosition(&m_frame, m_doc.m_curpage, m_doc.m_pages.Count());
  if (!to) return;
  m_editor.MovePage(*to);
  Refresh();
}

void CPageEditorUi::OnPageColorAsked() {
  // A current page outside 1..Count, such as 0, leaves the command doing nothing, because there
  // would be no page record to read.
  if (m_editor.Locked() || m_doc.m_curpage < 1 || m_doc.m_curpage > m_doc.m_pages.Count()) return;
  const PageRecord& page = m_doc.m_pages[m_doc.m_curpage];
  const std::optional<int> color = m_dialogs.chooseColor(&m_frame, page.bgcolor);
  if (!color) return;
  // Changes only the color and keeps the page's bitmap file; the bitmap command does the reverse.
  m_editor.SetPageBackground(*color, page.bgbitmapfile);
  Refresh();
}

void CPageEditorUi::OnPageBitmapAsked() {
  if (m_editor.Locked() || m_doc.m_curpage < 1 || m_doc.m_curpage > m_doc.m_pages.Count()) return;
  const PageRecord& page = m_doc.m_pages[m_doc.m_curpage];
  const std::optional<std::string> file = m_dialogs.chooseBitmap(&m_frame, page.bgbitmapfile);
  if (!file) return;
  m_editor.SetPageBackground(page.bgcolor, *file);
  Refresh();
}

void CPageEditorUi::UpdateCommands() {
  const bool unlocked = !m_editor.Locked();
  const bool selection = m_page.m_numselected > 0;
  const auto enable = [this](CommandId id, bool enabled) {
    // A command without an action is skipped.
    if (QAction* action = m_frame.CommandAction(id)) action->setEnabled(enabled);
  };
  // Each Place-Object item follows PlacingAllowed, so all of them are greyed while locked or
  // running.
  ForEachKind([&](auto tag) { enable(PlaceCommand(tag.value), PlacingAllowed()); });
  enable(ID_EDIT_CUT, unlocked && selection);
  enable(ID_EDIT_COPY, selection);
  enable(ID_EDIT_PASTE, unlocked && !m_editor.ClipboardEmpty());
  enable(ID_EDIT_CLEAR, unlocked && selection);
  enable(ID_EDIT_BRING_TO_FRONT, unlocked && selection);
  enable(ID_EDIT_SEND_TO_BACK, unlocked && selection);
  enable(ID_EDIT_PROPERTIES, m_mouse.CanEditProperties());
  enable(ID_PAGE_ADD, unlocked);
  enable(ID_PAGE_DELETE, unlocked);
  // Moving a page needs at least two pages.
  enable(ID_PAGE_MOVE, unlocked && m_doc.m_pages.Count() > 1);
  // Navigation ignores the lock. First and Previous need a page before the current one; Next and
  // Last need one after it. For example, on page 1 of 1 all four are greyed.
  enable(ID_PAGE_FIRST, m_doc.m_curpage > 1);
  enable(ID_PAGE_PREVIOUS, m_doc.m_curpage > 1);
  enable(ID_PAGE_NEXT, m_doc.m_curpage < m_doc.m_pages.Count());
  enable(ID_PAGE_LAST, m_doc.m_curpage < m_doc.m_pages.Count());
  enable(ID_PAGE_BACKGROUND_COLOR, unlocked);
  enable(ID_PAGE_BACKGROUND_BITMAP, unlocked);
}

// Before SetRunning is called, m_running is empty and only the lock decides.
bool CPageEditorUi::PlacingAllowed() const { return !m_editor.Locked() && !(m_running && m_running()); }

// First the commands are updated. Then the overlay is resized to the viewport and raised above its
// siblings, so the dotted frames stay on top, and it is given the mouse's current rectangles.
void CPageEditorUi::Refresh() {
  UpdateCommands();
  m_feedback->setGeometry(m_view.viewport()->rect());
  m_feedback->raise();
  m_feedback->Show(m_mouse.Feedback());
}

bool CPageEditorUi::OnViewEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const Point point = PointOf(mouse);
      // The left button carries the Shift and Control flags; the right button passes only the
      // point. Any other button returns false, so the view handles it.
      if (mouse->button() == Qt::LeftButton) {
        const unsigned flags = KeyFlags(mouse->modifiers());
        if (event->type() == QEvent::MouseButtonDblClick)
          m_mouse.OnLButtonDblClk(flags, point);
        else
          m_mouse.OnLButtonDown(flags, point);
      } else if (mouse->button() == Qt::RightButton) {
        m_mouse.OnRButtonDown(point);
      } else {
        return false;
      }
      Refresh();
      return true;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const Point point = PointOf(mouse);
      // While the mouse is tracking or the view has a drag state, each move goes to the editor.
      // Only the overlay is redrawn here; the commands are refreshed on release.
      if (m_mouse.Tracking() || m_view.State().m_dragstate != 0) {
        m_mouse.OnMouseMove(point);
        m_feedback->Show(m_mouse.Feedback());
        return true;
      }
      // Otherwise the page sets the cursor over whatever lies under the point; if it sets none,
      // the arrow is shown. The move is not consumed.
      if (!m_page.OnSetCursor(point)) m_view.viewport()->setCursor(Qt::ArrowCursor);
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // Only a left-button release ends a click or drag; other releases pass on to the view.
      if (mouse->button() != Qt::LeftButton) return false;
      m_mouse.OnLButtonUp(PointOf(mouse));
      Refresh();
      return true;
    }
    case QEvent::FocusOut:
      // Losing focus ends any mouse operation in progress. Returning false lets the view handle
      // the event too.
      m_mouse.OnKillFocus();
      Refresh();
      return false;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Escape is consumed only when the mouse had something to cancel; otherwise it falls through
      // to the arrow-key handling and then out.
      if (key->key() == Qt::Key_Escape && m_mouse.OnEscape()) {
        Refresh();
        return true;
      }
      // Arrow keys move the selection only when something is selected. Each press nudges by one
      // step, for example Left gives dx -1 and dy 0; other keys are left to the view.
      if (m_page.m_numselected == 0) return false;
      int dx = 0;
      int dy = 0;
      switch (key->key()) {
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        default: return false;
      }
      m_editor.Nudge(dx, dy);
      Refresh();
      return true;
    }
    // Keeps the overlay the viewport's size; returning false lets the view resize as well.
    case QEvent::Resize: m_feedback->setGeometry(m_view.viewport()->rect()); return false;
    default: return false;
  }
}

}  // namespace korvix
