/*
 * Checks that `ObjectRunStates`, which keeps run-time state in one list per screen-object kind
 * plus separate lists for variables, input windows, pivot trackers and chart recorders, shifts and
 * resets these lists consistently. `Edit` and `Of<>()[i]` write an entry, while `At` and
 * `DrawnValue` only read one. `Remove` shifts the later entries of one kind down by one, and
 * `Clear` resets everything. Reading an index that was never written returns a fresh state and
 * never grows a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runstate/object_run_states.h"

namespace korvix {
namespace {

// Converts a loop index from 0 to `kObjectKindCount` - 1 into the kind with that number.
ScreenObjectKind KindAt(int k) { return static_cast<ScreenObjectKind>(k); }

// For every kind, three entries are marked with screenrect {kind, index}. Removing index 0 moves
// entries 1 and 2 down to 0 and 1, and the `selected` mark moves with its entry. Slot 2 then reads
// fresh, and the next kind (wrapping with the modulo) is left as it was.
TEST(ObjectRunStates, ARemovalMovesTheLaterStatesOfItsKindOnly) {
  for (int k = 0; k < kObjectKindCount; ++k) {
    SCOPED_TRACE(k);
    ObjectRunStates states;
    for (int other = 0; other < kObjectKindCount; ++other) {
      for (int i = 0; i < 3; ++i) states.Edit(KindAt(other), i).screenrect = {other, i, 0, 0};
    }
    states.Edit(KindAt(k), 2).selected = 1;
    states.Remove(KindAt(k), 0);
    EXPECT_EQ(states.At(KindAt(k), 0).screenrect, (Rect{k, 1, 0, 0}));
    EXPECT_EQ(states.At(KindAt(k), 1).selected, 1);
    // The place the last one left starts afresh.
    EXPECT_EQ(states.At(KindAt(k), 2).screenrect, Rect{});
    EXPECT_EQ(states.At(KindAt(k), 2).selected, 0);
    const int other = (k + 1) % kObjectKindCount;
    EXPECT_EQ(states.At(KindAt(other), 0).screenrect, (Rect{other, 0, 0, 0}));
  }
}

// Only kinds whose `KindTraits` set `kNeedle` return a drawn value; it starts as "0". For a wind
// vane the value is its `uneditedtext`.
TEST(ObjectRunStates, OnlyTheNeedleKindsKeepADrawnValue) {
  ObjectRunStates states;
  ForEachKind([&](auto tag) {
    const std::string* drawn = states.DrawnValue(tag.value, 0);
    ASSERT_EQ(drawn != nullptr, KindTraits<decltype(tag)::value>::kNeedle) << KindIndex(tag.value);
    if (drawn != nullptr) {
      EXPECT_EQ(*drawn, "0") << KindIndex(tag.value);
    }
  });
  states.Of<ScreenObjectKind::WindVane>()[1].uneditedtext = "270";
  EXPECT_EQ(*states.DrawnValue(ScreenObjectKind::WindVane, 1), "270");
}

// `Clear` resets object states, kind-specific fields such as `ddelink` and `uneditedtext`, and the
// variable list alike.
TEST(ObjectRunStates, ClearStartsEveryObjectAndVariableAfresh) {
  ObjectRunStates states;
  states.Edit(ScreenObjectKind::TextBox, 4).selected = 1;
  states.Of<ScreenObjectKind::DataWindow>()[0].ddelink = 1;
  states.Of<ScreenObjectKind::DialGauge>()[0].uneditedtext = "75";
  states.Variables()[2].ddelast = "7";
  states.Clear();
  EXPECT_EQ(states.At(ScreenObjectKind::TextBox, 4).selected, 0);
  EXPECT_EQ(states.Of<ScreenObjectKind::DataWindow>()[0].ddelink, 0);
  EXPECT_EQ(states.Of<ScreenObjectKind::DialGauge>()[0].uneditedtext, "0");
  EXPECT_EQ(states.Variables()[2].ddelast, "");
}

// Every state an object has, in whichever list it is kept, goes with it,
// and the object after it keeps all of its own.
TEST(ObjectRunStates, RemoveForgetsEveryStateOfTheObject) {
  ObjectRunStates states;
  for (int i = 0; i < 2; ++i) {
    const std::string mark = std::to_string(i + 1);
    states.Edit(ScreenObjectKind::InputWindow, i).selected = i + 1;
    states.Of<ScreenObjectKind::InputWindow>()[i].ddelast = mark;
    states.InputWindows()[i].edittext = mark;
    states.Edit(ScreenObjectKind::PivotTracker, i).selected = i + 1;
    states.PivotTrackers()[i].valuetext = mark;
    states.ChartRecorders()[i].running = i + 1;
    states.ChartRecorders()[i].prevcursor1 = mark;
  }
  // Index 0 is removed from each of the three kinds. The entry marked "2" then sits at 0 in every
  // list holding it, including the separate input-window, pivot-tracker and chart-recorder lists,
  // and each of those lists has a count of 1.
  for (const ScreenObjectKind kind :
       {ScreenObjectKind::InputWindow, ScreenObjectKind::PivotTracker, ScreenObjectKind::ChartRecorder})
    states.Remove(kind, 0);

  EXPECT_EQ(states.At(ScreenObjectKind::InputWindow, 0).selected, 2);
  EXPECT_EQ(states.Of<ScreenObjectKind::InputWindow>().At(0).ddelast, "2");
  EXPECT_EQ(states.InputWindows().At(0).edittext, "2");
  EXPECT_EQ(states.InputWindows().Count(), 1);
  EXPECT_EQ(states.At(ScreenObjectKind::PivotTracker, 0).selected, 2);
  EXPECT_EQ(states.PivotTrackers().At(0).valuetext, "2");
  EXPECT_EQ(states.PivotTrackers().Count(), 1);
  EXPECT_EQ(states.ChartRecorders().At(0).running, 2);
  EXPECT_EQ(states.ChartRecorders().At(0).prevcursor1, "2");
  EXPECT_EQ(states.ChartRecorders().Count(), 1);
}

// After `Clear` these two lists report a count of 0, and reads return default states with the
// keypad hidden and the lamp off.
TEST(ObjectRunStates, ClearForgetsTheInputWindowsAndPivotTrackersToo) {
  ObjectRunStates states;
  states.InputWindows()[0].keypadopen = 1;
  states.PivotTrackers()[3].lamps[PivotTrackerState::kRun] = PivotTrackerState::kLampOn;
  states.Clear();
  EXPECT_EQ(states.InputWindows().Count(), 0);
  EXPECT_EQ(states.PivotTrackers().Count(), 0);
  EXPECT_FALSE(states.InputWindows().At(0).KeypadShowing());
  EXPECT_FALSE(states.PivotTrackers().At(3).IsOn(PivotTrackerState::kRun));
}

// Asking for a state nobody wrote finds a fresh one and makes none, in
// every list.
TEST(ObjectRunStates, ReadingAStateNeverWrittenMakesNone) {
  ObjectRunStates states;
  states.Edit(ScreenObjectKind::TextBox, 1).selected = 1;
  // Collects the size of each kind's list and of the three side lists. Comparing before and after
  // shows that none of the reads below created an entry.
  const auto counts = [&] {
    std::vector<int> made;
    ForEachKind([&](auto tag) { made.push_back(states.Of<decltype(tag)::value>().Count()); });
    made.push_back(states.Variables().Count());
    made.push_back(states.InputWindows().Count());
    made.push_back(states.PivotTrackers().Count());
    return made;
  };
  const std::vector<int> before = counts();
  for (int k = 0; k < kObjectKindCount; ++k) {
    // The indexes -1, 0, 2 and 50 cover a negative index, unwritten slots on either side of the
    // written index 1, and one far past the end. All of them read as fresh.
    for (const int index : {-1, 0, 2, 50}) {
      EXPECT_EQ(states.At(KindAt(k), index).selected, 0);
      EXPECT_EQ(states.At(KindAt(k), index).screenrect, Rect{});
      if (const std::string* drawn = states.DrawnValue(KindAt(k), index)) {
        EXPECT_EQ(*drawn, "0");
      }
    }
  }
  EXPECT_EQ(states.At(ScreenObjectKind::TextBox, 1).selected, 1);
  EXPECT_EQ(states.ChartRecorders().At(4).running, 0);
  EXPECT_EQ(states.Variables().At(7).ddelink, 0);
  EXPECT_FALSE(states.InputWindows().At(9).KeypadShowing());
  EXPECT_EQ(states.PivotTrackers().At(9).drawnvalue, "0");
  EXPECT_EQ(counts(), before);
}

}  // namespace
}  // namespace korvix
