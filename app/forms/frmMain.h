#ifndef APP_FORMS_FRMMAIN_H
#define APP_FORMS_FRMMAIN_H

// The program's main window. It owns the joist being designed, shows and
// edits its general data on the General page and rebuilds its load passes
// whenever an input changes, lists its supports, loads and advanced
// modifications with the commands that add, edit and remove them, opens and
// saves joist files, keeps the options in the settings file, draws the
// first pass and fills the two floating result windows with the results
// under the mouse.
//
// Other forms reach the window through the global formMain, set while the
// window is being constructed and cleared when it is destroyed.

#include <QFileDialog>
#include <QMainWindow>
#include <ctime>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_painter.h"
#include "app/report/report_store.h"
#include "vcl/AnsiString.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPainter;
class QSplitter;
class QTabWidget;
class QToolBar;
class TformFloatResultsMember;
class auto_cursor;
class TformFloatResultsNode;
class TListView;
class TPaintBox;
class TVexAboutDialog;
struct TListItem;

namespace brindlast {
class brindlast;
class config;
}  // namespace brindlast
namespace vcl {
class Action;
class Canvas;
class ActionList;
class ImageList;
}  // namespace vcl
namespace vex_bcb {
class TGroupPanel;
class THorizontalSpacer;
class TVerticalSpacer;
class TVexBrowseFolder;
class TVexPrintPreviewDialog;
class TVexLengthEdit;
class TVexSpinEdit;
}  // namespace vex_bcb

class TformMain : public QMainWindow {
  Q_OBJECT

 public:
  // settings: the settings object the window reads and writes; null for
  // brindlast::config::instance() (tests pass one over a file of their
  // own). Builds the New joist and rebuilds it; a New joist that cannot be
  // built is shown in a message unless show_start_failure is false (a
  // batch run, which analyses another joist).
  explicit TformMain(QWidget* owner = nullptr, brindlast::config* settings = nullptr,
                     bool show_start_failure = true);
  ~TformMain() override;

  // --- data -------------------------------------------------------------------
  TformFloatResultsNode* m_node_window = nullptr;
  TformFloatResultsMember* m_member_window = nullptr;
  int m_hovered_node = -1;
  int m_hovered_member = -1;
  // The pointer's fraction of the hovered member's length from its start.
  double m_hovered_fraction = 0.0;
  // Draws the first pass on PaintFrame.
  frame_painter m_painter;
  // The eight inputs that a read-only joist disables.
  std::vector<QWidget*> m_input_controls;
  // The current joist; never null after construction.
  std::unique_ptr<brindlast::brindlast> m_joist;
  brindlast::config* m_config = nullptr;
  // Set (only through a stdplus::state_manager) while the window writes
  // its own controls or the joist's lists.
  bool m_programmatic_change = false;
  // The printed report's lines and the first line not yet printed.
  report_store m_report;
  // The report's Run Time: the time its preview opened, so that what is
  // printed from the preview shows the time the preview showed.
  std::optional<std::tm> m_report_time;
  bool m_cancel_requested = false;
  bool m_busy = false;

  // --- construction, General page, rebuild -------------------------------------
  void FormCreate(QObject* sender);
  // Writes the General page into the joist and regenerates it, then
  // refreshes the status panels, the list counts and the drawing. An error
  // is shown in the status bar ("<ERROR: " text ">"), the span and depth
  // inputs turn red (for a box of whole numbers that stopped it, that box)
  // and the error is thrown on. Its callers learn that it stopped: a
  // load's dialog gets it as its rebuild (Maximize Loads says it stopped,
  // naming the box), the commands and the item dialogs' OK show the error.
  void UpdateJoistFromControls();
  // The same rebuild for callers that must not see its error thrown (the
  // concentrated-live-load scan, a box of whole numbers whole again, a
  // template folder chosen): the error stays in the status bar and the
  // call answers its text (empty when the rebuild worked), so that a
  // caller can say the rebuild stopped and why.
  std::string UpdateJoistFromControlsNoThrow() noexcept;
  // Installs a joist (the window owns it from now on); the previous joist
  // is destroyed last. Nothing is pointed at in the new joist: the hovered
  // node and member are cleared, and so is the cursor panel.
  void SetJoist(std::unique_ptr<brindlast::brindlast> joist);
  void UpdateInputsEnabled();
  // The message panel of the status bar: the text on one line (line breaks
  // shown as blanks), the text as given in the status bar's tool tip.
  void ShowStatusMessage(const std::string& text);
  void ApplyConfigToActions();
  void actJoistNewExecute(QObject* sender);
  void editSpanChange(QObject* sender);
  void editTrimChange(QObject* sender);
  void cboDepthChange(QObject* sender);
  void cboSpacingChange(QObject* sender);
  // Quantity and floor orientation: judges the box (JudgeWholeNumber);
  // the value reaches the joist at the next rebuild, which runs at once
  // only when this box's text stopped the last one and it is whole again.
  void spinJoistCountChange(QObject* sender);
  void editProjectChange(QObject* sender);
  void editDescriptionChange(QObject* sender);
  // Shows each floor position field normal, or red with the reason as its
  // hint when its text is not a length. The texts reach the joist as they
  // are at the next rebuild; nothing uses them, so nothing stops.
  void JudgeFloorPosition();
  // Shows a box of whole numbers (the quantity, the floor orientation)
  // normal with its own hint, or red with the reason as its hint while its
  // text is one it cannot hold: a fraction, no number, a number past the
  // range or below its minimum. The rebuild refuses such a text with that
  // reason, and so do the save and the analysis.
  void JudgeWholeNumber(vex_bcb::TVexSpinEdit* box);

  // --- spec lists and their commands ------------------------------------------
  void OnSupportAdd(QObject* sender);
  void OnLoadAdd(QObject* sender);
  void OnAdvancedAdd(QObject* sender);
  void actSupportPropertiesExecute(QObject* sender);
  void actLoadPropertiesExecute(QObject* sender);
  void actAdvancedPropertiesExecute(QObject* sender);
  void actSupportRemoveExecute(QObject* sender);
  void actLoadRemoveExecute(QObject* sender);
  void actAdvancedRemoveExecute(QObject* sender);
  void lvSupportsKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
  void lvLoadsKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
  void lvAdvancedKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
  void lvSupportsData(QObject* sender, TListItem* item);
  void lvLoadsData(QObject* sender, TListItem* item);
  void lvAdvancedData(QObject* sender, TListItem* item);
  void act_UpdateNonJafEnabled(QObject* sender);
  void actSupportsEnableIfSelected(QObject* sender);
  void actLoadsEnableIfSelected(QObject* sender);
  void actAdvancedEnableIfSelected(QObject* sender);
  void OnSupportsChanged();
  void OnLoadsChanged();
  void OnAdvancedChanged();

  // --- file, option, display and help commands --------------------------------
  void actJoistOpenExecute(QObject* sender);
  void actJoistSaveExecute(QObject* sender);
  void actJoistSaveAsExecute(QObject* sender);
  void actJoistRegenerateExecute(QObject* sender);
  void actApplicationExitExecute(QObject* sender);
  void actApplicationAboutExecute(QObject* sender);
  void actApplicationUsersGuideExecute(QObject* sender);
  void actApplicationChangeTemplateFolderExecute(QObject* sender);
  void actOptionInitialsExecute(QObject* sender);
  void actOptionFullOutputExecute(QObject* sender);
  void actOptionVerboseOutputExecute(QObject* sender);
  void actOptionAdvancedLoadCommandsExecute(QObject* sender);
  void actOptionDisplayConcentratedLoadComponentsExecute(QObject* sender);
  void actOptionDisplayMemberOutputsExecute(QObject* sender);
  void actOptionDisplayNodeOutputsExecute(QObject* sender);
  void actOptionDisplayEndSectionModelExecute(QObject* sender);
  // Opens the developers' options dialog; after OK the Full Output action
  // follows the setting again.
  void actOptionDeveloperOptionsExecute(QObject* sender);
  void act_RadioToggle(QObject* sender);
  void act_UpdateAlwaysEnabled(QObject* sender);
  void act_UpdateEnableIfNotInActivity(QObject* sender);
  void act_ComingSoon(QObject* sender);
  void actCommercialLiveLoadExecute(QObject* sender);
  void PagesChange(QObject* sender);
  void PaintFramePaint(QObject* sender, QPainter& painter);
  void FormResize(QObject* sender);
  void PaintFrameMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
  // new_size: the bottom panel's proposed height.
  void SplitterCanResize(QObject* sender, int& new_size, bool& accept);
  // Fills the result windows for the node and the member last pointed at
  // from the first pass: their values when the pass is analysed; else, and
  // when the pass has no such node or member, the windows clear with a
  // word saying why. Run after every rebuild and analysis.
  void FillResultWindows();
  // Nothing is pointed at: no node or member, no pointer's place in the
  // cursor panel; the drawing marks none until the pointer moves over it.
  // Another joist and every rebuild make a new frame, in which the numbers
  // pointed at before name other nodes and members, elsewhere.
  void ForgetPointedAt();
  // Opens a joist file (an archive keeps its template and is read-only) and
  // installs it. An error leaves the current joist in place and passes on.
  // archive: read as an archive, else as a description file.
  void LoadJoistFile(const AnsiString& path, bool archive);
  // The same for the kind the file's content shows, whatever its name.
  void LoadJoistFile(const AnsiString& path);
  // Saves the joist under name; the empty name asks for one. A name that
  // ends in ".jaf" is saved as an archive and one in ".jdf" as a
  // description file, whatever the save dialog's filter; the filter decides
  // for other names. False when the user cancelled the dialog; a failure
  // raises.
  bool SaveJoistFile(const std::string& name);

  // Whether the joist has changed since it was made, opened or saved: an
  // input of the General page, an item added, edited or removed. A
  // read-only joist never counts as changed.
  bool Modified() const;
  // Before the joist is replaced or the program ends: asks "Save changes to
  // <name>?" when the joist has changed. Save saves it (asking for a name
  // when it has none), Discard lets it go; true when the command may go on,
  // false for Cancel and for a save that was cancelled. A failed save
  // raises.
  bool QuerySaveChanges();
  // Whether the window may close (the close box, Exit, the end of the
  // program): asks as above, once. During an analysis the analysis is
  // cancelled and the window asks when it has ended (false meanwhile).
  bool FormCloseQuery();
  // Runs the Exit asked for during an analysis, once it has ended.
  void ExitAskedDuringAnalysis();
  // Updates every action, then shows the menu of the active list page.
  void UpdateActions();

  // The print preview's page handler: page 1 composes the report, every
  // page draws its frame and continues the lines; more tells whether
  // another page follows. Nothing is drawn while the window fills its
  // controls.
  void VexPrintPreviewDialogPrintPage(QObject* sender, vcl::Canvas* canvas, int page, int width, int height,
                                      bool& more);
  // Opens the report's print preview, its Run Time now; answers whether
  // the user chose Print.
  bool PreviewReport();

  // --- analysis -----------------------------------------------------------------
  // Rebuilds, validates, analyses every pass, writes the failure log (and
  // with Full Output the pass dumps), then previews the report and shows
  // the floating windows. Busy meanwhile; every state it changes is put
  // back on every exit. Ignored while busy.
  void actJoistAnalyzeExecute(QObject* sender);
  // Runs work that analyses the joist with the window busy, as Analyze
  // runs its analysis: the commands refuse to act and a change of the
  // joist's loads (a concentrated-live-load scan makes one at every
  // position) does not rebuild. For the standard loads dialog's Maximize
  // Loads, modal over the window, which therefore keeps its look. The
  // flag is put back on every exit.
  void RunBusy(const std::function<void()>& work);
  void actJoistAnalyzeCancelExecute(QObject* sender);
  bool IsCancelRequested() const { return m_cancel_requested; }
  void ShowCancelAction();
  void HideCancelAction();
  // Appends a busy-cursor guard for the control and then, for a control
  // with children, for each child at every depth (null: nothing).
  void AddBusyCursors(QWidget* control, std::vector<std::shared_ptr<auto_cursor>>& cursors);

  // --- controls -----------------------------------------------------------------
  QMenuBar* MainMenu;
  QSplitter* Splitter;
  vex_bcb::TGroupPanel* pnlDisplay;
  QToolBar* tbGeneral;
  TPaintBox* PaintFrame;
  vex_bcb::TGroupPanel* pnlBottom;
  QTabWidget* Pages;
  QWidget* StatusBar;
  // The eight panels of the status bar.
  QLabel* StatusPanel(int index) const { return m_status_panels[index]; }

  QWidget* TabSheet4;
  vex_bcb::TGroupPanel* GroupPanel5;
  QLineEdit* editProject;
  QLineEdit* editDescription;
  vex_bcb::TVexSpinEdit* spinJoistCount;
  vex_bcb::TVerticalSpacer* spcFloorPosition;
  vex_bcb::TGroupPanel* pnlFloorPosition;
  vex_bcb::TVexLengthEdit* editFloorX;
  vex_bcb::TVexLengthEdit* editFloorY;
  vex_bcb::TVexSpinEdit* spinFloorOrientation;
  vex_bcb::TGroupPanel* GroupPanel2;
  QComboBox* cboDepth;
  QComboBox* cboSpacing;
  vex_bcb::TGroupPanel* GroupPanel3;
  vex_bcb::TVexLengthEdit* editSpan;
  vex_bcb::TVexLengthEdit* editTrimLeft;
  vex_bcb::TVexLengthEdit* editTrimRight;

  QWidget* tabSupports;
  QWidget* tabLoads;
  QWidget* tabAdvanced;
  QToolBar* tbSupports;
  QToolBar* tbLoads;
  QToolBar* tbAdvanced;
  TListView* lvSupports;
  TListView* lvLoads;
  TListView* lvAdvanced;
  QMenu* popSupports;
  QMenu* popLoads;
  QMenu* popAdvanced;

  QMenu* File1;
  QMenu* Brindlast1;
  QMenu* mnuSupports;
  QMenu* mnuLoads;
  QMenu* mnuAdvanced;
  QMenu* mnuOptions;
  QMenu* Help1;

  QFileDialog* dlgFileOpen;
  QFileDialog* dlgFileSave;
  vex_bcb::TVexBrowseFolder* dlgBrowseForTemplateFolder;
  TVexAboutDialog* VexAboutDialog;
  vex_bcb::TVexPrintPreviewDialog* VexPrintPreviewDialog;

  vcl::ImageList* ImageList;
  vcl::ActionList* ActionManager;
  vcl::Action* actSupportSimple;
  vcl::Action* actSupportPin;
  vcl::Action* actSupportRoller;
  vcl::Action* actSupportFixed;
  vcl::Action* actSupportCustom;
  vcl::Action* actLoadStandard;
  vcl::Action* actLoadUniform;
  vcl::Action* actLoadLinearlyVariable;
  vcl::Action* actLoadConcentrated;
  vcl::Action* actAdvancedGusset;
  vcl::Action* actAdvancedMultiplePlies;
  vcl::Action* actAdvancedFlipBrindlast;
  vcl::Action* actAdvancedDoubleMember;
  vcl::Action* actAdvancedMissingMember;
  vcl::Action* actAdvancedFullTrim;
  vcl::Action* actAdvancedMissingWeb;
  vcl::Action* actAdvancedDesignConsideration;
  vcl::Action* actAdvancedIncludeFileName;
  vcl::Action* actAdvancedCd;
  vcl::Action* actAdvancedLOver;
  vcl::Action* actCommercialLiveLoad;
  vcl::Action* actSupportProperties;
  vcl::Action* actSupportRemove;
  vcl::Action* actLoadProperties;
  vcl::Action* actLoadRemove;
  vcl::Action* actAdvancedProperties;
  vcl::Action* actAdvancedRemove;
  vcl::Action* actJoistNew;
  vcl::Action* actJoistOpen;
  vcl::Action* actJoistSave;
  vcl::Action* actJoistSaveAs;
  vcl::Action* actJoistAnalyze;
  vcl::Action* actJoistAnalyzeCancel;
  vcl::Action* actJoistRegenerate;
  vcl::Action* actApplicationExit;
  vcl::Action* actApplicationAbout;
  vcl::Action* actApplicationUsersGuide;
  vcl::Action* actApplicationChangeTemplateFolder;
  vcl::Action* actOptionInitials;
  vcl::Action* actOptionFullOutput;
  vcl::Action* actOptionVerboseOutput;
  vcl::Action* actOptionAdvancedLoadCommands;
  vcl::Action* actOptionDisplayConcentratedLoadComponents;
  vcl::Action* actOptionDisplayMemberOutputs;
  vcl::Action* actOptionDisplayNodeOutputs;
  vcl::Action* actOptionDisplayEndSectionModel;
  vcl::Action* actOptionDeveloperOptions;
  vcl::Action* actShowNodeNumbers;
  vcl::Action* actShowMemberNumbers;
  vcl::Action* actShowLoads;
  vcl::Action* actDisplayZoomAll;
  vcl::Action* actDisplayZoomIn;
  vcl::Action* actDisplayZoomOut;

 private:
  using Handler = void (TformMain::*)(QObject*);
  vcl::Action* make_action(const char* name, const char* category, const QString& caption,
                           const QString& hint, int image, Handler execute, Handler update,
                           int tag = 0);
  void build_general_page();
  void build_list_pages();
  void build_actions();
  void build_menus();
  void build_frame();
  // Widens each status panel but the last to the widest text it shows in
  // the font in use (never below its designed width), and the bottom panel
  // to hold them all.
  void size_status_panels();
  TListView* make_list(QWidget* page, QToolBar*& bar, const char* bar_name, const char* list_name,
                       const QString& hint);
  // Writes the settings file; a write that fails is returned, to be raised
  // once the command that changed a setting has done the rest of its work.
  std::exception_ptr write_settings();
  // act_RadioToggle on the action, then stores (checked == stored) through
  // store, writes the settings file and does the rest of the command (then);
  // a failed write is raised after that.
  void toggle_and_store(vcl::Action* action, void (brindlast::config::*store)(bool), bool stored = true,
                        const std::function<void()>& then = {});
  // "Brindlast Selector [" + the joist's file name + "]", with "*" after
  // the name while the joist has changed.
  void show_caption();
  // Fills the General page from the joist.
  void fill_general_page();
  // The quantity behind the quantity box: the joist's own until the
  // designer edits the box, then the box's value; raises general_whole_number's
  // error for a text the box cannot hold.
  unsigned long long shown_quantity() const;
  // The number a box of whole numbers gives the joist (whole_number_of).
  // For a text the box cannot hold, raises the error that names the box by
  // its label, as a joist file's whole number is refused:
  //   Quantity "2.5" is not a whole number
  //   Orientation "-5" is less than 0
  long double general_whole_number(const vex_bcb::TVexSpinEdit* box) const;
  // When the depth box shows a depth of the joist's that is not one of the
  // depths offered, the warning that says so; else empty.
  QString depth_not_offered_text() const;
  // Fits the first pass into the drawing (with no pass, nothing).
  void FitDrawing();
  int open_filter_index() const;
  int save_filter_index() const;
  void follow_save_filter();

  // Marks the joist changed by the user (not while the window writes its
  // own controls, nor during an analysis) and shows it in the caption.
  void MarkModified();
  // Installs an opened joist: the status message, the inputs' state, the
  // rebuild.
  void install_opened(std::unique_ptr<brindlast::brindlast> joist);

  QLabel* m_status_panels[8] = {};
  bool m_modified = false;
  // The user has agreed to close the window: no second question when the
  // application closes it.
  bool m_close_confirmed = false;
  // Exit (or the close box) during an analysis: the window asks when the
  // analysis has ended.
  bool m_exit_after_analysis = false;
  // Whether the save dialog has been accepted at least once; until then
  // Save decides the template by the file's extension.
  bool m_save_dialog_used = false;
  // The box of whole numbers whose text stopped the last rebuild; null when
  // none did.
  vex_bcb::TVexSpinEdit* m_refused_box = nullptr;

 protected:
  // A change of the window's font sizes the status panels again.
  void changeEvent(QEvent* event) override;
  // Closes only when FormCloseQuery agrees.
  void closeEvent(QCloseEvent* event) override;
};

extern TformMain* formMain;

#endif
