// The Qt widget set's lists: the list box and the drop-downs (pick-only or with a text field),
// in rows of the design's height. Filling and selecting by the program raise no choice.
#include <QComboBox>
#include <QLineEdit>
#include <QAbstractListModel>
#include <QListView>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include "platform/qt/QtFont.h"
#include "platform/qt/QtWidgetSetPrivate.h"

namespace qtws {

namespace {

// Rows of the design's height in list boxes and drop-down lists, whatever the style would give.
// A bold entry whose bold face has no bold letters is struck a second time, a pixel to the right
// (see NeedsOverstrike).
class FixedRowHeight : public QStyledItemDelegate {
public:
    // The delegate is parented to the view that uses it, so it is deleted with that view.
    FixedRowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The style's width is kept and only the height is replaced. With a height_ of 16, every
        // row is 16 pixels tall, whatever font an entry has.
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The base paint draws the whole cell: background, selection and text. The overstrike
        // below only adds a second copy of the text on top of it.
        QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem item = option;
        // The option as passed in lacks the entry's own font and text. initStyleOption fills them
        // from the model, so a row whose FontRole is bold reaches NeedsOverstrike with its bold
        // font.
        initStyleOption(&item, index);
        if (!NeedsOverstrike(item.font)) return;
        const QWidget* widget = item.widget;
        // An option drawn without a widget falls back to the application's style.
        const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        // This is the rectangle the style gives the text, moved one pixel right: the second
        // strike.
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).translated(1, 0);
        const bool selected = (item.state & QStyle::State_Selected) != 0;
        painter->save();
        painter->setFont(item.font);
        // Selected rows take the palette's highlighted text colour and other rows the plain text
        // colour, both from the item's own palette.
        painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        // The style keeps a few pixels between the cell's edge and its text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        painter->drawText(text.adjusted(margin, 0, -margin, 0), static_cast<int>(item.displayAlignment), item.text);
        // Restoring puts back the painter's font and pen for the cells painted after this one.
        painter->restore();
    }

private:
    // The height of every row, in pixels.
    int height_;
};

QStringList QtTextsOf(const std::vector<std::string>& lines) {
    QStringList texts;
    // Each line is converted in order, so the list's positions match the vector's. An empty vector
    // gives an empty list.
    for (const std::string& line : lines) texts << FromCp1252(line);
    return texts;
}

// The list box's entries as a model over the texts it was given: no item object per entry, and a
// text is made a QString only when a row is drawn or searched. A file of 100,000 records lists
// in one copy of its names.
class ListBoxRows : public QAbstractListModel {
public:
    explicit ListBoxRows(QObject* parent) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // The list is flat: only the invisible root has rows, and any valid parent reports none.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // A row past the end gives an empty value, so a stale index draws nothing.
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const auto row = static_cast<std::size_t>(index.row());
        // The conversion runs on every call, so no QString copy of the texts is kept between
        // paints and keyboard searches.
        if (role == Qt::DisplayRole) return FromCp1252(rows_[row]);
        // Rows that are not bold return no font, so they use the view's font.
        if (role == Qt::FontRole && bold_[row]) return BoldFont();
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

    // A reset makes attached views drop their rows and the selection on them. Every bold mark is
    // cleared too, so none carries over to the new texts.
    void SetRows(const std::vector<std::string>& rows) {
        beginResetModel();
        rows_ = rows;
        bold_.assign(rows_.size(), false);
        endResetModel();
    }
    void AddRow(const std::string& row) {
        // The new row goes after the last: with 3 rows it is row 3.
        const int at = rowCount();
        beginInsertRows(QModelIndex(), at, at);
        rows_.push_back(row);
        bold_.push_back(false);
        endInsertRows();
    }
    // There is no range check, so the caller must pass a row from 0 to rowCount() - 1.
    const std::string& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    void SetBold(int row, bool bold) {
        // A row out of range, or one already in the asked weight, changes nothing and signals
        // nothing.
        if (row < 0 || row >= rowCount() || bold_[static_cast<std::size_t>(row)] == bold) return;
        bold_[static_cast<std::size_t>(row)] = bold;
        const QModelIndex changed = index(row);
        // Only the font role is reported as changed, for that one row.
        emit dataChanged(changed, changed, {Qt::FontRole});
    }

private:
    // Only the weight is set, so the rest of the font follows the list's.
    static QVariant BoldFont() {
        QFont font;
        font.setWeight(QFont::Bold);
        return font;
    }

    std::vector<std::string> rows_;
    // Kept the same length as rows_ by SetRows and AddRow, so data() can index both with one row.
    std::vector<bool> bold_;
};

class QtListBox : public QtWidgetBase<IListWidget> {
public:
    QtListBox(QWidget* parent, IWidgetEvents& events) : QtWidgetBase(new QListView(parent)) {
        auto* list = &As<QListView>();
        rows_ = new ListBoxRows(list);
        list->setModel(rows_);
        new FocusWatcher(list);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // The delegate gives every row one height, so the view can measure a single row for all of
        // them, even in a long list.
        list->setUniformItemSizes(true);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setItemDelegate(new FixedRowHeight(ListRowHeight, list));
        // The lambda keeps a reference to events, so that object must outlive this list box.
        QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list, [this, &events] {
            // A positive counter marks a change made by one of the setters below, each of which
            // holds a ProgramChange on it. Such a change reports no choice.
            if (programSetting_ > 0) return;
            const int index = ItemIndex();
            // A single-selection list never loses its selection to the user (Ctrl+click).
            if (index < 0 && lastIndex_ >= 0) {
                // SetItemIndex runs under its own guard, so this restore raises no second choice.
                // For example, row 4 is selected, a Ctrl+click clears it, and row 4 is selected
                // again while the events hear nothing.
                SetItemIndex(lastIndex_);
                return;
            }
            // This is remembered for that restore and for nothing else.
            lastIndex_ = index;
            events.UserChose(index);
        });
    }
    void SetItems(const std::vector<std::string>& items) override {
        ProgramChange change(programSetting_);
        rows_->SetRows(items);
        // lastIndex_ takes whatever selection is left after the refill, so a restore never points
        // at a row of the old list.
        lastIndex_ = ItemIndex();
    }
    void AddItem(const std::string& item) override {
        ProgramChange change(programSetting_);
        rows_->AddRow(item);
    }
    int ItemIndex() const override {
        const auto selected = As<QListView>().selectionModel()->selectedIndexes();
        // With single selection there is at most one selected index. No selection gives -1.
        return selected.isEmpty() ? -1 : selected.front().row();
    }
    void SetItemIndex(int index) override {
        ProgramChange change(programSetting_);
        auto& list = As<QListView>();
        // An index of -1 or rowCount() or beyond clears the selection.
        if (index < 0 || index >= rows_->rowCount()) {
            list.selectionModel()->clear();
        } else {
            // The current row moves to the index, and that row becomes the only one selected.
            list.selectionModel()->setCurrentIndex(rows_->index(index), QItemSelectionModel::ClearAndSelect);
        }
        // This is read back from the selection rather than copied from index, so it matches what
        // the list shows.
        lastIndex_ = ItemIndex();
    }
    std::string Text() const override {
        const int index = ItemIndex();
        // The bytes are returned exactly as they were given, with no trip through a QString. With
        // no selection the text is empty.
        return index >= 0 ? rows_->Row(index) : std::string();
    }
    void SetText(const std::string&) override {}
    void SetItemBold(int index, bool bold) override { rows_->SetBold(index, bold); }

private:
    // The model is owned by the QListView through its Qt parent.
    ListBoxRows* rows_ = nullptr;
    int programSetting_ = 0;
    // A value of -1 means no row is remembered.
    int lastIndex_ = -1;
};

class QtComboBox : public QtWidgetBase<IListWidget> {
public:
    QtComboBox(QWidget* parent, bool editable, IWidgetEvents& events) : QtWidgetBase(new QComboBox(parent)) {
        auto* box = &As<QComboBox>();
        new FocusWatcher(box);
        box->setEditable(editable);
        // Return in the text field does not add the typed text to the items.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setItemDelegate(new FixedRowHeight(ListRowHeight, box));
        box->installEventFilter(new WheelOnlyWhenFocused(box));
        if (editable) {
            // Nothing completes the typed text into an item either.
            box->setCompleter(nullptr);
            // Typing is no choice, and Return does not make it one. The keyboard's keys reach
            // the box, which hands them on to its text field directly, past the field's own
            // filters: both get one.
            box->installEventFilter(new ReturnToWindow(box));
            box->lineEdit()->installEventFilter(new ReturnToWindow(box->lineEdit()));
        }
        // Qt signals index changes made by the program and by the user alike; the counter check
        // lets only the user's reach the events.
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [this, &events](int index) {
            if (programSetting_ == 0) events.UserChose(index);
        });
    }
    void SetItems(const std::vector<std::string>& items) override {
        // Clearing and refilling happen under one guard, so every index change they cause raises
        // no choice.
        ProgramChange change(programSetting_);
        As<QComboBox>().clear();
        As<QComboBox>().addItems(QtTextsOf(items));
    }
    void AddItem(const std::string& item) override {
        ProgramChange change(programSetting_);
        As<QComboBox>().addItem(FromCp1252(item));
    }
    int ItemIndex() const override { return As<QComboBox>().currentIndex(); }
    void SetItemIndex(int index) override {
        ProgramChange change(programSetting_);
        As<QComboBox>().setCurrentIndex(index);
    }
    // For an editable box this is the field's text, typed or chosen, converted back to the code
    // page.
    std::string Text() const override { return ToCp1252(As<QComboBox>().currentText()); }
    void SetText(const std::string& text) override {
        ProgramChange change(programSetting_);
        // A pick-only box has no text of its own, so setting one does nothing.
        if (As<QComboBox>().isEditable()) As<QComboBox>().setEditText(FromCp1252(text));
    }
    // The bold mark is not shown in a drop-down.
    void SetItemBold(int, bool) override {}

private:
    int programSetting_ = 0;
};

// A list view: a tree of one level, its columns under a header, whole rows selected.
class QtListView : public QtWidgetBase<IListViewWidget> {
public:
    QtListView(QWidget* parent, IWidgetEvents& events) : QtWidgetBase(new QTreeWidget(parent)) {
        auto* view = &As<QTreeWidget>();
        new FocusWatcher(view);
        view->setRootIsDecorated(false);
        // With no root decoration and no indentation, the flat rows start at the column's left
        // edge.
        view->setIndentation(0);
        view->setUniformRowHeights(true);
        view->setAllColumnsShowFocus(true);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setItemDelegate(new FixedRowHeight(ListRowHeight, view));
        // The last column takes up whatever width the others leave.
        view->header()->setStretchLastSection(true);
        view->header()->setSectionsMovable(false);
        // Return and Escape are the window's (the view only signals an activation for Return).
        view->installEventFilter(new ReturnToWindow(view));
        QObject::connect(view, &QTreeWidget::itemDoubleClicked, view, [this, &events](QTreeWidgetItem* item, int) {
            // Only top-level items exist, so the index of the item is its row.
            events.UserOpened(As<QTreeWidget>().indexOfTopLevelItem(item));
        });
    }
    void SetColumns(const std::vector<TListColumn>& columns) override {
        auto& view = As<QTreeWidget>();
        // Rows are cleared before the column count changes.
        view.clear();
        view.setColumnCount(static_cast<int>(columns.size()));
        QStringList captions;
        for (const TListColumn& column : columns) captions << FromCp1252(column.Caption);
        view.setHeaderLabels(captions);
        // The widths are set in pixels, column by column, in the order of the captions.
        for (std::size_t n = 0; n < columns.size(); ++n) view.header()->resizeSection(static_cast<int>(n), columns[n].Width);
    }
    void SetRows(const std::vector<std::vector<std::string>>& rows) override {
        auto& view = As<QTreeWidget>();
        view.clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(static_cast<qsizetype>(rows.size()));
        for (const std::vector<std::string>& row : rows) {
            auto* item = new QTreeWidgetItem;
            // A row with fewer texts than there are columns leaves its last cells empty.
            for (std::size_t n = 0; n < row.size(); ++n) item->setText(static_cast<int>(n), FromCp1252(row[n]));
            items << item;
        }
        // The rows are built off the view and added in one call.
        view.addTopLevelItems(items);
        // After a refill there is no current row and nothing is selected.
        view.setCurrentItem(nullptr, 0, QItemSelectionModel::Clear);
    }
    std::vector<int> SelectedRows() const override {
        std::vector<int> rows;
        for (const QModelIndex& index : As<QTreeWidget>().selectionModel()->selectedRows()) rows.push_back(index.row());
        // selectedRows() follows the order in which the user selected. Sorting gives ascending
        // rows, so selecting 5 and then 2 gives {2, 5}.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    int CurrentRow() const override {
        const QModelIndex current = As<QTreeWidget>().currentIndex();
        return current.isValid() ? current.row() : -1;
    }
    void SelectRows(const std::vector<int>& rows, int current) override {
        auto& view = As<QTreeWidget>();
        QItemSelectionModel& selection = *view.selectionModel();
        const QAbstractItemModel& model = *view.model();
        const int lastColumn = model.columnCount() - 1;
        QItemSelection selected;
        for (int row : rows)
            if (row >= 0 && row < model.rowCount()) selected.select(model.index(row, 0), model.index(row, lastColumn));
        const QModelIndex currentIndex = current >= 0 ? model.index(current, 0) : QModelIndex();
        // The current row moves without touching the selection, and the next line then replaces
        // the selection. A negative current, or one past the end, leaves an invalid index and no
        // scroll.
        selection.setCurrentIndex(currentIndex, QItemSelectionModel::NoUpdate);
        selection.select(selected, QItemSelectionModel::ClearAndSelect);
        if (currentIndex.isValid()) view.scrollTo(currentIndex);
    }
};

}  // namespace

std::unique_ptr<IListViewWidget> MakeListView(QWidget* parent, IWidgetEvents& events) {
    // The wrapper owns its Qt widget, created as a child of parent.
    return std::make_unique<QtListView>(parent, events);
}

std::unique_ptr<IListWidget> MakeListBox(QWidget* parent, IWidgetEvents& events) {
    return std::make_unique<QtListBox>(parent, events);
}
// With editable true, the box gets a text field; without it, the box is pick-only.
std::unique_ptr<IListWidget> MakeComboBox(QWidget* parent, bool editable, IWidgetEvents& events) {
    return std::make_unique<QtComboBox>(parent, editable, events);
}

}  // namespace qtws
