/*
 * Builds the small controls that property dialogs assemble: numbered radio groups, stepped track
 * bars, length-limited text fields and the Screen Text group of title, size and colour. Every
 * widget is created with a parent, so Qt's parent ownership deletes it with the dialog.
 */
#include "ui/properties/choice_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

#include "properties/property_choices.h"
#include "ui/kit/latin1_edits.h"
#include "ui/properties/property_dialog.h"

namespace korvix {

namespace {

constexpr int kShortFieldLimit = 13;
constexpr int kShortFieldWidth = 10;
constexpr const char* kScreenTextGroup = "Screen Text";
constexpr const char* kTitleLabel = "Title";
constexpr const char* kSizeLabel = "Size";
constexpr const char* kColorLabel = "Color";

}  // namespace

// Ids count up from 0 in the order of `texts`, so {"A", "B"} gives A id 0 and B id 1; the buttons
// are parented here but not placed in any layout.
QButtonGroup* NewRadioGroup(QWidget* parent, std::initializer_list<const char*> texts) {
  auto* group = new QButtonGroup(parent);
  int id = 0;
  for (const char* text : texts) {
    auto* radio = new QRadioButton(text, parent);
    group->addButton(radio, id);
    ++id;
  }
  return group;
}

QSlider* NewTrackBar(int maximum, QWidget* parent) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setRange(0, maximum);
  // A page step of 1 makes a click on the groove, or Page Up/Down, move a single tick, the same as
  // an arrow key.
  bar->setPageStep(1);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setTickInterval(1);
  return bar;
}

Latin1LineEdit* NewFieldEdit(int limit, QWidget* parent) {
  // A limit of 0 or less, or one above kShortFieldLimit, keeps the edit's default width; a limit
  // of 8 gets at least the width of ten '0' digits in the edit's font.
  auto* edit = new Latin1LineEdit(limit, parent);
  // A short field is still wide enough to read what it holds at a glance.
  if (limit > 0 && limit <= kShortFieldLimit)
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(kShortFieldWidth, QLatin1Char('0'))));
  return edit;
}

ScreenTextControls NewScreenTextGroup(QWidget* parent, const ColourChooser& chooser) {
  ScreenTextControls controls;
  controls.group = new QGroupBox(kScreenTextGroup, parent);
  controls.form = new QFormLayout(controls.group);
  controls.title = NewFieldEdit(kLabelFieldLimit, controls.group);
  controls.fontsize = new QComboBox(controls.group);
  FillFontSizeCombo(controls.fontsize, -1);
  controls.textcolor = new ColourSwatch(chooser, controls.group);
  // The three rows go in first, so a dialog can append its own rows below Color through
  // `controls.form`.
  controls.form->addRow(kTitleLabel, controls.title);
  controls.form->addRow(kSizeLabel, controls.fontsize);
  controls.form->addRow(kColorLabel, controls.textcolor);
  return controls;
}

}  // namespace korvix
