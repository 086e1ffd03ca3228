#pragma once

#include <string>

#include "automation/action_codes.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QSlider;

namespace korvix {

class ActionSlotWidget;
class ColourSwatch;
class Latin1LineEdit;
class Latin1TextEdit;

// How each kind of control shows a field's value and gives it back: texts
// as typed, combo indexes and radio ids -1 for no choice, check boxes as 0
// or 1.
void ShowField(Latin1LineEdit* edit, const std::string& text);
void ReadField(const Latin1LineEdit* edit, std::string& text);
void ShowField(Latin1TextEdit* edit, const std::string& text);
void ReadField(const Latin1TextEdit* edit, std::string& text);
void ShowField(QComboBox* combo, int index);
void ReadField(const QComboBox* combo, int& index);
void ShowField(QCheckBox* box, int checked);
void ReadField(const QCheckBox* box, int& checked);
void ShowField(QButtonGroup* group, int id);
void ReadField(const QButtonGroup* group, int& id);
void ShowField(QSlider* bar, int position);
void ReadField(const QSlider* bar, int& position);
void ShowField(ColourSwatch* swatch, int colour);
void ReadField(const ColourSwatch* swatch, int& colour);
void ShowField(ActionSlotWidget* slotwidget, const ActionSlot& slot);
void ReadField(const ActionSlotWidget* slotwidget, ActionSlot& slot);

}  // namespace korvix
