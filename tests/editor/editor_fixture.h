/*
 * Sets up a shared fixture for the editor tests: a document, view state, page view and page
 * editor, wired to fakes that record what the editor does to its window, chart memories and
 * messages. The members are declared in dependency order, because each later one is built from
 * references to those above it. Every test ends by checking that the document's stacking numbers
 * are still valid.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/kind_traits.h"
#include "document/project_writer.h"
#include "document/record_layouts.h"
#include "editor/page_editor.h"
#include "editor/stacking.h"
#include "platform/testing/recording_message_sink.h"

namespace korvix {

// Has a fixed 1000 by 700 client area and keeps every invalidated rectangle with its erase flag,
// so tests can check what was redrawn and how.
struct FakeViewWindow final : ViewWindow {
  struct Invalidation {
    Rect rect;
    bool erase;
  };
  std::vector<Invalidation> invalidated;
  Cursor cursor = Cursor::Arrow;
  Rect client{0, 0, 1000, 700};

  Rect ClientRect() const override { return client; }
  void InvalidateRect(const Rect& rect, bool erase) override { invalidated.push_back({rect, erase}); }
  void SetCursor(Cursor shown) override { cursor = shown; }
  void SetScrollExtent(Size) override {}
};

// Logs each transfer and removal call as a pair, in call order, so tests can compare whole call
// sequences.
struct FakeChartMemories final : ChartMemoryHook {
  std::vector<std::pair<int, int>> transfers;
  std::vector<std::pair<int, int>> removals;
  void TransferChartMemory(int from, int to) override { transfers.emplace_back(from, to); }
  void RemoveChartMemory(int index, int count) override { removals.emplace_back(index, count); }
  void EmptyChartMemory(int) override {}
};

// The bytes a project file holds for a record: equal bytes, equal record.
template <class Record>
std::string StoredBytes(CKorvixDoc& doc, Record record) {
  ArchiveWriter out;
  ProjectWriter writer(out, doc);
  writer.Record(record);
  return out.TakeData();
}

class EditorTest : public ::testing::Test {
protected:
  CKorvixDoc doc;
  ViewState view;
  RecordingMessageSink messages;
  FakeViewWindow window;
  FakeChartMemories chartmemories;
  ObjectStates objectstates{doc, view};
  // The bitmap loader always returns an empty optional, so no page background image is ever loaded
  // during these tests.
  PageView page{doc, view, window, [](const std::string&) { return std::optional<Bitmap>(); }, objectstates};
  CPageEditor editor{doc, view, page, window, messages, chartmemories};

  void TearDown() override { EXPECT_TRUE(StackingIsValid(doc)); }

  // Assumes Place appends to the end of the kind's list, so the new object has index count minus
  // one.
  ScreenObject PlaceOne(ScreenObjectKind kind) {
    editor.Place(kind);
    int count = 0;
    VisitKind(kind, [&](auto tag) { count = ListOf<decltype(tag)::value>(doc).Count(); });
    return {kind, count - 1};
  }

  // Returns the page that is current after the add, which the page tests expect to be the new last
  // page.
  int AddPage() {
    editor.OnPageAdd();
    return doc.m_curpage;
  }
};

}  // namespace korvix
