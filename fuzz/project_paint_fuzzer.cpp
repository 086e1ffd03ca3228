// Opens arbitrary bytes as a project, as File > Open does, and paints every
// page of what loads on the recording device context. No stored value may
// crash the drawing or keep it busy: run with -timeout, a slow input fails.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/object_position.h"
#include "document/project_file.h"
#include "render/page_view.h"
#include "render/testing/recording_device_context.h"

namespace {

// A window as large as a desktop, which asks for nothing more.
struct DesktopWindow final : korvix::ViewWindow {
  korvix::Rect ClientRect() const override { return {0, 0, 1920, 1080}; }
  void InvalidateRect(const korvix::Rect&, bool) override {}
  void SetCursor(korvix::Cursor) override {}
  void SetScrollExtent(korvix::Size) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvix::CKorvixDoc doc;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!korvix::LoadProject(bytes, doc).Ok()) {
    return 0;
  }
  korvix::HoldObjectsOnPage(doc);
  korvix::ViewState view;
  DesktopWindow window;
  korvix::ObjectStates states{doc, view};
  korvix::PageView page{doc, view, window, [](const std::string&) { return std::optional<korvix::Bitmap>(); }, states};
  for (int shown = 1; shown <= doc.m_pages.Count(); ++shown) {
    doc.m_curpage = shown;
    page.m_redrawall = 1;
    korvix::RecordingDeviceContext dc;
    page.OnEraseBkgnd(dc);
    page.OnDraw(dc);
  }
  return 0;
}
