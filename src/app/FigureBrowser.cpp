// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureBrowser.h"

#include "FigureCellDelegate.h"
#include "FigureGridView.h"
#include "FigureNameText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Room for five columns and three rows of cells at the start.
constexpr int InitialColumns = 5;
constexpr int InitialRows = 3;

} // namespace

// The model is parented to the dialog, which therefore owns it. The filter signals are connected
// only after every widget exists. The first selection is currentFigure, or the first visible row
// when that figure is not listed.
FigureBrowser::FigureBrowser(const quadrel::FigureStore& figures, const quadrel::Progress& progress,
    std::vector<quadrel::FigureName> names, int currentFigure, std::optional<int> continueFigure,
    QWidget* parent)
    : QDialog(parent)
    , model_(new FigureListModel(figures, progress, std::move(names), this))
{
    setObjectName(QStringLiteral("FigureBrowser"));
    setWindowTitle(tr("Figures"));

    shown_ = new QComboBox(this);
    shown_->setObjectName(QStringLiteral("ShownFilter"));
    // Each entry carries its Shown value as an int, which the index-changed handler casts back to
    // the enum.
    shown_->addItem(tr("All"), QVariant::fromValue(int(FigureListModel::Shown::All)));
    shown_->addItem(tr("Not solved"), QVariant::fromValue(int(FigureListModel::Shown::NotSolved)));
    shown_->addItem(tr("Solved"), QVariant::fromValue(int(FigureListModel::Shown::Solved)));
    shown_->setAccessibleName(tr("Show"));

    series_ = new QComboBox(this);
    series_->setObjectName(QStringLiteral("SeriesFilter"));
    // An empty string here means no series filter in the model. The combo box is hidden when no
    // figure has a series.
    series_->addItem(tr("All series"), QString());
    for (const QString& series : model_->Series())
        series_->addItem(ShownSeriesName(series.toStdString()), series);
    series_->setAccessibleName(tr("Series"));
    series_->setVisible(!model_->Series().isEmpty());

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("Search"));
    search_->setPlaceholderText(
        model_->HasNames() ? tr("Search names and numbers") : tr("Search numbers"));
    search_->setAccessibleName(tr("Search"));
    search_->setClearButtonEnabled(true);

    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("SolvedCount"));

    view_ = new FigureGridView(this);
    view_->setObjectName(QStringLiteral("FigureGrid"));
    view_->setAccessibleName(tr("Figures"));
    view_->setItemDelegate(new FigureCellDelegate(view_));
    const QSize cell = FigureCellDelegate::CellSize(view_->fontMetrics());
    view_->SetCellSize(cell);
    view_->setModel(model_);
    // The width fits InitialColumns cells plus both frame edges and the vertical scroll bar, which
    // is always shown. The viewport inside is then exactly five cells wide, and Columns() starts
    // at five.
    view_->setMinimumSize(cell.width() * InitialColumns + view_->frameWidth() * 2
            + view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
        cell.height() * InitialRows);

    continue_ = new QPushButton(tr("Continue"), this);
    continue_->setObjectName(QStringLiteral("Continue"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(continue_, QDialogButtonBox::ActionRole);
    // Enter chooses the selected figure; no button takes it over.
    for (QPushButton* button : buttons->findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // Continue is enabled only for a figure index inside the puzzle that is not the current
    // figure; otherwise the button stays disabled. The tooltip shows the 1-based number, so index
    // 41 reads as figure 42.
    if (continueFigure && *continueFigure >= 0 && *continueFigure < model_->FigureCount()
        && *continueFigure != currentFigure) {
        continue_->setToolTip(
            tr("Back to figure %1, where you left this puzzle").arg(*continueFigure + 1));
        connect(continue_, &QPushButton::clicked, this,
            [this, figure = *continueFigure] { Choose(figure); });
    } else {
        continue_->setEnabled(false);
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* filters = new QHBoxLayout;
    filters->addWidget(shown_);
    filters->addWidget(series_);
    filters->addWidget(search_, 1);
    filters->addWidget(count_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(view_, 1);
    layout->addWidget(buttons);

    // Each filter change resets the model and so loses the current row. The selection is then put
    // back by figure number, not by row.
    connect(shown_, &QComboBox::currentIndexChanged, this, [this] {
        model_->SetShown(static_cast<FigureListModel::Shown>(shown_->currentData().toInt()));
        SelectFigure(selectedFigure_);
    });
    connect(series_, &QComboBox::currentIndexChanged, this, [this] {
        model_->SetSeries(series_->currentData().toString());
        SelectFigure(selectedFigure_);
    });
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_->SetSearch(text);
        SelectFigure(selectedFigure_);
    });
    connect(search_, &QLineEdit::returnPressed, this, &FigureBrowser::ChooseCurrent);
    // FigureAt gives -1 for a row outside the model, and Choose ignores -1.
    connect(view_, &QListView::activated, this,
        [this](const QModelIndex& index) { Choose(model_->FigureAt(index.row())); });
    // selectedFigure_ follows the current cell. An invalid index, as during a model reset, leaves
    // it unchanged.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& index) {
            if (index.isValid())
                selectedFigure_ = model_->FigureAt(index.row());
        });

    UpdateCount();
    // selectedFigure_ is set before SelectFigure so the value that SelectFigure saves and restores
    // is the current figure.
    selectedFigure_ = currentFigure;
    SelectFigure(currentFigure);
    view_->setFocus();
}

void FigureBrowser::UpdateCount()
{
    count_->setText(tr("%1 of %2 solved").arg(model_->SolvedCount()).arg(model_->FigureCount()));
}

// When the filter hides the figure, the first visible row is selected instead; an empty model
// selects nothing. setCurrentIndex fires currentChanged, which would store the fallback figure.
// Restoring the saved value afterwards means clearing the filter later brings back the original
// figure.
void FigureBrowser::SelectFigure(int figure)
{
    QModelIndex index = model_->IndexOfFigure(figure);
    if (!index.isValid() && model_->rowCount() > 0)
        index = model_->index(0);
    if (!index.isValid())
        return;
    const int remembered = selectedFigure_;
    view_->setCurrentIndex(index);
    // A filter that hides the selected figure does not make the player lose it.
    selectedFigure_ = remembered;
    // PositionAtCenter puts the chosen cell in the middle of the viewport.
    view_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void FigureBrowser::ChooseCurrent()
{
    const QModelIndex index = view_->currentIndex();
    // With no current cell, as in an empty grid, Enter in the search box chooses nothing.
    if (index.isValid())
        Choose(model_->FigureAt(index.row()));
}

void FigureBrowser::Choose(int figure)
{
    // Enter reaches both the grid and the window; the figure is chosen once.
    if (chosen_ || figure < 0)
        return;
    chosen_ = true;
    // The signal is emitted before accept(), so connected slots run before the dialog closes.
    emit FigureChosen(figure);
    accept();
}
