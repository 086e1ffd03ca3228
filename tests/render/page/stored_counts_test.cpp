#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "../../app/scratch_folder.h"
#include "document/object_position.h"
#include "document/project_file.h"
#include "page_fixture.h"
#include "render/testing/recording_device_context.h"

namespace korvix {
namespace {

using Op = RecordingDeviceContext::Op;

// A page of every kind whose drawing repeats something a stored count says
// how often, each at the largest count a project file can hold, none of
// which a dialog offers.
class StoredCountsTest : public PageFixture, public ::testing::Test {
protected:
  StoredCountsTest() {
    int layer = 0;
    const auto place = [&](auto& list, int x, int y) -> auto& { return list[Add(list, 1, layer++, x, y)]; };
    const auto largest = [](auto& scale) -> auto& {
      if constexpr (requires { scale.tickmarks; }) scale.tickmarks = INT_MAX;
      if constexpr (requires { scale.submarks; }) scale.submarks = INT_MAX;
      return scale;
    };
    largest(place(m_doc.m_levelgauges, 10, 10));
    largest(place(m_doc.m_vertgauges, 100, 10));
    largest(place(m_doc.m_horzgauges, 10, 400));
    largest(place(m_doc.m_dialgauges, 200, 10));
    largest(place(m_doc.m_metergauges, 500, 10));
    largest(place(m_doc.m_dualhandgauges, 200, 300));
    largest(place(m_doc.m_windvanes, 500, 300));
    largest(place(m_doc.m_pivottrackers, 800, 10));
    largest(place(m_doc.m_slidercontrols, 800, 400));
    ChartRecorderRecord& chart = place(m_doc.m_chartrecorders, 10, 600);
    chart.hdivisions = INT_MAX;
    chart.vdivisions = INT_MAX;
    ChartRecorderField& field = chart.fields[chart.fields.Add()];
    field.order = INT_MAX;
    field.unitdivuppressed = INT_MAX;
  }
};

TEST_F(StoredCountsTest, APageOfTheLargestStoredCountsOpensFromItsFileAndPaintsInBoundedWork) {
  ScratchFolder folder;
  const std::string path = folder / "counts.kvx";
  ASSERT_TRUE(SaveProjectFile(m_doc, path).ok);
  ASSERT_TRUE(OpenProjectFile(path, m_doc).Ok());
  ASSERT_EQ(m_doc.m_levelgauges[0].tickmarks, INT_MAX);
  HoldObjectsOnPage(m_doc);
  m_page.ForgetObjects();
  m_page.m_redrawall = 1;

  RecordingDeviceContext dc;
  m_page.OnDraw(dc);

  // Nine scales of a few hundred pixels each show at least the 441 marks
  // a dialog could set (21 ticks with 21 sub marks between), and no more
  // than a few thousand all told, where their counts ask for billions.
  const std::size_t lines = dc.Count(Op::Line);
  EXPECT_GT(lines, 9u * 440u);
  EXPECT_LT(lines, 20000u);
}

}  // namespace
}  // namespace korvix
