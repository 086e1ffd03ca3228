/*
 * Gathers the program's command numbers, the top-level menu order, the menu items added at
 * start-up and the status-bar prompt of each command, all as compile-time constants. PlaceCommand
 * derives the number of each Place-Object command from its kind, so the prompt table and any
 * handler can name those commands without an enumerator of their own. CommandPrompt looks a number
 * up in the prompt table, which is how menu and toolbar code get the text for the first status
 * pane.
 */
#pragma once

#include <string_view>

#include "document/screen_object_kind.h"

namespace korvix {

// Command identifiers shared by the menu, the toolbar and the handlers of
// every part of the program; a number, once given, keeps its meaning.
enum CommandId : int {
  // Every enumerator carries an explicit value, so the listing order is free: ID_FILE_PRINT and
  // ID_RUNLOOP_WEBLOGGING below sit out of numeric order without changing any number. All values
  // here are distinct, and a new value that repeats one would make two names one command.
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_SAVE = 57603,
  ID_FILE_SAVE_AS = 57604,
  ID_FILE_MRU_FILE1 = 57616,
  ID_FILE_MRU_FILE2 = 57617,
  ID_FILE_MRU_FILE3 = 57618,
  ID_FILE_MRU_FILE4 = 57619,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
  ID_VIEW_TOOLBAR = 59392,
  ID_VIEW_STATUS_BAR = 59393,
  ID_HELP_FILES = 32034,
  ID_RADIO_SETUP = 32037,
  ID_GET_FILE_VERSION = 32042,
  // Equal to PlaceCommand for the Pivot Tracker kind, so a handler using this name and one using
  // PlaceCommand see the same number; the numbers from 32100 upward are thus taken by Place-Object
  // commands, one per kind.
  ID_PLACE_PIVOT_TRACKER = 32112,
  ID_VIEW_FONT_SIZE_1 = 32201,
  ID_VIEW_FONT_SIZE_2 = 32202,
  ID_VIEW_FONT_SIZE_3 = 32203,
  ID_RUNLOOP_START = 32301,
  ID_RUNLOOP_HALT = 32302,
  ID_RUNLOOP_INITIALIZATION = 32303,
  ID_RUNLOOP_POLLING_SETUP = 32304,
  ID_RUNLOOP_CPU_USAGE = 32305,
  ID_RUNLOOP_VARIABLES = 32306,
  ID_RUNLOOP_SCRIPTS = 32308,
  ID_RUNLOOP_CONDITIONALS = 32309,
  ID_RUNLOOP_DATA_LOGGING = 32310,
  ID_VIEW_LOG_FILE = 32320,
  ID_FILE_PRINT = 57607,
  ID_RUNLOOP_WEBLOGGING = 32307,
  ID_EDIT_CLEAR = 57632,
  ID_EDIT_COPY = 57634,
  ID_EDIT_CUT = 57635,
  ID_EDIT_PASTE = 57637,
  ID_EDIT_BRING_TO_FRONT = 32401,
  ID_EDIT_SEND_TO_BACK = 32402,
  ID_EDIT_PROPERTIES = 32403,
  ID_PAGE_ADD = 32410,
  ID_PAGE_DELETE = 32411,
  ID_PAGE_MOVE = 32412,
  ID_PAGE_FIRST = 32413,
  ID_PAGE_PREVIOUS = 32414,
  ID_PAGE_NEXT = 32415,
  ID_PAGE_LAST = 32416,
  ID_PAGE_BACKGROUND_COLOR = 32417,
  ID_PAGE_BACKGROUND_BITMAP = 32418,
  ID_PORT_SELECTION = 32501,
};

// Place-Object's commands are 32100 plus the kind's place in the kind order
// (so the Pivot Tracker's is ID_PLACE_PIVOT_TRACKER).
constexpr int kPlaceCommandBase = 32100;
// The enum has the fixed underlying type int, so the cast gives a valid CommandId even for a sum
// that no enumerator names. Example: a kind whose integer value is 3 gives 32103. Being constexpr,
// it can fill the constant prompt table below.
constexpr CommandId PlaceCommand(ScreenObjectKind kind) {
  return static_cast<CommandId>(kPlaceCommandBase + static_cast<int>(kind));
}

// The top-level menus by position; commands that later parts of the program
// add go into these by number.
enum TopMenu : int {
  kFileMenu = 0,
  kEditMenu = 1,
  kViewMenu = 2,
  kPageMenu = 3,
  kCommunicateMenu = 4,
  kRunLoopMenu = 5,
  kPlaceObjectMenu = 6,
  kHelpMenu = 7,
  // Not a menu: it equals the number of menus above it, 8, so it can size an array indexed by
  // TopMenu or bound a loop over the menus.
  kTopMenuCount = 8,
};

// Items that start-up puts into the menus by position (counted from 0,
// separators included), once their commands exist.
struct MenuInsertion {
  int menu;
  int position;
  CommandId command;
  const char* text;
};

// Each of the three entries names a different menu, so no insertion moves the position that
// another one counts in.
inline constexpr MenuInsertion kStartupMenuInsertions[] = {
    {kCommunicateMenu, 4, ID_RADIO_SETUP, "Radio Setup"},
    {kPlaceObjectMenu, 14, ID_PLACE_PIVOT_TRACKER, "Pivot Tracker"},
    {kFileMenu, 6, ID_GET_FILE_VERSION, "Get File Version"},
};

// What each command does, in the status bar's first pane while the pointer
// is on its menu entry or toolbar button.
struct CommandPromptEntry {
  CommandId command;
  // Points at a string literal, so the text lives for the whole run and CommandPrompt can hand out
  // a view of it.
  const char* prompt;
};

// Commands may share a text, as the four recent-file entries do; a command listed twice would show
// only its first row, since CommandPrompt stops at the first match. The Place-Object rows call
// PlaceCommand, which is why it must stay constexpr.
inline constexpr CommandPromptEntry kCommandPrompts[] = {
    {ID_FILE_NEW, "Start a new, empty project"},
    {ID_FILE_OPEN, "Open a project file"},
    {ID_FILE_SAVE, "Save the project"},
    {ID_FILE_SAVE_AS, "Save the project under a new name"},
    {ID_FILE_MRU_FILE1, "Open this recently used project"},
    {ID_FILE_MRU_FILE2, "Open this recently used project"},
    {ID_FILE_MRU_FILE3, "Open this recently used project"},
    {ID_FILE_MRU_FILE4, "Open this recently used project"},
    {ID_APP_EXIT, "Quit the program, offering to save a changed project first"},
    {ID_VIEW_LOG_FILE, "View the data log file"},
    {ID_FILE_PRINT, "Print the log report"},
    {ID_EDIT_CUT, "Move the selected objects to the clipboard"},
    {ID_EDIT_COPY, "Copy the selected objects to the clipboard"},
    {ID_EDIT_PASTE, "Put the objects of the clipboard on the page"},
    {ID_EDIT_CLEAR, "Delete the selected objects"},
    {ID_EDIT_BRING_TO_FRONT, "Bring the selected object in front of the others"},
    {ID_EDIT_SEND_TO_BACK, "Send the selected object behind the others"},
    {ID_EDIT_PROPERTIES, "Change the settings of the selected object"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
    {ID_VIEW_FONT_SIZE_1, "Show every object at its normal size"},
    {ID_VIEW_FONT_SIZE_2, "Show every object twice as large"},
    {ID_VIEW_FONT_SIZE_3, "Show every object three times as large"},
    {ID_PAGE_ADD, "Add a new page after the last one"},
    {ID_PAGE_DELETE, "Delete the page shown and its objects"},
    {ID_PAGE_MOVE, "Move the page shown to another place in the page order"},
    {ID_PAGE_FIRST, "Go to the first page"},
    {ID_PAGE_PREVIOUS, "Go to the previous page"},
    {ID_PAGE_NEXT, "Go to the next page"},
    {ID_PAGE_LAST, "Go to the last page"},
    {ID_PAGE_BACKGROUND_COLOR, "Choose the background color of the page shown"},
    {ID_PAGE_BACKGROUND_BITMAP, "Choose a picture for the background of the page shown"},
    {ID_PORT_SELECTION, "Choose the serial device of each COM port and the port to use"},
    {ID_RUNLOOP_START, "Start polling the modules and running the project"},
    {ID_RUNLOOP_HALT, "Halt the Run-Loop and go back to editing"},
    {ID_RUNLOOP_INITIALIZATION, "Set the commands sent when the Run-Loop starts and halts"},
    {ID_RUNLOOP_POLLING_SETUP, "Set the timing of the polling"},
    {ID_RUNLOOP_CPU_USAGE, "Set how much of the processor the Run-Loop takes"},
    {ID_RUNLOOP_VARIABLES, "Edit the project's Variables"},
    {ID_RUNLOOP_SCRIPTS, "Edit the project's Scripts"},
    {ID_RUNLOOP_CONDITIONALS, "Edit the project's Conditionals"},
    {ID_RUNLOOP_DATA_LOGGING, "Choose the values written to the data log file"},
    {ID_RUNLOOP_WEBLOGGING, "Set up the web page of values and its upload"},
    {PlaceCommand(ScreenObjectKind::TextBox), "Place a new Text Box on the page"},
    {PlaceCommand(ScreenObjectKind::ImageBox), "Place a new Image Box on the page"},
    {PlaceCommand(ScreenObjectKind::DataWindow), "Place a new Data Window on the page"},
    {PlaceCommand(ScreenObjectKind::TextWindow), "Place a new Text Window on the page"},
    {PlaceCommand(ScreenObjectKind::InputWindow), "Place a new Input Window on the page"},
    {PlaceCommand(ScreenObjectKind::LevelGauge), "Place a new Level Gauge on the page"},
    {PlaceCommand(ScreenObjectKind::DialGauge), "Place a new Dial Gauge on the page"},
    {PlaceCommand(ScreenObjectKind::MeterGauge), "Place a new Meter Gauge on the page"},
    {PlaceCommand(ScreenObjectKind::VerticalGauge), "Place a new Vertical Gauge on the page"},
    {PlaceCommand(ScreenObjectKind::HorizontalGauge), "Place a new Horizontal Gauge on the page"},
    {PlaceCommand(ScreenObjectKind::DualHandGauge), "Place a new Dual Hand Gauge on the page"},
    {PlaceCommand(ScreenObjectKind::WindVane), "Place a new Wind Vane on the page"},
    {PlaceCommand(ScreenObjectKind::PivotTracker), "Place a new Pivot Tracker on the page"},
    {PlaceCommand(ScreenObjectKind::SignalLamp), "Place a new Signal Lamp on the page"},
    {PlaceCommand(ScreenObjectKind::EventCounter), "Place a new Event Counter on the page"},
    {PlaceCommand(ScreenObjectKind::EventTimer), "Place a new Event Timer on the page"},
    {PlaceCommand(ScreenObjectKind::PushButton), "Place a new Push Button on the page"},
    {PlaceCommand(ScreenObjectKind::ButtonArray), "Place a new Button Array on the page"},
    {PlaceCommand(ScreenObjectKind::RockerSwitch), "Place a new Rocker Switch on the page"},
    {PlaceCommand(ScreenObjectKind::SliderControl), "Place a new Slider Control on the page"},
    {PlaceCommand(ScreenObjectKind::PIController), "Place a new PI-Controller on the page"},
    {PlaceCommand(ScreenObjectKind::ChartRecorder), "Place a new Chart Recorder on the page"},
    {ID_HELP_FILES, "Open the help at its contents"},
    {ID_APP_ABOUT, "Show the program's version"},
};

// The command's prompt; empty for a command the table does not hold.
constexpr std::string_view CommandPrompt(CommandId id) {
  // A linear scan in table order that stops at the first row naming `id`; because it is constexpr,
  // a constant argument can be looked up at compile time.
  for (const CommandPromptEntry& entry : kCommandPrompts)
    if (entry.command == id) return entry.prompt;
  // Commands without a row, such as ID_RADIO_SETUP or ID_GET_FILE_VERSION, end here with an empty
  // view, so callers get no prompt text for them.
  return {};
}

}  // namespace korvix
