// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FigureNames.h"
#include "FigureStore.h"
#include "FigureThumbnails.h"
#include "Progress.h"

#include <QAbstractListModel>
#include <QCache>
#include <QImage>
#include <QStringList>
#include <vector>

// The figures of one puzzle as the browser lists them: number, name, solved mark, best time
// and silhouette, narrowed by a filter, a series and a search text; names and series in the
// player's language. The puzzle, the progress and the names must stay as they are while the
// model lives (the browser is modal).
//
// A row is fetched only when the view shows it, so a puzzle of a million figures opens at
// once; only the filters that need it walk the whole puzzle.
class FigureListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Shown { All, NotSolved, Solved };
    enum Role {
        FigureIndexRole = Qt::UserRole,
        NumberTextRole,
        NameRole,
        SeriesRole,
        SolvedRole,
        HintedRole,
        // The best time in milliseconds, or -1 while not solved.
        BestTimeRole,
        // "ways found: k of n" where the names file counts the coverings; empty otherwise.
        WaysRole,
        ThumbnailRole,
    };
    // The longest side of a thumbnail; larger silhouettes are scaled down to it.
    static constexpr int ThumbnailSide = 80;

    FigureListModel(const quadrel::FigureStore& figures, const quadrel::Progress& progress,
        std::vector<quadrel::FigureName> names, QObject* parent = nullptr);

    // Without the checks of the base class: the view asks for every row when it lays out.
    QModelIndex index(
        int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void SetShown(Shown shown);
    // Matches the figure's number (as digits) or its name as shown, whatever the case; empty
    // shows all.
    void SetSearch(const QString& text);
    // Only figures of this series (as the names file calls it); empty shows every series.
    void SetSeries(const QString& series);

    int FigureCount() const { return figureCount_; }
    int SolvedCount() const { return solvedCount_; }
    // The series of the names file as it calls them (ShownSeriesName shows them), in the order
    // they first appear.
    const QStringList& Series() const { return series_; }
    bool HasNames() const { return !names_.empty(); }
    // The figure a row shows, and the row showing a figure (invalid when filtered out).
    int FigureAt(int row) const;
    QModelIndex IndexOfFigure(int figure) const;

private:
    const quadrel::FigureProgress* ProgressOf(int figure) const;
    bool IsSolved(int figure) const;
    QString Name(int figure) const;
    QString AccessibleText(int figure) const;
    QImage Thumbnail(int figure) const;
    void CountSolved();
    void Refilter();

    const quadrel::FigureStore& figures_;
    const int figureCount_;
    const quadrel::Progress& progress_;
    std::vector<quadrel::FigureName> names_;
    QStringList series_;
    int solvedCount_ = 0;
    // Figures known to be solved; walked once when the model is made, and only when the
    // player has solved anything at all.
    std::vector<bool> solved_;

    Shown shown_ = Shown::All;
    QString search_;
    QString seriesFilter_;
    // The figures shown, in order; unused while nothing narrows the list (every figure shows).
    std::vector<int> rows_;
    bool narrowed_ = false;

    mutable quadrel::FigureThumbnails thumbnails_;
    mutable QCache<int, QImage> thumbnailCache_;
};
