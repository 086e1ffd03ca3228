#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "document/korvix_doc.h"
#include "platform/profile.h"
#include "platform/testing/recording_message_sink.h"
#include "render/object_geometry.h"
#include "ui/runloop/run_loop_ui.h"
#include "ui/shell/korvix_view.h"
#include "ui/shell/main_frame.h"
#include "window_pixels.h"

namespace korvix::testing {
namespace {

// Paints a magenta pixel at a point of the viewport in place of the next
// paint there, as a window system could have left it.
class Blot final : public QObject {
public:
  explicit Blot(QWidget& viewport, QPoint at) : m_viewport(viewport), m_at(at) {
    viewport.installEventFilter(this);
    viewport.update(QRect(at, QSize(1, 1)));
  }
  ~Blot() override { m_viewport.removeEventFilter(this); }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    QPainter painter(&m_viewport);
    painter.fillRect(QRect(m_at, QSize(1, 1)), Qt::magenta);
    return true;
  }

private:
  QWidget& m_viewport;
  QPoint m_at;
};

// Every needle gauge kind on a page with objects behind and in front of
// some of them, in the program's window.
class RunLoopWindowPaint : public ::testing::Test {
protected:
  RunLoopWindowPaint() {
    int stack = 0;
    const auto place = [&](auto& list, int x, int y) {
      const int i = list.Add();
      list[i].x = x;
      list[i].y = y;
      list[i].stacknum = stack++;
      return i;
    };
    // Behind the Dial Gauge's corner and in front of the Meter Gauge.
    place(doc.m_textboxes, 0, 0);
    doc.m_textboxes[0].text = "Boiler house";
    place(doc.m_dialgauges, 40, 20);
    place(doc.m_metergauges, 300, 20);
    place(doc.m_vertgauges, 600, 20);
    place(doc.m_horzgauges, 20, 330);
    place(doc.m_dualhandgauges, 330, 330);
    place(doc.m_windvanes, 640, 330);
    place(doc.m_datawindows, 310, 30);
    doc.m_pages[1].objectcount = stack;
  }

  void Show() {
    ui = std::make_unique<CRunLoopUi>(frame, doc, profile, sink);
    frame.resize(1000, 760);
    frame.show();
    frame.View()->OnInitialUpdate();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  QWidget& Viewport() { return *frame.View()->viewport(); }

  QImage Shown() { return ShownPixels(frame, Viewport()); }

  // As the Run-Loop delivers a value and the event loop comes to paint.
  void Deliver(ScreenObjectKind kind, int index, const std::string& value) {
    VisitKind(kind, [&](auto tag) {
      if constexpr (requires { ListOf<tag.value>(doc)[0].valuetext; }) ListOf<tag.value>(doc)[index].valuetext = value;
    });
    ui->Runtime().InvalidateObject(kind, index);
  }

  Rect RectOf(ScreenObjectKind kind, int index) {
    return ObjectGeometry(doc, frame.View()->State(), ui->Page().m_runstates).ObjectRect(kind, index);
  }

  MemoryProfile profile;
  RecordingMessageSink sink;
  CKorvixDoc doc;
  CMainFrame frame{profile};
  std::unique_ptr<CRunLoopUi> ui;
};

// The window draws a changed needle over what it shows, and what it then
// shows is what a full repaint of the same values shows: for every kind,
// one value at a time and all at once, through values off the scale and
// ones that are no number, and with other objects behind and in front.
TEST_F(RunLoopWindowPaint, NewValuesDrawnOverTheWindowShowWhatAFullRepaintShows) {
  Show();
  const ScreenObjectKind kinds[] = {ScreenObjectKind::DialGauge,     ScreenObjectKind::MeterGauge,
                                    ScreenObjectKind::VerticalGauge, ScreenObjectKind::HorizontalGauge,
                                    ScreenObjectKind::DualHandGauge, ScreenObjectKind::WindVane};
  const std::vector<std::string> values{"12", "87.5", "250", "-40", "Error", "33", "", "61"};
  for (std::size_t v = 0; v < values.size(); ++v) {
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
      Deliver(kinds[k], 0, values[(v + k) % values.size()]);
      if (v % 2 == 0) QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
  }
  const QImage shown = Shown();
  Viewport().repaint();
  EXPECT_EQ(shown, Shown());

  // A pixel of the Dial Gauge's frame that its new value does not move
  // shows that the paint drew over the window rather than afresh.
  const Rect dial = RectOf(ScreenObjectKind::DialGauge, 0);
  const QPoint ring{(dial.left + dial.right) / 2, dial.top + 1};
  {
    Blot blot(Viewport(), ring);
    QCoreApplication::processEvents();
  }
  Deliver(ScreenObjectKind::DialGauge, 0, "70");
  QCoreApplication::processEvents();
  EXPECT_EQ(Shown().pixelColor(ring), QColor(Qt::magenta));
  EXPECT_TRUE(sink.shown.empty());
}

}  // namespace
}  // namespace korvix::testing
