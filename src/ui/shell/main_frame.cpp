/*
 * Builds the program's main window around the view: a fixed row of top menus, a File tail of
 * recent files and Exit, a View menu for toolbar, status bar and font size, a toolbar, and a
 * status bar of panes. Commands are keyed by CommandId: MakeAction records each action and its
 * handler, so that later calls can look actions up, give them toolbar icons, or insert startup
 * items at given positions. Items added to a menu go before its closing block when it has one, and
 * a top menu is hidden while it holds only separators. Closing asks an installed guard first, and
 * status tips show in the first pane.
 */
#include "ui/shell/main_frame.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>

#include "ui/kit/latin1.h"
#include "ui/kit/screen_fit.h"
#include "ui/shell/help.h"
#include "ui/shell/korvix_view.h"

namespace korvix {

namespace {

constexpr char kCaption[] = "Korvix";
// Indexed by menu number, one title for each top menu in menu-bar order.
constexpr const char* kTopMenuTitles[kTopMenuCount] = {
    "&File", "&Edit", "&View", "&Page", "&Communicate", "&Run-Loop", "&Place-Object", "&Help",
};
constexpr char kExitText[] = "E&xit";
constexpr char kToolBarText[] = "&Toolbar";
constexpr char kStatusBarText[] = "&Status Bar";
constexpr const char* kFontSizeTexts[3] = {"Font Size X 1", "Font Size X 2", "Font Size X 3"};
constexpr CommandId kFontSizeCommands[3] = {ID_VIEW_FONT_SIZE_1, ID_VIEW_FONT_SIZE_2, ID_VIEW_FONT_SIZE_3};
constexpr CommandId kRecentCommands[4] = {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4};
constexpr int kStatusPaneWidth = 60;
constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 720;

// The style's icons come in every size up to 128 pixels, each held as a
// pixmap for as long as the icon lives: several times what a toolbar shows.
// Only the toolbar's own size is kept, for plain and double-density screens.
QIcon ToolBarIcon(const QStyle& style, const QToolBar& toolbar, QStyle::StandardPixmap which) {
  const QIcon full = style.standardIcon(which, nullptr, &toolbar);
  QIcon icon;
  // Each icon keeps two pixmaps of the toolbar's icon size, for example 24 by 24 at ratio 1 and
  // the same size at ratio 2.
  for (const qreal ratio : {1.0, 2.0}) icon.addPixmap(full.pixmap(toolbar.iconSize(), ratio));
  return icon;
}

}  // namespace

CMainFrame::CMainFrame(Profile& profile, QWidget* parent)
    : QMainWindow(parent), m_view(new CKorvixView(profile, this)), m_toolbar(new QToolBar(this)) {
  setWindowTitle(QString::fromLatin1(kCaption));
  setContextMenuPolicy(Qt::PreventContextMenu);
  setCentralWidget(m_view);
  m_toolbar->setObjectName(QStringLiteral("toolbar"));
  m_toolbar->setFloatable(false);
  m_toolbar->setMovable(false);
  addToolBar(m_toolbar);
  BuildMenus();
  BuildStatusBar();
  // An empty page name opens the help start page when F1 is pressed anywhere in the frame.
  AddHelpKey(this, "");
  resize(kDefaultWidth, kDefaultHeight);
}

// The window leaves the screen while the frame is whole: the view's lost
// focus that this brings reaches parts that use the frame, as they do at any
// other time.
CMainFrame::~CMainFrame() { hide(); }

void CMainFrame::BuildMenus() {
  for (int i = 0; i < kTopMenuCount; ++i) {
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(kTopMenuTitles[i]));
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
    m_menus[static_cast<size_t>(i)] = menu;
  }
  BuildFileTail();
  BuildViewMenu();
  // Menus that still hold nothing but separators are hidden until a command is added to them.
  for (int i = 0; i < kTopMenuCount; ++i) RefreshMenuVisibility(i);
}

void CMainFrame::BuildFileTail() {
  QMenu* file = TopMenu(kFileMenu);
  // This separator is the File menu's closing block: items added or inserted later go above it, so
  // the recent files and Exit stay last.
  m_closingblock[kFileMenu] = file->addSeparator();
  for (size_t i = 0; i < m_recentactions.size(); ++i) {
    QAction* action = MakeAction(kRecentCommands[i], "", [this, i] {
      // The index is checked when the action fires, since SetRecentFiles may have shortened the
      // list since, and no handler may be set.
      if (i < m_recentfiles.size() && m_recenthandler) m_recenthandler(m_recentfiles[i]);
    });
    // Hidden until SetRecentFiles gives this slot a path.
    action->setVisible(false);
    file->addAction(action);
    m_recentactions[i] = action;
  }
  file->addSeparator();
  QAction* exit = MakeAction(ID_APP_EXIT, kExitText, [this] { close(); });
  exit->setShortcut(QKeySequence::Quit);
  file->addAction(exit);
}

void CMainFrame::BuildViewMenu() {
  // No handler is stored for this command; the connection below does the toggling.
  QAction* toolbar = AddCommand(kViewMenu, ID_VIEW_TOOLBAR, kToolBarText, nullptr);
  toolbar->setCheckable(true);
  toolbar->setChecked(true);
  connect(toolbar, &QAction::triggered, this, [this](bool shown) {
    m_toolbar->setVisible(shown);
    emit ToolBarToggled(shown);
  });
  QAction* status = AddCommand(kViewMenu, ID_VIEW_STATUS_BAR, kStatusBarText, nullptr);
  status->setCheckable(true);
  status->setChecked(true);
  connect(status, &QAction::triggered, this, [this](bool shown) {
    statusBar()->setVisible(shown);
    emit StatusBarToggled(shown);
  });
  AddSeparator(kViewMenu);
  // The group makes the three font sizes exclusive.
  auto* sizes = new QActionGroup(this);
  for (int i = 0; i < 3; ++i) {
    QAction* size =
        AddCommand(kViewMenu, kFontSizeCommands[i], kFontSizeTexts[i], [this, i] { m_view->SetFontFactor(i + 1); });
    size->setCheckable(true);
    // The check follows the factor read from the profile: factor 2 checks the second entry.
    size->setChecked(m_view->State().m_fontfactor == i + 1);
    sizes->addAction(size);
  }
  // Keeps the checks right when the factor is changed by a call other than these menu entries.
  connect(m_view, &CKorvixView::FontFactorChanged, this, [this](int factor) {
    for (int i = 0; i < 3; ++i) CommandAction(kFontSizeCommands[i])->setChecked(factor == i + 1);
  });
}

void CMainFrame::BuildStatusBar() {
  for (int i = 0; i < kStatusPaneCount; ++i) {
    auto* pane = new QLabel(this);
    pane->setObjectName(QStringLiteral("pane%1").arg(i));
    if (i == 0) {
      // Pane 0 stretches and takes the status tips; the other panes sit at the right with a fixed
      // minimum width.
      statusBar()->addWidget(pane, 1);
    } else {
      pane->setMinimumWidth(kStatusPaneWidth);
      pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      statusBar()->addPermanentWidget(pane);
    }
    m_panes[static_cast<size_t>(i)] = pane;
  }
}

QAction* CMainFrame::MakeAction(CommandId id, const std::string& text, std::function<void()> handler) {
  auto* action = new QAction(ToQString(text), this);
  action->setData(static_cast<int>(id));
  action->setStatusTip(ToQString(std::string(CommandPrompt(id))));
  if (handler) {
    // The handler is also stored so that InsertCommand can reuse it for the same command.
    m_handlers[id] = handler;
    connect(action, &QAction::triggered, this, [handler] { handler(); });
  }
  // A repeated id replaces the earlier entry, so lookups return the newest action.
  m_actions[id] = action;
  return action;
}

QAction* CMainFrame::AddCommand(int menu, CommandId id, const std::string& text, std::function<void()> handler,
                                const QKeySequence& shortcut) {
  QAction* action = MakeAction(id, text, std::move(handler));
  action->setShortcut(shortcut);
  QMenu* target = TopMenu(menu);
  QAction* before = m_closingblock[static_cast<size_t>(menu)];
  if (before)
    target->insertAction(before, action);
  else
    target->addAction(action);
  RefreshMenuVisibility(menu);
  return action;
}

void CMainFrame::AddSeparator(int menu) {
  QMenu* target = TopMenu(menu);
  QAction* before = m_closingblock[static_cast<size_t>(menu)];
  if (before)
    target->insertSeparator(before);
  else
    target->addSeparator();
}

void CMainFrame::AddToolBarButton(CommandId id, QStyle::StandardPixmap icon) {
  QAction* action = CommandAction(id);
  if (!action) return;
  action->setIcon(ToolBarIcon(*style(), *m_toolbar, icon));
  m_toolbar->addAction(action);
}

QAction* CMainFrame::AddToolBarCommand(CommandId id, const std::string& tooltip, std::function<void()> handler,
                                       QStyle::StandardPixmap icon) {
  return AddToolBarCommand(id, tooltip, std::move(handler), ToolBarIcon(*style(), *m_toolbar, icon));
}

QAction* CMainFrame::AddToolBarCommand(CommandId id, const std::string& tooltip, std::function<void()> handler,
                                       const QIcon& icon) {
  // The command's prompt serves as the action text; the tooltip is given separately.
  QAction* action = MakeAction(id, std::string(CommandPrompt(id)), std::move(handler));
  action->setToolTip(ToQString(tooltip));
  action->setIcon(icon);
  m_toolbar->addAction(action);
  return action;
}

// Only stores the handler; no action is made until InsertCommand is called for this command.
void CMainFrame::SetCommandHandler(CommandId id, std::function<void()> handler) { m_handlers[id] = std::move(handler); }

QAction* CMainFrame::InsertCommand(const MenuInsertion& insertion) {
  const auto handler = m_handlers.find(insertion.command);
  // Refuses a command with no handler or one that already has an action, so each command is
  // inserted at most once.
  if (handler == m_handlers.end() || !handler->second || m_actions.count(insertion.command)) return nullptr;
  QMenu* target = TopMenu(insertion.menu);
  const QList<QAction*> items = target->actions();
  QAction* closing = m_closingblock[static_cast<size_t>(insertion.menu)];
  // Positions are counted only above the closing block: with three items before it, position 1
  // goes before the second item, and position 5 goes just above the block.
  const qsizetype end = closing ? items.indexOf(closing) : items.size();
  auto* action = new QAction(QString::fromLatin1(insertion.text), this);
  action->setData(static_cast<int>(insertion.command));
  action->setStatusTip(ToQString(std::string(CommandPrompt(insertion.command))));
  const std::function<void()> run = handler->second;
  connect(action, &QAction::triggered, this, [run] { run(); });
  m_actions[insertion.command] = action;
  if (insertion.position < end)
    target->insertAction(items.at(insertion.position), action);
  else if (closing)
    target->insertAction(closing, action);
  else
    target->addAction(action);
  RefreshMenuVisibility(insertion.menu);
  return action;
}

void CMainFrame::InsertStartupMenuItems() {
  for (const MenuInsertion& insertion : kStartupMenuInsertions) InsertCommand(insertion);
}

QAction* CMainFrame::CommandAction(CommandId id) const {
  const auto found = m_actions.find(id);
  return found == m_actions.end() ? nullptr : found->second;
}

// Where to put the window stays the window system's choice.
void CMainFrame::ShowInsideScreen() {
  const QSize wanted(kDefaultWidth, kDefaultHeight);
  // Fitted first for a window system that does not maximize.
  const QSize fitted = FitSize(AvailableArea(this), wanted, FrameMargins(*this));
  resize(fitted);
  // The default size fits only when nothing was cut; on a smaller screen the window is maximized
  // instead.
  if (fitted == wanted) {
    show();
  } else {
    showMaximized();
  }
}

void CMainFrame::SetToolBarShown(bool shown) {
  m_toolbar->setVisible(shown);
  CommandAction(ID_VIEW_TOOLBAR)->setChecked(shown);
}

void CMainFrame::SetStatusBarShown(bool shown) {
  statusBar()->setVisible(shown);
  CommandAction(ID_VIEW_STATUS_BAR)->setChecked(shown);
}

void CMainFrame::SetRecentFiles(const std::vector<std::string>& paths) {
  m_recentfiles = paths;
  for (size_t i = 0; i < m_recentactions.size(); ++i) {
    QAction* action = m_recentactions[i];
    // Paths beyond the number of slots are kept but get no entry; an "&" in a path is doubled so
    // it shows as text, not as a mnemonic.
    action->setVisible(i < paths.size());
    if (i < paths.size())
      action->setText(
          QStringLiteral("&%1 %2").arg(i + 1).arg(ToQString(paths[i]).replace(QLatin1Char('&'), QStringLiteral("&&"))));
  }
}

void CMainFrame::SetRecentFileHandler(std::function<void(const std::string& path)> handler) {
  m_recenthandler = std::move(handler);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // A guard that answers false keeps the window open; with no guard the window always closes.
  if (m_closeguard && !m_closeguard()) {
    event->ignore();
    return;
  }
  event->accept();
}

bool CMainFrame::event(QEvent* event) {
  if (event->type() != QEvent::StatusTip) return QMainWindow::event(event);
  // Tips from hovered actions land in pane 0 instead of the status bar's own message area.
  m_panes[0]->setText(static_cast<QStatusTipEvent*>(event)->tip());
  return true;
}

void CMainFrame::RefreshMenuVisibility(int menu) {
  QMenu* target = TopMenu(menu);
  bool any = false;
  // Hidden actions count too, so the File menu stays visible through its hidden recent-file slots
  // and Exit.
  for (QAction* action : target->actions()) any = any || !action->isSeparator();
  target->menuAction()->setVisible(any);
}

}  // namespace korvix
