// The bank grid over its model (and the filter box above it): a library of 50 000 items shows, sorts by name and back
// to slot order keeping the selection on its items, selects by item key, drags carry the grid's name and the selected
// keys, drops and files are told with the item they land before, and a double click or Enter names the item.
#include <QHeaderView>
#include <QMimeData>
#include <QSignalSpy>

#include "gui/widgets/bank_grid.h"
#include "gui/widgets/grid_filter_box.h"
#include "widgets_harness.h"

using namespace pw;
using namespace pw::gui;
using namespace pw::gui::test;

namespace {

constexpr int LibrarySize = 50000;

// Names in no order: item i is named by a scrambled number, so sorting by name moves nearly every row.
std::vector<SlotRow> library() {
  std::vector<SlotRow> rows;
  rows.reserve(LibrarySize);
  for (int item = 0; item < LibrarySize; ++item) {
    const int scrambled = (item * 7919) % LibrarySize;
    rows.push_back({item, QString::number(item), QStringLiteral("Patch %1").arg(scrambled, 5, 10, QLatin1Char('0'))});
  }
  return rows;
}

}  // namespace

class BankGridTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() {
    window = std::make_unique<QWidget>();
    grid = new BankGrid(window.get());
    grid->setGridName(QStringLiteral("GridX"));
    grid->setSortable(true);
    grid->rows()->setHeaders(QStringLiteral("No."), QStringLiteral("Name"));
    grid->rows()->setRows(library());
    window->resize(400, 500);
    grid->resize(400, 500);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  void cleanup() { window.reset(); }

  void showsSlotAndNamePerItem();
  void sortsByNameAndBackKeepingTheSelection();
  void selectsByItemKey();
  void aDragCarriesTheGridNameAndTheSelectedKeys();
  void dropsAreToldWithTheItemTheyLandBefore();
  void doubleClickAndEnterNameTheItem();
  void renamingShowsTheNewName();
  void theFilterBoxNarrowsByNameAndKeepsTheOrder();
  void detailColumnsShowAndSortByTheirText();

 private:
  std::unique_ptr<QWidget> window;
  BankGrid* grid = nullptr;
};

void BankGridTest::showsSlotAndNamePerItem() {
  BankGridModel* rows = grid->rows();
  QCOMPARE(rows->rowCount(), LibrarySize);
  QCOMPARE(rows->columnCount(), 2);
  QCOMPARE(rows->index(3, BankGridModel::SlotColumn).data().toString(), QStringLiteral("3"));
  QCOMPARE(rows->index(1, BankGridModel::NameColumn).data().toString(), QStringLiteral("Patch 07919"));
  QCOMPARE(rows->index(7, 0).data(BankGridModel::ItemRole).toInt(), 7);
  QCOMPARE(rows->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Name"));
  // No widget per cell: the grid's children are the view's own parts.
  QVERIFY(grid->findChildren<QWidget*>().size() < 20);
  QCOMPARE(grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
}

void BankGridTest::sortsByNameAndBackKeepingTheSelection() {
  QVERIFY(grid->selectItem(1234));
  grid->sortByColumn(BankGridModel::NameColumn, Qt::AscendingOrder);
  BankGridModel* rows = grid->rows();
  for (int row = 1; row < LibrarySize; ++row) {
    if (rows->rowAt(row - 1).name.compare(rows->rowAt(row).name, Qt::CaseInsensitive) > 0) {
      QFAIL(qPrintable(QStringLiteral("rows %1 and %2 out of order").arg(row - 1).arg(row)));
    }
  }
  QCOMPARE(rows->rowAt(0).name, QStringLiteral("Patch 00000"));
  QCOMPARE(grid->currentItem(), 1234);
  QCOMPARE(grid->selectedItems(), QList<int>{1234});
  QCOMPARE(rows->itemAt(rows->rowOfItem(1234)), 1234);

  grid->sortByColumn(BankGridModel::NameColumn, Qt::DescendingOrder);
  QCOMPARE(rows->rowAt(0).name, QStringLiteral("Patch 49999"));
  grid->sortByColumn(BankGridModel::SlotColumn, Qt::AscendingOrder);
  for (int row = 0; row < LibrarySize; row += 997) QCOMPARE(rows->itemAt(row), row);
  QCOMPARE(grid->currentItem(), 1234);
}

void BankGridTest::selectsByItemKey() {
  QSignalSpy current(grid, &BankGrid::currentItemChanged);
  QVERIFY(grid->selectItem(49999));
  QCOMPARE(current.last().at(0).toInt(), 49999);
  QVERIFY(!grid->selectItem(LibrarySize));
  grid->selectRange(10, 14);
  QCOMPARE(grid->selectedItems(), (QList<int>{10, 11, 12, 13, 14}));
  QCOMPARE(grid->currentItem(), 10);

  // The mouse: a click selects its row, Shift+click extends to the range.
  grid->scrollToTop();
  const QRect second = grid->visualRect(grid->rows()->index(2, 1));
  const QRect fifth = grid->visualRect(grid->rows()->index(5, 1));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, fifth.center());
  QCOMPARE(grid->selectedItems(), (QList<int>{2, 3, 4, 5}));
}

void BankGridTest::aDragCarriesTheGridNameAndTheSelectedKeys() {
  grid->selectRange(20, 22);
  const QModelIndexList cells = grid->selectionModel()->selectedIndexes();
  std::unique_ptr<QMimeData> data(grid->rows()->mimeData(cells));
  QVERIFY(data->hasFormat(BankGridModel::MimeType));
  QString source;
  QList<int> items;
  QVERIFY(BankGridModel::readDrag(*data, &source, &items));
  QCOMPARE(source, QStringLiteral("GridX"));
  QCOMPARE(items, (QList<int>{20, 21, 22}));  // one key per row, whatever the cells
  QMimeData plain;
  plain.setText(QStringLiteral("20"));
  QVERIFY(!BankGridModel::readDrag(plain, &source, &items));
}

void BankGridTest::dropsAreToldWithTheItemTheyLandBefore() {
  BankGridModel* rows = grid->rows();
  QSignalSpy dropped(rows, &BankGridModel::itemsDropped);
  QSignalSpy files(rows, &BankGridModel::filesDropped);
  std::unique_ptr<QMimeData> data(rows->mimeData({rows->index(3, 0)}));
  QVERIFY(rows->canDropMimeData(data.get(), Qt::MoveAction, 9, 0, {}));
  QVERIFY(rows->dropMimeData(data.get(), Qt::MoveAction, 9, 0, {}));
  QCOMPARE(dropped.size(), 1);
  QCOMPARE(dropped.last().at(0).toString(), QStringLiteral("GridX"));
  QCOMPARE(dropped.last().at(1).value<QList<int>>(), QList<int>{3});
  QCOMPARE(dropped.last().at(2).toInt(), 9);
  // On an item: before it; past the last row: -1.
  QVERIFY(rows->dropMimeData(data.get(), Qt::CopyAction, -1, -1, rows->index(40, 1)));
  QCOMPARE(dropped.last().at(2).toInt(), 40);
  QVERIFY(rows->dropMimeData(data.get(), Qt::CopyAction, -1, -1, {}));
  QCOMPARE(dropped.last().at(2).toInt(), -1);

  QMimeData desktop;
  desktop.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/bank.qbp"))});
  QVERIFY(rows->dropMimeData(&desktop, Qt::CopyAction, 0, 0, {}));
  QCOMPARE(files.size(), 1);
  QCOMPARE(files.last().at(0).value<QList<QUrl>>().first().toLocalFile(), QStringLiteral("/tmp/bank.qbp"));
  QCOMPARE(dropped.size(), 3);
  // Neither the source nor the target rows change by themselves: what a drop does is the window's.
  QCOMPARE(rows->rowCount(), LibrarySize);
  QCOMPARE(rows->itemAt(3), 3);
}

void BankGridTest::doubleClickAndEnterNameTheItem() {
  QSignalSpy activated(grid, &BankGrid::itemActivated);
  grid->scrollToTop();
  const QRect cell = grid->visualRect(grid->rows()->index(4, BankGridModel::NameColumn));
  // As the mouse does it: a click, then the second press that makes it a double click.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QCOMPARE(activated.size(), 1);
  QCOMPARE(activated.last().at(0).toInt(), 4);
  QCOMPARE(activated.last().at(1).toInt(), int(BankGridModel::NameColumn));
  grid->setFocus();
  QVERIFY(grid->selectItem(6));
  QTest::keyClick(grid, Qt::Key_Return);
  QCOMPARE(activated.size(), 2);
  QCOMPARE(activated.last().at(0).toInt(), 6);
}

void BankGridTest::renamingShowsTheNewName() {
  QSignalSpy changed(grid->rows(), &QAbstractItemModel::dataChanged);
  QVERIFY(grid->rows()->setName(8, QStringLiteral("New Name")));
  QCOMPARE(grid->rows()->index(8, 1).data().toString(), QStringLiteral("New Name"));
  QCOMPARE(changed.size(), 1);
  QVERIFY(!grid->rows()->setName(-5, QStringLiteral("x")));
}

void BankGridTest::theFilterBoxNarrowsByNameAndKeepsTheOrder() {
  GridFilterBox filter(grid, window.get());
  QCOMPARE(filter.objectName(), QStringLiteral("GridX_filter"));
  grid->sortByColumn(BankGridModel::NameColumn, Qt::DescendingOrder);
  grid->selectItem(7);  // named "Patch 05433"
  QTest::keyClicks(&filter, QStringLiteral("patch 054"));
  BankGridModel* model = grid->rows();
  QCOMPARE(model->rowCount(), 100);
  QCOMPARE(model->hiddenCount(), LibrarySize - 100);
  for (int row = 1; row < model->rowCount(); ++row) {
    QVERIFY(model->rowAt(row - 1).name > model->rowAt(row).name);  // still by name, descending
  }
  QCOMPARE(grid->currentItem(), 7);
  // A renamed item that is filtered out keeps its new name when it shows again.
  QVERIFY(model->setName(0, QStringLiteral("Hidden one")));
  QTest::keyClick(&filter, Qt::Key_Escape);
  QCOMPARE(filter.text(), QString());
  QCOMPARE(model->rowCount(), LibrarySize);
  QCOMPARE(model->rowAt(model->rowOfItem(0)).name, QStringLiteral("Hidden one"));
  QCOMPARE(grid->currentItem(), 7);
}

void BankGridTest::detailColumnsShowAndSortByTheirText() {
  BankGridModel* model = grid->rows();
  model->setHeaders(QStringLiteral("No."), QStringLiteral("Name"),
                    {QStringLiteral("Sound 1"), QStringLiteral("Sound 2")});
  model->setRows({{0, QStringLiteral("000"), QStringLiteral("B"), {QStringLiteral("Piano"), QStringLiteral(" DRUM")}},
                  {1, QStringLiteral("001"), QStringLiteral("A"), {QStringLiteral("Bass"), QString()}}});
  QCOMPARE(model->columnCount(), 4);
  QCOMPARE(model->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Sound 2"));
  QCOMPARE(model->data(model->index(0, 3), Qt::DisplayRole).toString(), QStringLiteral(" DRUM"));
  model->sort(2, Qt::AscendingOrder);
  QCOMPARE(model->itemAt(0), 1);  // "Bass" before "Piano"
  model->setFilterColumns({BankGridModel::NameColumn, 2});
  model->setFilter(QStringLiteral("pia"));
  QCOMPARE(model->rowCount(), 1);
  QCOMPARE(model->itemAt(0), 0);
}

PW_GUI_TEST_MAIN(BankGridTest)
#include "widgets_bank_grid_test.moc"
