/*
 * Tests how unique identifier labels are proposed and checked, and how buttons are added to a
 * button array. A label is the prefix plus the lowest number from 1 whose label is free, where
 * labels are compared without case or blanks across only some of the document's lists. Adding a
 * button gives it the next letter as its title and the fields of a fresh record, up to a fixed
 * cap.
 */
#include <gtest/gtest.h>

#include "editor/button_arrays.h"
#include "editor/id_labels.h"

namespace korvix {
namespace {

// Builds a default record of the list's element type with only its label set, so nothing but the
// label can affect the proposal.
template <class List>
void AddLabelled(List& list, const std::string& label) {
  typename List::value_type record;
  record.idlabel = label;
  list.Add(record);
}

TEST(MakeUniqueIdLabel, SkipsEveryTakenNumberFromOne) {
  CKorvixDoc doc;
  EXPECT_EQ(MakeUniqueIdLabel(doc, "Dial"), "Dial1");
  AddLabelled(doc.m_dialgauges, "Dial1");
  AddLabelled(doc.m_dialgauges, "Dial2");
  // With Dial1 and Dial2 taken, counting up from 1 reaches 3 first.
  EXPECT_EQ(MakeUniqueIdLabel(doc, "Dial"), "Dial3");
}

TEST(MakeUniqueIdLabel, TakesTheFirstFreeNumberBelowATakenOne) {
  CKorvixDoc doc;
  AddLabelled(doc.m_dialgauges, "Dial2");
  // The search counts up from 1 rather than past the highest number in use, so the gap below Dial2
  // is filled.
  EXPECT_EQ(MakeUniqueIdLabel(doc, "Dial"), "Dial1");
}

// The proposal is compared as the checks and the run time compare labels:
// a label that differs only in case or blanks takes its number, whoever
// carries it.
TEST(MakeUniqueIdLabel, ComparesLabelsWithoutBlanksAndCase) {
  struct Case {
    const char* holder;
    void (*add)(CKorvixDoc&, const std::string&);
  };
  const Case holders[] = {
      {"Dial Gauge", [](CKorvixDoc& d, const std::string& l) { AddLabelled(d.m_dialgauges, l); }},
      {"Event Timer", [](CKorvixDoc& d, const std::string& l) { AddLabelled(d.m_eventtimers, l); }},
      {"Variable", [](CKorvixDoc& d, const std::string& l) { AddLabelled(d.m_variables, l); }},
      {"Script", [](CKorvixDoc& d, const std::string& l) { AddLabelled(d.m_scripts, l); }},
  };
  for (const Case& c : holders) {
    CKorvixDoc doc;
    // These three labels normalize to dial1, dial2 and dial4, which leaves 3 as the first free
    // number.
    c.add(doc, "dial1");
    c.add(doc, "DIAL 2");
    c.add(doc, " d i a l 4 ");
    EXPECT_EQ(MakeUniqueIdLabel(doc, "Dial"), "Dial3") << c.holder;
    c.add(doc, "dial3");
    // Once dial3 is added, 1 to 4 are all taken, so the next free number is 5.
    EXPECT_EQ(MakeUniqueIdLabel(doc, "Dial"), "Dial5") << c.holder;
    // "Dial 4" loses its blank and case and then matches the spaced-out label added above.
    EXPECT_TRUE(IdLabelTaken(doc, "Dial 4")) << c.holder;
    EXPECT_FALSE(IdLabelTaken(doc, "Dial5")) << c.holder;
  }
}

// Labels of objects of another kind, Variables and Scripts block a number;
// Conditionals and Data Parsers keep their own labels apart.
TEST(MakeUniqueIdLabel, SearchesObjectsVariablesAndScriptsOnly) {
  struct Case {
    const char* holder;
    void (*add)(CKorvixDoc&);
    const char* expected;
  };
  const Case cases[] = {
      {"Variable", [](CKorvixDoc& d) { AddLabelled(d.m_variables, "Level1"); }, "Level2"},
      {"Script", [](CKorvixDoc& d) { AddLabelled(d.m_scripts, "Level1"); }, "Level2"},
      {"Chart Recorder", [](CKorvixDoc& d) { AddLabelled(d.m_chartrecorders, "Level1"); }, "Level2"},
      {"PI-Controller", [](CKorvixDoc& d) { AddLabelled(d.m_picontrollers, "Level1"); }, "Level2"},
      {"Data Window", [](CKorvixDoc& d) { AddLabelled(d.m_datawindows, "Level1"); }, "Level2"},
      {"Conditional", [](CKorvixDoc& d) { AddLabelled(d.m_conditionals, "Level1"); }, "Level1"},
      {"Data Parser", [](CKorvixDoc& d) { AddLabelled(d.m_dataparsers, "Level1"); }, "Level1"},
  };
  for (const Case& c : cases) {
    CKorvixDoc doc;
    c.add(doc);
    // Each case starts from an empty document, so only the one list under test can block Level1.
    EXPECT_EQ(MakeUniqueIdLabel(doc, "Level"), c.expected) << c.holder;
  }
}

// New Variables and Conditionals also step over the Conditionals' labels,
// whatever their case and blanks.
TEST(MakeUniqueIdLabel, SkipsConditionalLabelsWhenAsked) {
  CKorvixDoc doc;
  AddLabelled(doc.m_conditionals, "variable 1");
  AddLabelled(doc.m_variables, "Variable2");
  // By default the conditional's "variable 1" is ignored, so 1 is free even though Variable2
  // exists.
  EXPECT_EQ(MakeUniqueIdLabel(doc, "Variable"), "Variable1");
  // With Skipped, 1 is blocked by the conditional and 2 by the variable, so the result is 3.
  EXPECT_EQ(MakeUniqueIdLabel(doc, "Variable", ConditionalLabels::Skipped), "Variable3");
}

TEST(AddButtonToArray, AppendsTheNextLetterWithPlainFields) {
  CKorvixDoc doc;
  doc.m_buttonarrays.Add();
  ASSERT_TRUE(AddButtonToArray(doc, 0));
  const ButtonArrayButtonList& buttons = doc.m_buttonarrays[0].buttons;
  // A new array already holds four buttons, so the added one is the fifth, at index 4, and is
  // titled E.
  ASSERT_EQ(buttons.Count(), 5);
  EXPECT_EQ(buttons[4].title, "E");
  EXPECT_EQ(buttons[4].textcolor, 0);
  EXPECT_EQ(buttons[4].action, 0);
  EXPECT_EQ(buttons[4].param, "");
  EXPECT_EQ(buttons[4].isdown, 0);
}

// A slot that once held a removed button's texts must not pass them on.
TEST(AddButtonToArray, GivesTheNewButtonTheTextsAndPrintSettingsOfAFreshAction) {
  CKorvixDoc doc;
  ButtonArrayRecord& array = doc.m_buttonarrays[doc.m_buttonarrays.Add()];
  array.buttons[3].second = "Tank1";
  array.buttons[3].fontsize = 240;
  array.buttons[3].barcode = "123";
  array.buttons[3].barsize = 30;
  // The removed slot keeps non-default texts and print settings, so the assertions below show that
  // the re-added button does not inherit them.
  array.buttons.Remove(3);
  ASSERT_TRUE(AddButtonToArray(doc, 0));
  const ButtonArrayButton& added = array.buttons[3];
  EXPECT_EQ(added.title, "D");
  EXPECT_EQ(added.second, "");
  // These are the values a fresh action record starts with, not the ones set on the removed slot.
  EXPECT_EQ(added.fontsize, 120);
  EXPECT_EQ(added.barcode, "");
  EXPECT_EQ(added.barsize, 10);
}

TEST(AddButtonToArray, StopsAtTheHundredthButton) {
  CKorvixDoc doc;
  doc.m_buttonarrays.Add();
  while (doc.m_buttonarrays[0].buttons.Count() < kMaxButtonArrayButtons) ASSERT_TRUE(AddButtonToArray(doc, 0));
  // Titles follow 'A' plus the button's index, so the last allowed button carries the character
  // 'A' + 99.
  EXPECT_EQ(doc.m_buttonarrays[0].buttons[99].title, std::string(1, static_cast<char>('A' + 99)));
  // At the cap the call returns false and leaves the count unchanged.
  EXPECT_FALSE(AddButtonToArray(doc, 0));
  EXPECT_EQ(doc.m_buttonarrays[0].buttons.Count(), kMaxButtonArrayButtons);
}

}  // namespace
}  // namespace korvix
