/*
 * Builds the Genetics dialog and hands every action to the GeneticsLab held in lab_, so the
 * widgets only show lab state and collect input. The checkboxes, chaos count and seed reach the
 * lab only when readSwitches runs, just before breeding, changing Mom's parameter or renaming.
 * After each lab call that can change a list, refill rebuilds that QListWidget from
 * lab_->list(which) and restores lab_->selected(which). makeList fills lists_, which is indexed by
 * GeneticsList. The context menus are built once, and showMenu enables their actions by object
 * name each time one pops up.
 */
#include "gui/genetics/genetics_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

#include "core/genetics/parameter_change.h"
#include "core/program/program_mixer.h"
#include "core/program/sound_fields.h"
#include "gui/performance/note_input.h"
#include "gui/shell/window_names.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/qt_text.h"
#include "session/session.h"

namespace pw::gui {

namespace {

// The notes shown over the lists when the window opens; a click on them or the pointer leaving puts them away.
class NotesPanel final : public QLabel {
 public:
  // The box frame and filled background make the panel stand out from the list it sits on. Turning
  // word wrap off keeps the text's own line breaks, so adjustSize later fits the panel to the
  // longest line.
  NotesPanel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setMargin(8);
    setWordWrap(false);
  }

 protected:
  // A press anywhere on the panel, or the pointer leaving it, hides it; other handlers in this
  // window hide it too.
  void mousePressEvent(QMouseEvent*) override { hide(); }
  void leaveEvent(QEvent*) override { hide(); }
};

const QString NotesText = QStringLiteral(
    "GENETICS are still in design stage.\n"
    "\n"
    "If you get ADDRESS ERROR (It should not - but it may happen!) on\n"
    "your QS while dumping - Turn QS Power OFF/ON\n"
    "If sound \"hangs\" - press space bar or click on another sound.\n"
    "\n"
    "If you see weird names appear in Kids litter - that's OK. ");

}  // namespace

namespace {

// The row of SoundFieldTable that field_ selects when the window opens; the constructor passes it
// to chooseField.
constexpr int kLevelField = 3;
// Upper end of chaosCount_'s range; the value is copied to switches.ChaosGenes.
constexpr int kChaosPositions = 100;
// The progress bar's full value: it runs from 0 to KidCount - 1 and is restored to this range
// after changeParameter widens it.
constexpr int kLastKid = KidCount - 1;

// Read as kExcludeCaptions[s] for s below SoundCount, and excludeSound_ holds four boxes, so
// SoundCount must stay within these four entries.
const char* const kExcludeCaptions[] = {"Exclude Sound 1", "Exclude Sound 2", "Exclude Sound 3", "Exclude Sound 4"};

// Caption and tooltip of one gene checkbox. An empty toolTip means no tooltip is set, because the
// constructor tests its first character.
struct GeneBoxText {
  const char* caption;
  const char* toolTip;
};
// Indexed by g below GeneBoxCount, in the same order as gene_ and switches.Gene, so entry g
// becomes Gene[g].
const GeneBoxText kGeneBoxes[] = {
    {"Protect Mom's Voice", "Kids keep Mommy's wave group and wave"},
    {"Breed Mom's Enabled ", "Use only Mom's enabled Sound Parameters."},
    {"Daddy is an alcoholic", "Include Semi and Pitch Detune"},
    {"Depression Gene???", ""},
    {"Broken Family Home ", ""},
    {"Mad Cow Disease", ""},
};

// Ties each breed button to the BreedMethod it passes to breed().
struct MethodText {
  BreedMethod method;
  const char* caption;
  const char* toolTip;
};
// The constructor makes exactly three buttons from this table, in this order (m runs 0..2).
const MethodText kMethods[] = {
    {BreedMethod::Mix, "Mix", "Randomly mix parent parameters"},
    {BreedMethod::Morph, "Morph", "Morph from mother to father."},
    {BreedMethod::Mutate, "Mutate", "Randomly mix from range between parent parameters"},
};

}  // namespace

// lab_ is created from the session before any widget exists. A vertical layout must be installed
// on the dialog before buildMenus runs, because buildMenus calls layout()->setMenuBar.
GeneticsWindow::GeneticsWindow(Shell shell, QWidget* parent)
    : QDialog(parent), shell_(shell), lab_(std::make_unique<GeneticsLab>(shell.session)) {
  setObjectName(windows::Genetics);
  setWindowTitle(QStringLiteral("Genetics"));
  setWindowFlag(Qt::WindowMinMaxButtonsHint, true);

  // ---- Parents.
  auto* parents = new QVBoxLayout;
  // Mommy's list is built first, so the "X" sign ends up between the Mommy and Daddy lists in the
  // column.
  const std::pair<GeneticsList, const char*> parentLists[] = {{GeneticsList::Mommy, "Mommy:"},
                                                              {GeneticsList::Daddy, "Daddy:"}};
  for (const auto& [which, caption] : parentLists) {
    const bool mommy = which == GeneticsList::Mommy;
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    QListWidget* list = makeList(which, mommy ? QStringLiteral("PrList_0") : QStringLiteral("PrList_1"),
                                 mommy ? QStringLiteral("Source 1") : QStringLiteral("Source 2"));
    label->setObjectName(list->objectName() + QStringLiteral("_caption"));
    label->setBuddy(list);
    list->setAccessibleName(label->text());
    parents->addWidget(label);
    parents->addWidget(list, 1);
    // The "X" is drawn at twice the font size and turns red while breed() waits for the lab.
    if (mommy) {
      sign_ = new QLabel(QStringLiteral("X"), this);
      sign_->setObjectName(QStringLiteral("Label2"));
      QFont big = sign_->font();
      big.setPointSize(big.pointSize() * 2);
      big.setBold(true);
      sign_->setFont(big);
      sign_->setAlignment(Qt::AlignCenter);
      parents->addWidget(sign_);
    }
  }

  // ---- Genes.
  auto* genes = new QGroupBox(QStringLiteral("Genes"), this);
  genes->setObjectName(QStringLiteral("GenesFrame"));
  auto* geneLayout = new QVBoxLayout(genes);
  // Checkbox s is copied to switches.SndInc[s] by readSwitches.
  for (int s = 0; s < SoundCount; ++s) {
    auto* box = new QCheckBox(QString::fromUtf8(kExcludeCaptions[s]), genes);
    box->setObjectName(QStringLiteral("SndInc_%1").arg(s));
    box->setToolTip(QStringLiteral("The Sound is not bred: kids take Mommy's Sound unchanged"));
    excludeSound_[static_cast<std::size_t>(s)] = box;
    geneLayout->addWidget(box);
  }
  chaos_ = new QCheckBox(QStringLiteral("Chaos Gene"), genes);
  chaos_->setObjectName(QStringLiteral("RandomGene"));
  chaos_->setToolTip(QStringLiteral("After breeding, positions drawn again from a parent"));
  chaosCount_ = new QSpinBox(genes);
  chaosCount_->setObjectName(QStringLiteral("ChaosCount"));
  // The count stays within 1..100, so Chaos never redraws zero positions.
  chaosCount_->setRange(1, kChaosPositions);
  chaosCount_->setValue(1);
  chaosCount_->setToolTip(QStringLiteral("How many positions the Chaos Gene draws again (1..100)"));
  chaosCount_->setAccessibleName(QStringLiteral("Chaos Gene positions"));
  auto* chaosCaption = new QLabel(QStringLiteral("&Positions:"), genes);
  chaosCaption->setObjectName(QStringLiteral("ChaosCount_caption"));
  chaosCaption->setBuddy(chaosCount_);
  auto* chaosRow = new QHBoxLayout;
  chaosRow->addWidget(chaos_);
  chaosRow->addStretch(1);
  chaosRow->addWidget(chaosCaption);
  chaosRow->addWidget(chaosCount_);
  geneLayout->addLayout(chaosRow);
  for (int g = 0; g < GeneBoxCount; ++g) {
    auto* box = new QCheckBox(QString::fromUtf8(kGeneBoxes[g].caption), genes);
    box->setObjectName(QStringLiteral("Gene_%1").arg(g));
    if (*kGeneBoxes[g].toolTip) box->setToolTip(QString::fromUtf8(kGeneBoxes[g].toolTip));
    gene_[static_cast<std::size_t>(g)] = box;
    geneLayout->addWidget(box);
  }

  // ---- Breeding: the seed and the three methods.
  auto* breeding = new QGroupBox(QStringLiteral("Breed"), this);
  breeding->setObjectName(QStringLiteral("BreedFrame"));
  auto* breedLayout = new QGridLayout(breeding);
  // The seed box opens with a fresh seed. The validator accepts 1 to 19 digits, and the largest
  // 19-digit number, 9999999999999999999, is below 2^64 (about 1.8e19), so any accepted text fits
  // a uint64_t.
  seed_ = new QLineEdit(QString::fromStdString(GeneticsLab::seedText(GeneticsLab::Fresh_Seed())), breeding);
  seed_->setObjectName(QStringLiteral("Seed"));
  seed_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), seed_));
  seed_->setToolTip(
      QStringLiteral("The seed the kids are drawn from: the same seed, parents and boxes breed the "
                     "same kids. Type one to breed a brood again."));
  auto* seedCaption = new QLabel(QStringLiteral("S&eed:"), breeding);
  seedCaption->setObjectName(QStringLiteral("Seed_caption"));
  seedCaption->setBuddy(seed_);
  keepSeed_ = new QCheckBox(QStringLiteral("&Keep seed"), breeding);
  keepSeed_->setObjectName(QStringLiteral("KeepSeed"));
  keepSeed_->setToolTip(QStringLiteral("Breed from the seed shown; unchecked, every breeding draws a new seed"));
  // A typed seed is meant to be used.
  connect(seed_, &QLineEdit::textEdited, this, [this] { keepSeed_->setChecked(true); });
  breedLayout->addWidget(seedCaption, 0, 0);
  breedLayout->addWidget(seed_, 0, 1);
  breedLayout->addWidget(keepSeed_, 0, 2);
  auto* methods = new QHBoxLayout;
  // One button per kMethods entry. Each lambda captures its own method value, not the loop index.
  for (int m = 0; m < 3; ++m) {
    auto* button = new QPushButton(QString::fromUtf8(kMethods[m].caption), breeding);
    button->setObjectName(QStringLiteral("SSCommand1_%1").arg(m));
    button->setToolTip(QString::fromUtf8(kMethods[m].toolTip));
    // In a QDialog an auto-default button would be pressed by Enter. Turning that off keeps Enter
    // in the lists and the seed box from starting a breed.
    button->setAutoDefault(false);
    const BreedMethod method = kMethods[m].method;
    connect(button, &QPushButton::clicked, this, [this, method] { breed(method); });
    methods->addWidget(button);
  }
  breedLayout->addLayout(methods, 1, 0, 1, 3);
  progress_ = new QProgressBar(breeding);
  progress_->setObjectName(QStringLiteral("PBar"));
  progress_->setRange(0, kLastKid);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  breedLayout->addWidget(progress_, 2, 0, 1, 3);

  // ---- Change Mom's Parameter.
  auto* change = new QGroupBox(QStringLiteral("Change Mom's Parameter"), this);
  change->setObjectName(QStringLiteral("ChangeFrame"));
  auto* changeLayout = new QGridLayout(change);
  field_ = new QComboBox(change);
  field_->setObjectName(QStringLiteral("compar"));
  field_->setAccessibleName(change->title());
  // The combo's item index equals the SoundFieldTable row, and that index goes straight to
  // chooseField and Change_MomParameter.
  for (const FieldRow& row : SoundFieldTable()) field_->addItem(qText(row.name));
  value_ = new QSlider(Qt::Horizontal, change);
  value_->setObjectName(QStringLiteral("HScroll1"));
  // A starting range only; chooseField replaces it with the limits of the chosen field.
  value_->setRange(-99, 127);
  valueLabel_ = new QLabel(change);
  valueLabel_->setObjectName(QStringLiteral("valab"));
  // The label is kept wide enough for "-999", so it does not resize as the slider moves through
  // negative values.
  valueLabel_->setMinimumWidth(valueLabel_->fontMetrics().horizontalAdvance(QStringLiteral("-999")));
  auto* valueCaption = new QLabel(QStringLiteral("New &Value:"), change);
  valueCaption->setObjectName(QStringLiteral("HScroll1_caption"));
  valueCaption->setBuddy(value_);
  value_->setAccessibleName(QStringLiteral("New Value"));
  connect(value_, &QSlider::valueChanged, this, [this](int v) { valueLabel_->setNum(v); });
  change_ = new QPushButton(QStringLiteral("&Change"), change);
  change_->setObjectName(QStringLiteral("DoPar"));
  change_->setToolTip(QStringLiteral("If new Value is higher than parameter limit - filter will be applied"));
  change_->setAutoDefault(false);
  // Pressing Change hides the notes before changing the Mommy programs.
  connect(change_, &QPushButton::clicked, this, [this] {
    notes_->hide();
    changeParameter();
  });
  // Each new field choice resets the slider range and the Change button's enabled state.
  connect(field_, &QComboBox::currentIndexChanged, this, &GeneticsWindow::chooseField);
  changeLayout->addWidget(field_, 0, 0, 1, 3);
  changeLayout->addWidget(valueCaption, 1, 0);
  changeLayout->addWidget(value_, 1, 1);
  changeLayout->addWidget(valueLabel_, 1, 2);
  changeLayout->addWidget(change_, 2, 0, 1, 3);

  auto* middle = new QVBoxLayout;
  middle->addWidget(genes);
  middle->addWidget(breeding);
  middle->addWidget(change);
  middle->addStretch(1);

  // ---- Kids and Top Offspring.
  auto* kidsCaption = new QLabel(QStringLiteral("The &Kids:"), this);
  kidsCaption->setObjectName(QStringLiteral("Kids_caption"));
  QListWidget* kids = makeList(GeneticsList::Kids, QStringLiteral("Kids"), QStringLiteral("Resultant Offspring"));
  kids->setSelectionMode(QAbstractItemView::ExtendedSelection);
  kids->setFlow(QListView::TopToBottom);
  kids->setWrapping(true);
  kids->setResizeMode(QListView::Adjust);
  kids->setUniformItemSizes(true);
  // Each cell is ten "W" widths plus 16 pixels wide and one text line plus 4 pixels high. With
  // top-to-bottom flow and wrapping, the kids fill columns of equal cells that reflow on resize.
  kids->setGridSize(QSize(kids->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWW")) + 16,
                          kids->fontMetrics().height() + 4));
  kidsCaption->setBuddy(kids);
  kids->setAccessibleName(QStringLiteral("The Kids:"));
  // Parented to the kids list, so the notes sit over it at (8, 8) and are sized to their text.
  notes_ = new NotesPanel(NotesText, kids);
  notes_->setObjectName(QStringLiteral("Text2"));
  notes_->move(8, 8);
  notes_->adjustSize();
  auto* keep = new QPushButton(QStringLiteral("Kee&p"), this);
  keep->setObjectName(QStringLiteral("KeepKid"));
  keep->setToolTip(QStringLiteral("Keep the selected kids in Top Offspring"));
  keep->setAutoDefault(false);
  connect(keep, &QPushButton::clicked, this, &GeneticsWindow::keepSelectedKids);
  auto* topCaption = new QLabel(QStringLiteral("&Top Offspring:"), this);
  topCaption->setObjectName(QStringLiteral("TheBest_caption"));
  QListWidget* top = makeList(GeneticsList::TopOffspring, QStringLiteral("TheBest"),
                              QStringLiteral("Drag selected Kids here. Use Right <ouse button for Menu."));
  topCaption->setBuddy(top);
  top->setAccessibleName(QStringLiteral("Top Offspring:"));
  rename_ = new QLineEdit(this);
  rename_->setObjectName(QStringLiteral("Text1"));
  rename_->setToolTip(QStringLiteral("Rename Selected Program"));
  // A rename can be no longer than ProgramNameLength characters.
  rename_->setMaxLength(ProgramNameLength);
  rename_->hide();
  connect(rename_, &QLineEdit::returnPressed, this, &GeneticsWindow::commitRename);
  // Leaving the editor hides it; only Enter (returnPressed) commits the new name.
  connect(rename_, &QLineEdit::editingFinished, rename_, &QLineEdit::hide);

  auto* right = new QGridLayout;
  right->addWidget(kidsCaption, 0, 0);
  right->addWidget(keep, 0, 1, Qt::AlignRight);
  right->addWidget(topCaption, 0, 2);
  right->addWidget(kids, 1, 0, 1, 2);
  auto* topColumn = new QVBoxLayout;
  topColumn->addWidget(top, 1);
  topColumn->addWidget(rename_);
  right->addLayout(topColumn, 1, 2);
  right->setColumnStretch(0, 3);
  right->setColumnStretch(2, 1);

  auto* body = new QHBoxLayout;
  body->addLayout(parents, 1);
  body->addLayout(middle);
  body->addLayout(right, 3);
  // Must exist before buildMenus, which attaches the menu bar through layout().
  auto* layout = new QVBoxLayout(this);
  buildMenus();
  layout->addLayout(body, 1);

  // By now makeList has filled all four entries of lists_, so every list is attached to note
  // input.
  shell_.noteInput.attach(this);
  for (QListWidget* list : lists_) shell_.noteInput.attach(list);

  // The parents start from the user bank, and both parent lists are shown from it.
  lab_->Fill_ParentsFromUserBank();
  refill(GeneticsList::Mommy);
  refill(GeneticsList::Daddy);
  // If setCurrentIndex emits a change, chooseField runs twice. The explicit call makes sure the
  // slider range and the Change button match kLevelField even if no change is emitted.
  field_->setCurrentIndex(kLevelField);
  chooseField(kLevelField);
  resize(1100, 620);
}

GeneticsWindow::~GeneticsWindow() = default;

// The lab takes the entries first, so refill shows the lab's new list and selection.
void GeneticsWindow::showParents(GeneticsList which, std::vector<GeneticsEntry> entries) {
  lab_->Set_Parents(which, std::move(entries));
  refill(which);
}

// Each GeneticsList must be made exactly once, because the list is stored in lists_[which] for
// listOf and showMenu.
QListWidget* GeneticsWindow::makeList(GeneticsList which, const QString& name, const QString& toolTip) {
  auto* list = new QListWidget(this);
  list->setObjectName(name);
  list->setToolTip(toolTip);
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  // The custom policy sends right clicks to showMenu with a point in viewport coordinates, which
  // showMenu maps to the screen.
  connect(list, &QWidget::customContextMenuRequested, this, [this, which](const QPoint& at) { showMenu(which, at); });
  // One click (or Enter) plays the entry; on a parent list it also becomes that parent.
  auto pick = [this, which, list](QListWidgetItem* item) {
    if (which == GeneticsList::Mommy || which == GeneticsList::Daddy) notes_->hide();
    // The row comes from the item's position, so it matches lab_->list(which) only while refill
    // keeps the widget in the lab's order.
    lab_->Pick(which, static_cast<std::size_t>(list->row(item)));
  };
  // Both a click and activation (Enter or a double click) run the same pick.
  connect(list, &QListWidget::itemClicked, this, pick);
  connect(list, &QListWidget::itemActivated, this, pick);
  lists_[static_cast<std::size_t>(which)] = list;
  return list;
}

// The object name is what showMenu later passes to findChild to enable or disable the action.
QAction* GeneticsWindow::addAction(QMenu* menu, const QString& caption, const QString& name,
                                   std::function<void()> run) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  connect(action, &QAction::triggered, this, std::move(run));
  return action;
}

// Each lab call that can change a list is followed by a refill of the list it replaces. Replace
// takes the target first, then the source.
void GeneticsWindow::buildMenus() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("MenuBar"));
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QAction* library = addAction(file, QStringLiteral("&Program Libralian"), QStringLiteral("mnuLibrary"),
                               [this] { shell_.windows.open(windows::ProgramLibrary); });
  // The library entry stays disabled when the shell cannot open the program library window.
  library->setEnabled(shell_.windows.canOpen(windows::ProgramLibrary));
  addAction(file, QStringLiteral("Load &Mommy From File..."), QStringLiteral("mnuLoadMommy"), [this] {
    // Only a successful load refills the list; a cancelled or failed load leaves it as shown.
    if (lab_->Load_ParentsFile(GeneticsList::Mommy)) refill(GeneticsList::Mommy);
  });
  addAction(file, QStringLiteral("Load &Daddy From File..."), QStringLiteral("mnuLoadDaddy"), [this] {
    if (lab_->Load_ParentsFile(GeneticsList::Daddy)) refill(GeneticsList::Daddy);
  });
  addAction(file, QStringLiteral("&User Bank as Parents"), QStringLiteral("mnuUserBank"), [this] {
    lab_->Fill_ParentsFromUserBank();
    refill(GeneticsList::Mommy);
    refill(GeneticsList::Daddy);
  });
  file->addSeparator();
  addAction(file, QStringLiteral("E&xit"), QStringLiteral("mnuExit"), [this] { close(); });
  // Needs the layout made in the constructor.
  layout()->setMenuBar(bar);

  topMenu_ = new QMenu(this);
  topMenu_->setObjectName(QStringLiteral("mnuTop"));
  addAction(topMenu_, QStringLiteral("&Rename"), QStringLiteral("mnuRename"), [this] { beginRename(); });
  addAction(topMenu_, QStringLiteral("&Copy"), QStringLiteral("mnuCopy"), [this] {
    if (auto row = currentRow(GeneticsList::TopOffspring)) lab_->Copy_TopOffspring(*row);
  });
  topMenu_->addSeparator();
  addAction(topMenu_, QStringLiteral("C&lear Top Offspring"), QStringLiteral("mnuClearTop"), [this] {
    lab_->Clear_TopOffspring();
    refill(GeneticsList::TopOffspring);
  });
  addAction(topMenu_, QStringLiteral("Replace Mommy with Top Offspring"), QStringLiteral("mnuMommyFromTop"), [this] {
    lab_->Replace(GeneticsList::Mommy, GeneticsList::TopOffspring);
    refill(GeneticsList::Mommy);
  });
  topMenu_->addSeparator();
  addAction(topMenu_, QStringLiteral("Save &Programs As..."), QStringLiteral("mnuSaveTop"),
            [this] { saveList(GeneticsList::TopOffspring); });
  addAction(topMenu_, QStringLiteral("&Save As Single Program"), QStringLiteral("mnuSaveTopSingle"),
            [this] { saveSingle(GeneticsList::TopOffspring); });

  kidsMenu_ = new QMenu(this);
  kidsMenu_->setObjectName(QStringLiteral("mnuKids"));
  addAction(kidsMenu_, QStringLiteral("&Keep in Top Offspring"), QStringLiteral("mnuKeep"),
            [this] { keepSelectedKids(); });
  addAction(kidsMenu_, QStringLiteral("Replace Top Offspring with Kids"), QStringLiteral("mnuTopFromKids"), [this] {
    lab_->Replace(GeneticsList::TopOffspring, GeneticsList::Kids);
    refill(GeneticsList::TopOffspring);
  });
  addAction(kidsMenu_, QStringLiteral("Replace Mommy with Kids"), QStringLiteral("mnuMommyFromKids"), [this] {
    lab_->Replace(GeneticsList::Mommy, GeneticsList::Kids);
    refill(GeneticsList::Mommy);
  });
  kidsMenu_->addSeparator();
  addAction(kidsMenu_, QStringLiteral("Save &Programs As..."), QStringLiteral("mnuSaveKids"),
            [this] { saveList(GeneticsList::Kids); });
  addAction(kidsMenu_, QStringLiteral("&Save As Single Program"), QStringLiteral("mnuSaveKidSingle"),
            [this] { saveSingle(GeneticsList::Kids); });

  mommyMenu_ = new QMenu(this);
  mommyMenu_->setObjectName(QStringLiteral("mnuMommy"));
  addAction(mommyMenu_, QStringLiteral("Copy Mommy to Daddy"), QStringLiteral("mnuMommyToDaddy"), [this] {
    lab_->Replace(GeneticsList::Daddy, GeneticsList::Mommy);
    refill(GeneticsList::Daddy);
  });
}

// The actions are enabled from the lab's list contents and from currentRow, which counts only a
// row that is both current and selected. Daddy has no menu, so a right click there shows nothing.
void GeneticsWindow::showMenu(GeneticsList which, const QPoint& at) {
  auto enable = [](QMenu* menu, const char* name, bool on) {
    if (auto* action = menu->findChild<QAction*>(QString::fromUtf8(name))) action->setEnabled(on);
  };
  const bool empty = lab_->list(which).empty();
  const bool selected = currentRow(which).has_value();
  QMenu* menu = nullptr;
  switch (which) {
    case GeneticsList::TopOffspring:
      menu = topMenu_;
      enable(menu, "mnuRename", selected);
      enable(menu, "mnuCopy", selected);
      enable(menu, "mnuClearTop", !empty);
      enable(menu, "mnuSaveTop", !empty);
      enable(menu, "mnuSaveTopSingle", selected);
      break;
    case GeneticsList::Kids:
      menu = kidsMenu_;
      enable(menu, "mnuKeep", selected);
      enable(menu, "mnuTopFromKids", !empty);
      enable(menu, "mnuMommyFromKids", !empty);
      enable(menu, "mnuSaveKids", !empty);
      enable(menu, "mnuSaveKidSingle", selected);
      break;
    case GeneticsList::Mommy:
      menu = mommyMenu_;
      enable(menu, "mnuMommyToDaddy", !empty);
      break;
    case GeneticsList::Daddy: return;
  }
  // customContextMenuRequested on a list gives viewport coordinates, so the point is mapped
  // through the viewport to the screen.
  menu->popup(listOf(which)->viewport()->mapToGlobal(at));
}

// Rebuilds every item from the lab and then restores the lab's selected row, so the widget never
// keeps a selection the lab does not have.
void GeneticsWindow::refill(GeneticsList which) {
  QListWidget* list = listOf(which);
  const bool hide = which == GeneticsList::Kids && list->isVisible();
  // The kids list is filled hidden: 128 entries appear at once.
  if (hide) list->setUpdatesEnabled(false);
  list->clear();
  for (const GeneticsEntry& entry : lab_->list(which)) list->addItem(qText(entry.text));
  if (const auto row = lab_->selected(which)) list->setCurrentRow(static_cast<int>(*row));
  if (hide) list->setUpdatesEnabled(true);
}

// A list can have a current item that is not selected, for example after a Ctrl+click deselects
// it. Requiring the selection means menu actions and renames apply only to a row the user actually
// picked.
std::optional<std::size_t> GeneticsWindow::currentRow(GeneticsList which) const {
  const QListWidget* list = listOf(which);
  const int row = list->currentRow();
  if (row < 0 || !list->currentItem() || !list->currentItem()->isSelected()) return std::nullopt;
  return static_cast<std::size_t>(row);
}

// Copies the checkboxes and chaos count into the lab's switches. Changes made to the boxes reach
// the lab only when this runs.
void GeneticsWindow::readSwitches() {
  GeneSwitches& switches = lab_->switches();
  for (int s = 0; s < SoundCount; ++s)
    switches.SndInc[static_cast<std::size_t>(s)] = excludeSound_[static_cast<std::size_t>(s)]->isChecked();
  for (int g = 0; g < GeneBoxCount; ++g)
    switches.Gene[static_cast<std::size_t>(g)] = gene_[static_cast<std::size_t>(g)]->isChecked();
  switches.RandomGene = chaos_->isChecked();
  switches.ChaosGenes = chaosCount_->value();
}

// The seed is chosen like this: with Keep seed ticked and text that parses, that seed is used;
// otherwise a fresh one is drawn. It is then written back, so the box always shows the seed the
// kids came from.
void GeneticsWindow::breed(BreedMethod method) {
  notes_->hide();
  readSwitches();
  std::optional<std::uint64_t> seed = GeneticsLab::parseSeed(seed_->text().toStdString());
  if (!keepSeed_->isChecked() || !seed) seed = GeneticsLab::Fresh_Seed();
  seed_->setText(QString::fromStdString(GeneticsLab::seedText(*seed)));
  // The sign turns red while Breed runs. It is cleared whether or not breeding succeeds.
  sign_->setStyleSheet(QStringLiteral("color: red;"));
  progress_->setValue(0);
  const bool bred = lab_->Breed(method, *seed);
  sign_->setStyleSheet(QString());
  // On failure the kids list and the progress bar (already 0) are left as they were.
  if (!bred) return;
  progress_->setValue(kLastKid);
  refill(GeneticsList::Kids);
  progress_->setValue(0);
  listOf(GeneticsList::Kids)->setFocus();
  // The status line names the seed, so the brood can be bred again by typing that seed.
  shell_.session.status(" Kids bred from seed " + GeneticsLab::seedText(*seed));
}

// Keeps the selected kids in ascending row order, not the order they were selected. For example,
// picking row 5 and then row 2 calls Keep(2) and then Keep(5).
void GeneticsWindow::keepSelectedKids() {
  QListWidget* kids = listOf(GeneticsList::Kids);
  std::vector<int> rows;
  for (const QListWidgetItem* item : kids->selectedItems()) rows.push_back(kids->row(item));
  std::sort(rows.begin(), rows.end());
  for (int row : rows) lab_->Keep(static_cast<std::size_t>(row));
  if (rows.empty()) return;
  refill(GeneticsList::TopOffspring);
  QListWidget* top = listOf(GeneticsList::TopOffspring);
  // After the refill, the view scrolls so that the last Top Offspring entry sits at the top.
  top->scrollToItem(top->item(top->count() - 1), QAbstractItemView::PositionAtTop);
}

// Works only with a selected Top Offspring row. The editor opens with that entry's shown text,
// fully selected.
void GeneticsWindow::beginRename() {
  const auto row = currentRow(GeneticsList::TopOffspring);
  if (!row) return;
  rename_->setText(listOf(GeneticsList::TopOffspring)->item(static_cast<int>(*row))->text());
  rename_->show();
  rename_->selectAll();
  rename_->setFocus();
}

// The row is read before the editor is hidden. The lab is pointed at that row with Pick and given
// the current switches before Rename, and the row is reselected after the refill.
void GeneticsWindow::commitRename() {
  const auto row = currentRow(GeneticsList::TopOffspring);
  rename_->hide();
  if (!row) return;
  lab_->Pick(GeneticsList::TopOffspring, *row);
  readSwitches();
  if (!lab_->Rename_TopOffspring(*row, rename_->text().toStdString())) return;
  refill(GeneticsList::TopOffspring);
  listOf(GeneticsList::TopOffspring)->setCurrentRow(static_cast<int>(*row));
}

// When the field has no mixer limits, or the lab says it cannot be changed, Change is disabled.
// With no limits the slider keeps its previous range.
void GeneticsWindow::chooseField(int field) {
  const std::optional<MixerLimits> limits = mixerLimits(field);
  change_->setEnabled(limits.has_value() && Can_ChangeParameter(field));
  if (!limits) return;
  value_->setRange(limits->min, limits->max);
  // setRange may clamp the value without emitting valueChanged, so the label is set directly.
  valueLabel_->setNum(value_->value());
}

// The whole window is disabled while the lab changes every Mommy program. The progress range is
// set to the Mommy count, at least 1, because a 0..0 range makes QProgressBar show a busy
// indicator.
void GeneticsWindow::changeParameter() {
  readSwitches();
  setEnabled(false);
  progress_->setRange(0, std::max<int>(1, static_cast<int>(lab_->list(GeneticsList::Mommy).size())));
  // A successful change rebuilds the kids, so they are refilled.
  if (lab_->Change_MomParameter(field_->currentIndex(), value_->value())) refill(GeneticsList::Kids);
  progress_->setRange(0, kLastKid);
  progress_->setValue(0);
  setEnabled(true);
}

// The lab's result is discarded; the window shows nothing either way.
void GeneticsWindow::saveList(GeneticsList which) { (void)lab_->Save_Programs(which); }

void GeneticsWindow::saveSingle(GeneticsList which) {
  // Saves only when a row is selected; otherwise the call does nothing.
  if (const auto row = currentRow(which)) (void)lab_->Save_Single(which, *row);
}

// Each time the window loses activation the lab remembers the last program. The event is then
// handled as usual.
bool GeneticsWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate) lab_->Remember_LastProgram();
  return QDialog::event(event);
}

}  // namespace pw::gui
